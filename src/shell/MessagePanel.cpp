#include "shell/MessagePanel.h"

#include "cardscreen/CardScreen.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int BoxWidth = 240;
// A longer text is cut short, so that the box stays small enough to find room beside the card.
constexpr int MaxLines = 3;
// Between the box and the edge of what it stands in.
constexpr int Margin = 8;

// How much of the region the rectangle covers, in pixels.
qint64 coveredArea(const QRect& place, const QRegion& region)
{
    qint64 area = 0;
    for (const QRect& part : region.intersected(place))
        area += qint64(part.width()) * part.height();
    return area;
}

// A rectangle of the size, centred across the area, at its foot or its head.
QRect footOf(const QRect& area, QSize size)
{
    return QRect(
        QPoint(area.center().x() - size.width() / 2, area.bottom() - Margin - size.height()), size);
}

QRect headOf(const QRect& area, QSize size)
{
    return QRect(QPoint(area.center().x() - size.width() / 2, area.top() + Margin), size);
}

// The text as it stands when a label wraps it to the width in at most MaxLines lines; else its
// first MaxLines lines, the last one ending with an ellipsis.
QString shortened(const QString& text, const QFont& font, int width)
{
    QStringList lines;
    QString rest;
    for (const QString& paragraph : text.split(u'\n')) {
        if (lines.size() >= MaxLines) {
            rest += u' ' + paragraph;
            continue;
        }
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const QString part = paragraph.mid(line.textStart(), line.textLength());
            if (lines.size() < MaxLines)
                lines << part;
            else
                rest += part;
        }
        layout.endLayout();
    }
    if (rest.isEmpty())
        return text;
    lines.last() =
        QFontMetrics(font).elidedText(lines.last().trimmed() + u' ' + rest, Qt::ElideRight, width);
    return lines.join(u'\n');
}

} // namespace

MessagePanel::MessagePanel(QWidget* parent)
    : QWidget(parent), m_box(new QFrame(this)), m_text(new QLabel), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("recMessage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);

    // A white box with a 3-pixel outline; the text stands on a dark fill so that white reads well.
    // The text size of 20 is in pixels, like the width of the box, so that the text fits it.
    m_box->setObjectName(QStringLiteral("recMessageBox"));
    m_box->setStyleSheet(
        QStringLiteral("#recMessageBox { background: white; border: 3px solid #3c4a63; }"
                       "#TextMessage { background: #1f2b44; color: white; "
                       "font-size: 20px; }"));

    m_text->setObjectName(QStringLiteral("TextMessage"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);

    auto* boxLayout = new QVBoxLayout(m_box);
    boxLayout->setContentsMargins(6, 6, 6, 6);
    boxLayout->addWidget(m_text);

    m_timer->setObjectName(QStringLiteral("tmMessage"));
    m_timer->setInterval(DisplayMilliseconds);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);

    hide();
}

void MessagePanel::keepClearOf(const CardScreen& card)
{
    m_card = &card;
    connect(&card, &CardScreen::textsChanged, this, [this] {
        if (isVisible())
            placeBox();
    });
}

void MessagePanel::MyMessage(const QString& TheMessage)
{
    m_message = TheMessage;
    m_message.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    show();
    placeBox();
    m_timer->start();
}

QString MessagePanel::text() const
{
    return m_message;
}

QTimer* MessagePanel::timer() const
{
    return m_timer;
}

void MessagePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBox();
}

void MessagePanel::placeBox()
{
    // The text's size follows from the style sheet, which applies when the box is polished.
    m_box->ensurePolished();
    m_box->resize(BoxWidth, m_box->height());
    m_box->layout()->activate();
    m_text->setText(shortened(m_message, m_text->font(), qMax(1, m_text->contentsRect().width())));
    const QSize size(BoxWidth, m_box->heightForWidth(BoxWidth));
    const QRect all = rect();
    QList<QRect> places;
    QRegion texts;
    if (m_card && m_card->isVisible()) {
        const QPoint cardAt = mapFrom(window(), m_card->mapTo(window(), QPoint(0, 0)));
        const QRect card(cardAt, m_card->size());
        texts = m_card->drawnTexts().translated(cardAt);
        places = {footOf(card, size), headOf(card, size), headOf(all, size), footOf(all, size)};
    } else {
        QRect middle(QPoint(0, 0), size);
        middle.moveCenter(all.center());
        places = {middle};
    }
    QRect best;
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const QRect& place : std::as_const(places)) {
        const qint64 covered = coveredArea(place, texts);
        if (covered < leastCovered) {
            best = place;
            leastCovered = covered;
        }
    }
    m_box->setGeometry(best);
}
