/*
 * Connects the learner's card removals to the message panel and to the way back. Each cardRemoved
 * signal from the engine becomes a message that names the card's question. The Undo operation,
 * reached by its tile or by the window's Ctrl+Z shortcut, asks the engine to bring back the latest
 * removal and tells the outcome. The engine and the messages are held by reference, so both must
 * outlive this object.
 */
#include "shell/UndoRemovals.h"

#include "cards/CardLine.h"
#include "cards/FileNames.h"
#include "engine/LearningEngine.h"
#include "shell/WindowMessages.h"
#include "widgets/ActionList.h"

#include <QShortcut>
#include <QTabWidget>

UndoRemovals::UndoRemovals(const Parts& parts, QObject* parent)
    : QObject(parent), m_engine(parts.engine), m_messages(parts.messages)
{
    ActionList& actions = parts.actions;
    actions.handle(Operation::Undo, [this] { Undo0Execute(); });
    connect(&m_engine, &LearningEngine::cardRemoved, this, &UndoRemovals::tellRemoval);
    // A text field that takes Ctrl+Z for its own text keeps it. On the Dictionaries tab it
    // brings back a deleted dictionary.
    auto* shortcut = new QShortcut(QKeySequence::Undo, &parts.window);
    shortcut->setContext(Qt::WindowShortcut);
    // The lambda captures the action list and both tabs by reference and copies the covered test,
    // because parts exists only during the constructor; the objects it refers to must outlive the
    // shortcut.
    connect(shortcut, &QShortcut::activated, this,
            [&actions, &tabs = parts.tabs, &dictionaries = parts.dictionariesTab,
             covered = parts.covered] {
                if (covered())
                    return;
                // On the Dictionaries tab the key runs UndoDeleteDictionary; on any other tab it
                // runs Undo, which ends in Undo0Execute.
                actions.execute(tabs.currentWidget() == &dictionaries
                                    ? Operation::UndoDeleteDictionary
                                    : Operation::Undo);
            });
}

void UndoRemovals::tellRemoval(const Removal& removal)
{
    // The question is taken once and used by whichever kind matches; a kind outside the three
    // gives no message.
    const QString question = QuestionOf(removal.line);
    switch (removal.kind) {
    case Removal::Kind::Deleted:
        m_messages.MyMessage(tr("Deleted: %1. Ctrl+Z brings it back.").arg(question));
        break;
    case Removal::Kind::Learnt:
        m_messages.MyMessage(tr("Learnt: %1. Ctrl+Z brings it back.").arg(question));
        break;
    case Removal::Kind::Replaced:
        m_messages.MyMessage(tr("Replaced: %1. Ctrl+Z brings it back.").arg(question));
        break;
    }
}

void UndoRemovals::Undo0Execute()
{
    // Undo0 fills this with the removal it concerns; it is read only for the two outcomes that
    // name a card.
    Removal removal;
    switch (m_engine.Undo0(removal)) {
    case LearningEngine::UndoResult::NothingToUndo:
        m_messages.MyMessage(tr("Nothing to bring back"));
        break;
    // The latest removal belongs to another dictionary, so nothing is restored here; the message
    // names the card and that dictionary through BareFileName of its path.
    case LearningEngine::UndoResult::OtherDictionary:
        m_messages.MyMessage(
            tr("%1 was removed from the dictionary %2: open it, and Ctrl+Z brings it back there")
                .arg(QuestionOf(removal.line), BareFileName(removal.dictPath)));
        break;
    case LearningEngine::UndoResult::BroughtBack:
        m_messages.MyMessage(tr("Brought back: %1").arg(QuestionOf(removal.line)));
        break;
    }
}
