#pragma once

#include "widgets/Operations.h"

#include <QWidget>

#include <functional>

class AutoLamp;
class CardScreen;
class QCheckBox;
class QPushButton;

// The transparent layer over the card screen that takes its pointer input. On it lie the card
// screen's two check boxes, the full-screen copy of the automatic-mode lamp and an invisible
// button over the counters indicator.
class GestureLayer : public QWidget
{
    Q_OBJECT

public:
    explicit GestureLayer(QWidget* parent);

    // btIndicatorColor lies over this indicator wherever the card screen draws it, and only
    // while it is shown.
    void followIndicator(QWidget* indicator);
    // These scroll bars of the card texts are left out of the layer wherever the card screen
    // shows them, so that they take the pointer themselves.
    void uncover(const QList<QWidget*>& scrollBars);
    // The layer has the keys while learning, so it is what assistive technology reads: the card
    // screen under it in words, told again whenever they change, and the learning commands,
    // which it runs through `command` as their keys do.
    void speakFor(const CardScreen* card, std::function<void(Operation)> command);
    const CardScreen* spokenCard() const { return m_card; }
    void runCommand(Operation id) const;

    QCheckBox* cbRightToLeft;
    QCheckBox* cbPhonetic;
    AutoLamp* lamp;
    QPushButton* btIndicatorColor;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    void watchPlaceOf(QWidget* widget);
    QRect placeOf(const QWidget* widget) const;
    void followCardScreen();
    void placeIndicatorButton();
    void uncoverScrollBars();

    QWidget* m_indicator = nullptr;
    QList<QWidget*> m_scrollBars;
    const CardScreen* m_card = nullptr;
    std::function<void(Operation)> m_command;
};
