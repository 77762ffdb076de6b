#pragma once

#include <QLabel>

// A text that reports the pointer: press, release over it, click and double click. A pressable
// one is a button to the keyboard and to assistive technology as well.
class ClickableText : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // A pressable text takes the focus by Tab and shows it; Enter or Space press it, and
    // assistive technology sees a button whose press action does the same.
    void setPressable(bool on);
    bool isPressable() const { return m_pressable; }
    // The press of Enter, Space or assistive technology: activated.
    void press();

signals:
    void pressed();
    void released();
    void clicked();
    void doubleClicked();
    // Pressed by the keyboard or by assistive technology, a deliberate choice in one step.
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressable = false;
};
