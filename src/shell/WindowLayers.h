#pragma once

#include <QList>
#include <QObject>

#include <functional>

class ActionList;
class CardScreen;
class DictionariesTab;
class GestureLayer;
class QTabWidget;
class QTimer;
class QWidget;
class SettingsScreen;
class TopBar;

// The layers of the window and what shows on them: the tabs, the full-screen layer, the gesture
// layer over the card screen, the panels over everything, and the Auto lamps.
class WindowLayers : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        QWidget& window; // never smaller than what it holds
        ActionList& actions;
        QWidget& main; // the central widget, which the layers cover
        TopBar& topBar;
        QTabWidget& tabs;
        QWidget& playTab;
        SettingsScreen& settings;
        DictionariesTab& dictionaries;
        CardScreen& card; // moves between the play tab and the full-screen layer
        QWidget& fullScreen;
        GestureLayer& gestures;
        QTimer& tmGesture; // restarted as the actions panel opens or closes
        // The panels laid over the whole window, lowest first; among them the message panel,
        // which lets everything through, and the actions panel, which leaves the top bar uncovered.
        QList<QWidget*> panels;
        const QWidget& messagePanel;
        QWidget& actionsPanel;
        QWidget& viewer; // the list viewer, which its OK closes
        // Shows the card screen's indicator again after a change of tab.
        std::function<void()> showIndicator;
    };

    WindowLayers(const Parts& parts, QObject* parent);

    // Lays the layers out again whenever the window or the card screen's tab moves or resizes,
    // and gives the keys back to the open tab when a panel closes.
    void followResizes();
    // The panels laid over the whole window, lowest first.
    QList<QWidget*> overlayPanels() const;
    void layoutOverlays();
    // The window is never smaller than its tabs and every panel laid over them need, so that
    // nothing overlaps or is cut; asked again when the language changes the texts.
    void keepSmallestSize();
    // After a change of tab: the gesture layer and automatic mode belong to the card screen.
    void TabControl1Paint();
    // The Auto lamps: grey when automatic mode is unavailable, red while on, green when ready.
    void MyRadio();
    void Actions0Execute();
    void FullScreen0Execute();
    // A panel lies over the tabs and the card screen; the message lets everything through.
    bool panelOpen() const;
    // The keys go to the open tab's own control: the card screen, the settings pages or the
    // dictionary list; never to the mode list, where an arrow key would switch the mode unseen.
    // A panel that lies over the tab keeps them.
    void focusOpenTab();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fullScreenOn() const;

    Parts m_parts;
};
