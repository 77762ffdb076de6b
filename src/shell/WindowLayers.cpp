/*
 * Keeps the window's stacked layers placed and visible: the full-screen layer, the gesture layer
 * over the card screen, the panels over the whole window, and the Auto lamps. Once followResizes
 * installs the event filter, any resize or move of the central widget or the play tab lays
 * everything out again. A panel that hides hands the keys back to the open tab. Tab changes and
 * full-screen toggles come through TabControl1Paint and FullScreen0Execute, and both end in
 * layoutOverlays.
 */
#include "shell/WindowLayers.h"

#include "appearance/SettingsScreen.h"
#include "cardscreen/CardScreen.h"
#include "cardscreen/GestureLayer.h"
#include "dictionaries/DictionariesTab.h"
#include "shell/TopBar.h"
#include "widgets/ActionList.h"
#include "widgets/AutoLamp.h"

#include <QCheckBox>
#include <QEvent>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr QRgb LampOff = 0xFF808080;
constexpr QRgb LampOn = 0xFFFF0000;
constexpr QRgb LampReady = 0xFF006400;

} // namespace

WindowLayers::WindowLayers(const Parts& parts, QObject* parent) : QObject(parent), m_parts(parts)
{
    ActionList& actions = m_parts.actions;
    actions.handle(Operation::FullScreen, [this] { FullScreen0Execute(); });
    actions.handle(Operation::Actions, [this] { Actions0Execute(); });
    actions.handle(Operation::CancelActions, [this] { m_parts.actionsPanel.hide(); });
    actions.handle(Operation::CloseViewer, [this] { m_parts.viewer.hide(); });
}

bool WindowLayers::fullScreenOn() const
{
    // The state is read from the action's checked flag; the action list flips that flag before it
    // calls FullScreen0Execute.
    return m_parts.actions.action(Operation::FullScreen)->isChecked();
}

void WindowLayers::followResizes()
{
    m_parts.main.installEventFilter(this);
    m_parts.playTab.installEventFilter(this);
    // Each panel is watched only for its Hide event.
    for (QWidget* panel : overlayPanels())
        panel->installEventFilter(this);
}

bool WindowLayers::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_parts.main || watched == &m_parts.playTab) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            layoutOverlays();
    } else if (event->type() == QEvent::Hide && watched != &m_parts.messagePanel) {
        focusOpenTab();
    }
    return QObject::eventFilter(watched, event);
}

// Asked of the window, so that the keys are placed at the start, before the window shows.
bool WindowLayers::panelOpen() const
{
    // isVisibleTo the window, not isVisible, so a panel set to show counts even before the window
    // itself is shown.
    for (const QWidget* panel : overlayPanels())
        if (panel != &m_parts.messagePanel && panel->isVisibleTo(&m_parts.window))
            return true;
    return false;
}

void WindowLayers::focusOpenTab()
{
    if (panelOpen())
        return;
    const QWidget* page = m_parts.tabs.currentWidget();
    // The keys go to the gesture layer on the play tab, to the dictionary list on the Dictionaries
    // tab, and to the settings screen on any other tab.
    if (page == &m_parts.playTab)
        m_parts.gestures.setFocus(Qt::OtherFocusReason);
    else if (page == &m_parts.dictionaries)
        m_parts.dictionaries.lbDicts()->setFocus(Qt::OtherFocusReason);
    else
        m_parts.settings.setFocus(Qt::OtherFocusReason);
}

// The layers over the tabs cover the whole window; the gesture layer covers the card screen
// alone, so that the status line under it keeps its own clicks, or everything in full-screen
// mode.
void WindowLayers::layoutOverlays()
{
    const QRect all = m_parts.main.rect();
    m_parts.fullScreen.setGeometry(all);
    // In normal mode the card area is the play tab's rectangle mapped into the central widget's
    // coordinates; in full-screen mode it is the whole central widget.
    const QRect card = fullScreenOn() ? all
                                      : QRect(m_parts.playTab.mapTo(&m_parts.main, QPoint(0, 0)),
                                              m_parts.playTab.size());
    m_parts.gestures.setGeometry(card.adjusted(1, 0, 0, 0));
    // Every panel first gets the whole central widget; the actions panel is narrowed afterwards,
    // so that step must stay last.
    for (QWidget* panel : overlayPanels())
        panel->setGeometry(all);
    // The actions panel leaves the top bar uncovered, so that "..." closes it as it opened it.
    if (!fullScreenOn())
        m_parts.actionsPanel.setGeometry(all.adjusted(0, m_parts.topBar.height(), 0, 0));
}

