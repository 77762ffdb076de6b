/*
 * Keeps a transparent input layer lined up with the card screen under it. Event filters sit on the
 * followed indicator, on each scroll bar and on each of their parents up to the window. Any move,
 * resize, show, hide or reparenting they see calls followCardScreen, and so do the layer's own
 * moves and resizes. followCardScreen lays the invisible button over the indicator and cuts the
 * shown scroll bars out of the layer's mask. speakFor ties the layer to a card screen: each
 * spokenChanged is announced, and learning commands go to the given callback.
 */
#include "cardscreen/GestureLayer.h"

#include "cardscreen/CardScreen.h"
#include "cardscreen/CardScreenAccessible.h"
#include "widgets/AutoLamp.h"

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QRegion>

GestureLayer::GestureLayer(QWidget* parent) : QWidget(parent)
{
    CardScreenAccessible::install();
    setObjectName(QStringLiteral("recGestures"));
    cbRightToLeft = new QCheckBox(QStringLiteral("RTL"), this);
    cbRightToLeft->setObjectName(QStringLiteral("cbRightToLeft"));
    cbRightToLeft->setChecked(true);
    cbPhonetic = new QCheckBox(QStringLiteral("[ ]"), this);
    cbPhonetic->setObjectName(QStringLiteral("cbPhonetic"));
    lamp = new AutoLamp(QStringLiteral("CircleAuto11"), QStringLiteral("CircleAuto22"), this);
    lamp->hide();
    btIndicatorColor = new QPushButton(this);
    btIndicatorColor->setObjectName(QStringLiteral("btIndicatorColor"));
    btIndicatorColor->setFlat(true);
    // No focus for the button, so a click on it leaves the learning keys with the layer.
    btIndicatorColor->setFocusPolicy(Qt::NoFocus);
    // The layer takes the learning keys; a click on the card screen gives it the keys back.
    setFocusPolicy(Qt::StrongFocus);
    btIndicatorColor->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // The lamp and the button start hidden; placeIndicatorButton shows the button only while a
    // followed indicator is visible.
    btIndicatorColor->hide();
    retranslate();
}

// The check boxes show signs, and the button over the indicator nothing: their names say what
// they are.
void GestureLayer::retranslate()
{
    cbRightToLeft->setAccessibleName(tr("The question right to left"));
    cbPhonetic->setAccessibleName(tr("Show the transcription"));
    btIndicatorColor->setAccessibleName(tr("Colour of the counters"));
    btIndicatorColor->setAccessibleDescription(
        tr("Double-click to switch the colour of the counters"));
}

void GestureLayer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base handler still gets every change, the language change included.
    QWidget::changeEvent(event);
}

void GestureLayer::followIndicator(QWidget* indicator)
{
    m_indicator = indicator;
    // The filters go on before the first placing, so later moves of the indicator or any parent
    // keep the button over it.
    watchPlaceOf(indicator);
    followCardScreen();
}

void GestureLayer::uncover(const QList<QWidget*>& scrollBars)
{
    // The new list replaces any earlier one; uncoverScrollBars reads it on each call.
    m_scrollBars = scrollBars;
    for (QWidget* bar : scrollBars)
        watchPlaceOf(bar);
    followCardScreen();
}

void GestureLayer::speakFor(const CardScreen* card, std::function<void(Operation)> command)
{
    m_card = card;
    m_command = std::move(command);
    // The announcement comes from the layer, which holds the keys, not from the card screen it
    // speaks for.
    connect(card, &CardScreen::spokenChanged, this,
            [this] { CardScreenAccessible::announceChange(this); });
}

void GestureLayer::runCommand(Operation id) const
{
    // Before speakFor has given a command, the call does nothing.
    if (m_command)
        m_command(id);
}

// A widget of the card screen moves with its parents up to the card screen, which full-screen
// mode lays into another parent: every one of them is watched.
void GestureLayer::watchPlaceOf(QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget())
        widget->installEventFilter(this);
}

QRect GestureLayer::placeOf(const QWidget* widget) const
{
    // The top-left corner goes through global coordinates, so the widget need not be a child of
    // the layer. For example, a widget at global (10, 20) under a layer at global (0, 5) gets (10,
    // 15).
    return {mapFromGlobal(widget->mapToGlobal(QPoint(0, 0))), widget->size()};
}

void GestureLayer::resizeEvent(QResizeEvent*)
{
    cbRightToLeft->adjustSize();
    cbPhonetic->adjustSize();
    cbRightToLeft->move(4, 4);
    // The second box sits 4 pixels under the first: with the first at y 4 and 20 high, the second
    // goes to y 28.
    cbPhonetic->move(4, 8 + cbRightToLeft->height());
    // The lamp keeps a 6-pixel margin from the top right corner.
    lamp->move(width() - lamp->width() - 6, 6);
    followCardScreen();
}

void GestureLayer::moveEvent(QMoveEvent*)
{
    followCardScreen();
}

bool GestureLayer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
        followCardScreen();
        break;
    default:
        break;
    }
    // The filter never consumes an event, so the watched widget still handles it.
    return QWidget::eventFilter(watched, event);
}

void GestureLayer::followCardScreen()
{
    placeIndicatorButton();
    uncoverScrollBars();
}

void GestureLayer::placeIndicatorButton()
{
    if (!m_indicator)
        return;
    btIndicatorColor->setGeometry(placeOf(m_indicator));
    // The indicator counts as shown only if it would be visible whenever its window is; a hidden
    // parent therefore hides the button as well.
    btIndicatorColor->setVisible(m_indicator->isVisibleTo(m_indicator->window()));
}

// The shown scroll bars are cut out of the layer; its own controls stay whole over them.
void GestureLayer::uncoverScrollBars()
{
    QRegion covered(rect());
    for (const QWidget* bar : std::as_const(m_scrollBars))
        if (bar->isVisibleTo(bar->window()))
            covered -= placeOf(bar);
    // When no bar is shown over the layer, the mask is cleared rather than set to the whole
    // rectangle.
    if (covered == QRegion(rect())) {
        clearMask();
        return;
    }
    // Shown direct children are added back, so a check box lying over a bar stays clickable;
    // hidden ones leave the hole open.
    for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isHidden())
            covered += control->geometry();
    setMask(covered);
}
