#include "cardscreen/LearningKeys.h"

#include <QKeyEvent>

namespace {

// The key that carries S on an English keyboard, as the system numbers the keys by their place.
bool isAtThePlaceOfS(const QKeyEvent& key)
{
#if defined(Q_OS_WIN)
    return key.nativeScanCode() == 0x1F;
#elif defined(Q_OS_MACOS)
    return key.nativeVirtualKey() == 0x01;
#else
    // The XKB key code: the Linux input code of S (31) plus 8.
    return key.nativeScanCode() == 39;
#endif
}

// S goes by its letter in a Latin layout, so that it stays on its letter where a layout moves it;
// a layout without Latin letters (Russian, Greek ...) has it at its place.
bool isS(const QKeyEvent& key)
{
    if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
        return key.key() == Qt::Key_S;
    return isAtThePlaceOfS(key);
}

} // namespace

QString learningKeyAction(const QKeyEvent& key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return {};
    if (isS(key))
        return QStringLiteral("Say0");
    switch (key.key()) {
    case Qt::Key_Right:
        return QStringLiteral("Next0");
    case Qt::Key_Space:
    case Qt::Key_Down:
        return QStringLiteral("Remind0");
    case Qt::Key_Up:
        return QStringLiteral("SideLearnt0");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("Learnt0");
    case Qt::Key_F11:
        return QStringLiteral("FullScreen0");
    case Qt::Key_F2:
        return QStringLiteral("Edit0");
    default:
        return {};
    }
}