void WindowLayers::keepSmallestSize()
{
    // For example, a window hint of 400x300, an actions panel hint of 350x320 and a top bar hint
    // of 34 give a smallest size of 400x354.
    QSize smallest = m_parts.window.minimumSizeHint();
    for (const QWidget* panel : overlayPanels())
        smallest = smallest.expandedTo(panel->minimumSizeHint() +
                                       QSize(0, panel == &m_parts.actionsPanel
                                                    ? m_parts.topBar.minimumSizeHint().height()
                                                    : 0));
    m_parts.window.setMinimumSize(smallest);
}

QList<QWidget*> WindowLayers::overlayPanels() const
{
    return m_parts.panels;
}

void WindowLayers::TabControl1Paint()
{
    // Order matters: the Auto box is unticked and enabled or disabled before MyRadio reads it for
    // the lamp colour.
    const bool play = m_parts.tabs.currentWidget() == &m_parts.playTab;
    m_parts.gestures.setVisible(play);
    if (!play)
        m_parts.topBar.cbAuto()->setChecked(false);
    m_parts.topBar.cbAuto()->setEnabled(play);
    MyRadio();
    m_parts.showIndicator();
    layoutOverlays();
    // A tab chosen with the arrows on the row of tabs keeps the keys there, so that the next
    // arrow goes on to the next tab; on the learning tab they go to the card screen.
    if (!play && m_parts.tabs.tabBar()->hasFocus())
        return;
    focusOpenTab();
}

void WindowLayers::MyRadio()
{
    const bool play = m_parts.tabs.currentWidget() == &m_parts.playTab;
    m_parts.topBar.recAuto()->setVisible(play);
    m_parts.topBar.btActions()->setVisible(play);
    const QCheckBox* autoBox = m_parts.topBar.cbAuto();
    // Disabled outranks ticked, so a box left ticked while disabled still shows grey.
    const QColor colour(!autoBox->isEnabled()  ? LampOff
                        : autoBox->isChecked() ? LampOn
                                               : LampReady);
    m_parts.topBar.lamp()->setInnerColor(colour);
    // Both lamps get the same colour; the gesture layer's lamp shows only in full-screen mode.
    m_parts.gestures.lamp->setInnerColor(colour);
}

void WindowLayers::Actions0Execute()
{
    // Opening or closing the panel turns automatic mode off and restarts the gesture timer that
    // taps wait for.
    m_parts.topBar.cbAuto()->setChecked(false);
    m_parts.tmGesture.start();
    // The panel toggles, and it is raised only when it opens, so it stands over the other panels.
    m_parts.actionsPanel.setVisible(!m_parts.actionsPanel.isVisible());
    if (m_parts.actionsPanel.isVisible())
        m_parts.actionsPanel.raise();
}

void WindowLayers::FullScreen0Execute()
{
    m_parts.actionsPanel.hide();
    const bool on = fullScreenOn();
    m_parts.fullScreen.setVisible(on);
    QWidget* host = on ? &m_parts.fullScreen : &m_parts.playTab;
    // The card screen moves only when its host changes; it is added to the new host's layout, and
    // show is needed because setParent leaves a widget hidden.
    if (m_parts.card.parentWidget() != host) {
        m_parts.card.setParent(host);
        host->layout()->addWidget(&m_parts.card);
        m_parts.card.show();
    }
    m_parts.gestures.lamp->setVisible(on);
    // The full-screen layer is raised first and the gesture layer second, so the gesture layer
    // stays on top in either mode.
    m_parts.fullScreen.raise();
    m_parts.gestures.raise();
    layoutOverlays();
}
