#pragma once

#include <QWidget>

class CardScreen;
class QFrame;
class QLabel;
class QTimer;

// The message panel "recMessage": a full-window layer with a small box that shows a short text
// for two seconds. Every message replaces the text and starts the two seconds anew. The layer
// lets the pointer through, so the card screen under it keeps working while a message is shown.
//
// Over the card screen the box stands where it hides none of the card's texts: at the foot of
// the screen, else at its head, else over the top bar or the status line; where every place
// would hide some, at the one that hides least. It moves when the texts do. Elsewhere it stands
// in the middle of the window. A text too long for three lines of the box is cut short there.
class MessagePanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DisplayMilliseconds = 2000;

    explicit MessagePanel(QWidget* parent = nullptr);

    // The card screen whose texts the box leaves readable.
    void keepClearOf(const CardScreen& card);

    // Shows the text, restarting the two seconds. A carriage return alone starts a new line.
    void MyMessage(const QString& TheMessage);

    // The message now shown, whole.
    QString text() const;
    // "tmMessage": single-shot; its expiry hides the panel.
    QTimer* timer() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeBox();

    QString m_message;
    QFrame* m_box;
    QLabel* m_text;
    QTimer* m_timer;
    const CardScreen* m_card = nullptr;
};
