/*
 * Shows a message box over a window the first time that window gets focus, then stops listening.
 */
#include "shell/TellOnceShown.h"

#include "widgets/MessageBoxes.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

void tellOnceShown(QWidget& window, std::function<QString()> text)
{
    // The connection is held in a shared pointer so the slot can disconnect itself after its first
    // match; focus changes to other windows, or to none, are ignored.
    auto activated = std::make_shared<QMetaObject::Connection>();
    *activated =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &window,
                         [window = &window, text = std::move(text), activated](QWindow* focus) {
                             if (!focus || focus != window->windowHandle())
                                 return;
                             QObject::disconnect(*activated);
                             // The box is posted to the next turn of the event loop rather than
                             // opened inside the focus-change handler.
                             QTimer::singleShot(0, window, [window, text] {
                                 MessageBoxes::showMessage(window, text());
                             });
                         });
}
