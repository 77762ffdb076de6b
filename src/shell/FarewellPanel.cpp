/*
 * Shows a farewell panel over a vertical gradient: the program's name, a line under it, a manual
 * link, a Back text, a Goodbye text and a small close button. Their clicks and key presses become
 * three signals, closeRequested, backRequested and linkRequested, and the panel acts on none of
 * them itself. retranslate fills every shown text; it runs once from the constructor and again on
 * each language change, so the texts are made empty and filled there.
 */
#include "shell/FarewellPanel.h"

#include "widgets/ClickableText.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a centred ClickableText with an object name, and with its colour and its size in points
// set through a style sheet. Callers pass an empty text wherever retranslate fills it later.
ClickableText* text(QWidget* parent, const char* name, const QString& shown, int points,
                    const char* colour)
{
    auto* label = new ClickableText(shown, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: %2pt;").arg(colour).arg(points));
    return label;
}

} // namespace

FarewellPanel::FarewellPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("recAdvertisement"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_back = text(this, "TextBack", QString(), 16, "white");
    top->addWidget(m_back);
    top->addStretch();
    auto* close = new QPushButton(QStringLiteral("x"), this);
    close->setObjectName(QStringLiteral("btCloseProgram"));
    close->setFixedSize(32, 32);
    top->addWidget(close);
    layout->addLayout(top);

    layout->addStretch(1);
    // The program's name is not translated. A click on it asks for the link, as the link text
    // does, but it is not made pressable, so the keyboard never reaches it.
    auto* name = text(this, "TextTutorvox", QStringLiteral("Vocadrill"), 30, "white");
    layout->addWidget(name);
    m_method = text(this, "TextMethod", QString(), 18, "chartreuse");
    layout->addWidget(m_method);
    layout->addSpacing(24);
    m_link = text(this, "TextLink", QString(), 16, "#9fd3ff");
    m_link->setCursor(Qt::PointingHandCursor);
    QFont underlined = m_link->font();
    underlined.setUnderline(true);
    m_link->setFont(underlined);
    layout->addWidget(m_link);
    layout->addStretch(2);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    m_goodbye = text(this, "TextGoodbye", QString(), 16, "white");
    bottom->addWidget(m_goodbye);
    layout->addLayout(bottom);

    // The close button and Goodbye both ask to close. Back answers on press rather than on click.
    connect(close, &QPushButton::clicked, this, &FarewellPanel::closeRequested);
    connect(m_goodbye, &ClickableText::clicked, this, &FarewellPanel::closeRequested);
    connect(m_back, &ClickableText::pressed, this, &FarewellPanel::backRequested);
    connect(name, &ClickableText::clicked, this, &FarewellPanel::linkRequested);
    connect(m_link, &ClickableText::clicked, this, &FarewellPanel::linkRequested);
    // The keyboard reaches the texts that act, in reading order.
    for (ClickableText* pressable : {m_back, m_link, m_goodbye})
        pressable->setPressable(true);
    connect(m_back, &ClickableText::activated, this, &FarewellPanel::backRequested);
    connect(m_link, &ClickableText::activated, this, &FarewellPanel::linkRequested);
    connect(m_goodbye, &ClickableText::activated, this, &FarewellPanel::closeRequested);
    // The close button sits between Back and the link in the tab chain, as it does on screen.
    setTabOrder(m_back, close);
    setTabOrder(close, m_link);
    setTabOrder(m_link, m_goodbye);
    // m_close must be set before retranslate, which gives it its accessible name.
    m_close = close;
    retranslate();
}

void FarewellPanel::retranslate()
{
    m_back->setText(tr("Back"));
    m_method->setText(tr("By our method!"));
    m_link->setText(tr("The Vocadrill manual"));
    m_goodbye->setText(tr("Goodbye"));
    m_close->setAccessibleName(tr("Close the program"));
}

void FarewellPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Fills the whole panel with a top-to-bottom gradient between two fixed colours; the child texts
// draw over it.
void FarewellPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x14, 0x2a, 0x4a));
    sky.setColorAt(1, QColor(0x3a, 0x6a, 0x8f));
    painter.fillRect(rect(), sky);
}
