#pragma once

#include <QTimer>
#include <QWidget>

class ActionList;
class ClickableText;

// The actions panel: tiles that repeat the card screen's tap zones, and the card commands.
// Tiles run their action's handler directly; "Side learnt" needs a double click, and a single
// click on it asks for a hint that says so; "Full screen" acts when the pointer is released on it.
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

    ClickableText* tile(const QString& objectName, const QString& actionName);

    ActionList& m_actions;
    // A press on the double-click tile, waiting to see whether a double click follows.
    QTimer m_singleClick{this};
    QList<QPair<ClickableText*, QString>> m_tiles;
};
