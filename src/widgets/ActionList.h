#pragma once

#include "widgets/Operations.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QWidget;

// The window's one list of commands: a QAction for each operation of the catalogue, named,
// captioned and tipped as the catalogue says, in the interface language. Buttons, tiles, taps,
// keys and timers execute operations; the class of an operation's subject binds its handler.
class ActionList : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void()>;
    // Asked before an operation that changes the dictionary runs: true refuses it.
    using Refusal = std::function<bool()>;

    // The window whose actions these are; handlers' errors are shown over it. An operation
    // enabled on a condition starts disabled.
    explicit ActionList(QWidget* window);

    void handle(Operation id, Handler handler);
    bool hasHandler(Operation id) const;
    QAction* action(Operation id) const;

    // Executes the operation: a disabled action does nothing, a toggle flips before its handler.
    bool execute(Operation id);
    // Runs the handler itself, as the actions panel's tiles do: no enabled check, no toggle.
    void runHandler(Operation id);
    // Refuses the operations that change the dictionary, while this returns true.
    void setRefusalWhileBusy(Refusal refusal) { m_refusedWhileBusy = std::move(refusal); }
    // Enables, or disables, every operation that is enabled on this condition.
    void setCondition(EnabledWhen condition, bool holds);

    // Sets every caption and tip in the current interface language.
    void retranslate();

signals:
    void retranslated();

private:
    struct Entry
    {
        QAction* action = nullptr;
        Handler handler;
    };

    Entry& entry(Operation id);
    const Entry& entry(Operation id) const;

    QWidget* m_window;
    std::vector<Entry> m_entries;
    Refusal m_refusedWhileBusy;
};
