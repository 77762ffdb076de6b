/*
 * Draws the lamp as two concentric circles in a fixed 24-pixel square and repaints only when the
 * inner colour really changes. It emits pressed on any mouse button and keeps its tooltip in the
 * interface language by retranslating on each language change.
 */
#include "widgets/AutoLamp.h"

#include "widgets/Operations.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

AutoLamp::AutoLamp(const QString& outerName, const QString& innerName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(outerName);
    setProperty("innerName", innerName);
    setFixedSize(24, 24);
    retranslate();
}

QString AutoLamp::tip()
{
    // The tip comes from the catalogue entry of the Automatic operation, translated in this
    // class's context.
    return tr(operationInfo(Operation::Automatic).tip.english);
}

void AutoLamp::retranslate()
{
    setToolTip(tip());
}

void AutoLamp::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void AutoLamp::setInnerColor(const QColor& color)
{
    if (m_inner == color)
        return;
    m_inner = color;
    update();
}

void AutoLamp::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so the 1.5-pixel pen is not clipped; in 24 by 24 the ring spans 22
    // pixels, and the disc, inset four more, spans 14.
    const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(0xFF404040), 1.5));
    painter.setBrush(QColor(0xFFF0F0F0));
    painter.drawEllipse(ring);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_inner);
    painter.drawEllipse(ring.adjusted(4, 4, -4, -4));
}

void AutoLamp::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    event->accept();
}
