#pragma once

#include "widgets/Operations.h"

#include <QTimer>
#include <QWidget>

class ActionList;
class ClickableText;

// The actions panel: tiles that repeat the card screen's tap zones, and the card commands.
// Tiles run their operation's handler directly, with the caption and tip of the catalogue;
// "Side learnt" needs a double click, and a single click on it asks for a hint that says so;
// "Full screen" acts when the pointer is released on it.
class ActionsPanel : public QWidget
{
    Q_OBJECT

public:
    ActionsPanel(ActionList& actions, QWidget* parent);

signals:
    // A text for the message panel.
    void hint(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The tiles' texts at 18 points, or smaller where a text would not fit its tile: one size
    // for all tiles, the largest with which every text fits.
    void fitTileTexts();
    void retranslate();

    ClickableText* tile(const QString& objectName, Operation id);

    ActionList& m_actions;
    // A press on the double-click tile, waiting to see whether a double click follows.
    QTimer m_singleClick{this};
    QList<QPair<ClickableText*, Operation>> m_tiles;
};
