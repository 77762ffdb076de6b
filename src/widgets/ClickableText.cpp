/*
 * Extends QLabel with pointer signals. When pressable, it also takes keyboard and assistive
 * presses, which all lead to press() and so to activated. Mouse input never emits activated: it
 * gives pressed, released, clicked and doubleClicked.
 */
#include "widgets/ClickableText.h"

#include "widgets/PressableTextAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

void ClickableText::setPressable(bool on)
{
    PressableTextAccessible::install();
    m_pressable = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void ClickableText::press()
{
    emit activated();
}

void ClickableText::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    event->accept();
}

void ClickableText::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A release outside the label, after the pointer was dragged away, emits nothing; clicked also
    // needs the left button.
    if (!rect().contains(event->position().toPoint()))
        return;
    emit released();
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void ClickableText::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked();
    event->accept();
}

void ClickableText::keyPressEvent(QKeyEvent* event)
{
    const bool pressKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                          event->key() == Qt::Key_Space;
    // Only no modifier or the keypad one is accepted, so Shift+Space or Ctrl+Enter go on to
    // QLabel; auto-repeat is ignored, so a held key presses once.
    if (m_pressable && pressKey && !(event->modifiers() & ~Qt::KeypadModifier) &&
        !event->isAutoRepeat()) {
        event->accept();
        press();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableText::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // The focus frame is drawn over the label's own painting, and only while it has the focus.
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
