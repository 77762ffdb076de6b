/*
 * Builds the help text of keyboard keys: a heading, one line for each catalogued operation that
 * has a key, a blank line, then a fixed block of keys that work everywhere. Every piece goes
 * through translation under the "Vocadrill" context, so the list follows the interface language.
 */
#include "shell/KeysList.h"

#include "widgets/Operations.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("Vocadrill", text);
}

} // namespace

QString keysList()
{
    // QT_TRANSLATE_NOOP only marks the text for extraction; the lookup happens in translated().
    QStringList lines{translated(QT_TRANSLATE_NOOP("Vocadrill", "Keys on the card screen"))};
    for (const OperationInfo& info : operationCatalogue()) {
        QStringList keys;
        // A key of 0 is an empty slot and is skipped; an operation whose keys are all 0 gets no
        // line at all.
        for (const int key : info.keys)
            if (key != 0)
                keys << QKeySequence(key).toString(QKeySequence::NativeText);
        if (!keys.isEmpty())
            lines << keys.join(QStringLiteral(", ")) + QStringLiteral(" — ") +
                         translated(info.caption.english) + QStringLiteral(": ") +
                         translated(info.tip.english);
    }
    // The empty string becomes a blank line once the lines are joined with newlines.
    lines << QString() << translated(QT_TRANSLATE_NOOP("Vocadrill", "Keys everywhere"))
          << translated(QT_TRANSLATE_NOOP("Vocadrill",
                                          "Tab, Shift+Tab — to the next or the previous control"))
          << translated(
                 QT_TRANSLATE_NOOP("Vocadrill", "Enter, Space — press the control with the focus"))
          << translated(
                 QT_TRANSLATE_NOOP("Vocadrill", "Escape — back: close the screen or panel on top"))
          << QStringLiteral("Ctrl+Z — ") + translated(operationInfo(Operation::Undo).tip.english);
    return lines.join(u'\n');
}
