/*
 * Builds one QAction for each catalogue entry, in catalogue order, and stores it with an optional
 * handler in m_entries. entry() looks entries up by the id's integer value, so the catalogue's
 * order must match the ids' values. Triggering an action, whether through execute() or directly,
 * calls runHandler(), which may refuse while busy and then runs the bound handler guarded over the
 * window.
 */
#include "widgets/ActionList.h"

#include "widgets/ErrorBoundary.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

ActionList::ActionList(QWidget* window) : QObject(window), m_window(window)
{
    for (const OperationInfo& info : operationCatalogue()) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(info.name));
        action->setCheckable(info.checkable);
        action->setEnabled(info.enabledWhen == EnabledWhen::Always);
        connect(action, &QAction::triggered, this, [this, id = info.id] { runHandler(id); });
        m_entries.push_back({action, {}});
    }
    retranslate();
}

ActionList::Entry& ActionList::entry(Operation id)
{
    // at() throws std::out_of_range for an id beyond the catalogue rather than reading past the
    // vector.
    return m_entries.at(std::size_t(id));
}

const ActionList::Entry& ActionList::entry(Operation id) const
{
    return m_entries.at(std::size_t(id));
}

void ActionList::handle(Operation id, Handler handler)
{
    entry(id).handler = std::move(handler);
}

bool ActionList::hasHandler(Operation id) const
{
    return bool(entry(id).handler);
}

QAction* ActionList::action(Operation id) const
{
    return entry(id).action;
}

bool ActionList::execute(Operation id)
{
    QAction* target = action(id);
    // Returning false tells the caller that nothing ran.
    if (!target->isEnabled())
        return false;
    target->trigger();
    return true;
}

void ActionList::runHandler(Operation id)
{
    // The refusal is asked only for operations that change the dictionary, and only when one has
    // been set.
    if (operationInfo(id).changesDictionary && m_refusedWhileBusy && m_refusedWhileBusy())
        return;
    // An operation with no bound handler does nothing.
    if (const Handler& handler = entry(id).handler)
        runGuarded(m_window, handler);
}

void ActionList::setCondition(EnabledWhen condition, bool holds)
{
    for (const OperationInfo& info : operationCatalogue())
        if (info.enabledWhen == condition)
            action(info.id)->setEnabled(holds);
}

void ActionList::retranslate()
{
    for (const OperationInfo& info : operationCatalogue()) {
        QAction* target = action(info.id);
        // The English caption and tip serve as translation keys under one fixed context;
        // retranslated then lets users of the actions refresh what they show.
        target->setText(QCoreApplication::translate("Vocadrill", info.caption.english));
        target->setToolTip(QCoreApplication::translate("Vocadrill", info.tip.english));
    }
    emit retranslated();
}
