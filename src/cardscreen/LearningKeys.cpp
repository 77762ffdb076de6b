#include "cardscreen/LearningKeys.h"

#include <QKeyEvent>

namespace {

// The place of a letter on an English keyboard, as the system numbers the keys: the scan code
// of set 1 on Windows and, plus 8, the XKB key code on Linux; the virtual key code on macOS.
int placeOf(int letter)
{
#if defined(Q_OS_MACOS)
    static constexpr int places[26] = {0x00, 0x0B, 0x08, 0x02, 0x0E, 0x03, 0x05, 0x04, 0x22,
                                       0x26, 0x28, 0x25, 0x2E, 0x2D, 0x1F, 0x23, 0x0C, 0x0F,
                                       0x01, 0x11, 0x20, 0x09, 0x0D, 0x07, 0x10, 0x06};
#else
    static constexpr int places[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                       49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
#endif
    return places[letter - Qt::Key_A];
}

bool isAtThePlaceOf(const QKeyEvent& key, int letter)
{
#if defined(Q_OS_WIN)
    return int(key.nativeScanCode()) == placeOf(letter);
#elif defined(Q_OS_MACOS)
    return int(key.nativeVirtualKey()) == placeOf(letter);
#else
    return int(key.nativeScanCode()) == placeOf(letter) + 8;
#endif
}

bool isLetter(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

// A letter goes by its letter in a Latin layout, so that it stays on its letter where a layout
// moves it; a layout without Latin letters (Russian, Greek ...) has it at its place.
bool isKey(const QKeyEvent& key, int wanted)
{
    if (!isLetter(wanted))
        return key.key() == wanted;
    if (isLetter(key.key()))
        return key.key() == wanted;
    return isAtThePlaceOf(key, wanted);
}

} // namespace

std::optional<Operation> learningKeyOperation(const QKeyEvent& key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    for (const OperationInfo& info : operationCatalogue())
        for (const int wanted : info.keys)
            if (wanted != 0 && isKey(key, wanted))
                return info.id;
    return std::nullopt;
}
