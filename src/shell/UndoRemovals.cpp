#include "shell/UndoRemovals.h"

#include "cards/CardLine.h"
#include "cards/FileNames.h"
#include "dictionaries/DictionariesTab.h"
#include "shell/WindowParts.h"
#include "widgets/ActionList.h"

#include <QMainWindow>
#include <QShortcut>
#include <QTabWidget>

UndoRemovals::UndoRemovals(WindowParts& parts) : QObject(&parts.window), m_parts(parts)
{
    m_parts.actions->handle(Operation::Undo, [this] { Undo0Execute(); });
}

void UndoRemovals::start(std::function<bool()> covered)
{
    connect(m_parts.engine.get(), &LearningEngine::cardRemoved, this, &UndoRemovals::tellRemoval);
    // A text field that takes Ctrl+Z for its own text keeps it. On the Dictionaries tab it
    // brings back a deleted dictionary.
    auto* shortcut = new QShortcut(QKeySequence::Undo, &m_parts.window);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, covered = std::move(covered)] {
        if (covered())
            return;
        m_parts.execute(m_parts.tabs->currentWidget() == m_parts.dictionaries
                            ? Operation::UndoDeleteDictionary
                            : Operation::Undo);
    });
}

void UndoRemovals::tellRemoval(const Removal& removal)
{
    const QString question = QuestionOf(removal.line);
    switch (removal.kind) {
    case Removal::Kind::Deleted:
        m_parts.MyMessage(tr("Deleted: %1. Ctrl+Z brings it back.").arg(question));
        break;
    case Removal::Kind::Learnt:
        m_parts.MyMessage(tr("Learnt: %1. Ctrl+Z brings it back.").arg(question));
        break;
    case Removal::Kind::Replaced:
        m_parts.MyMessage(tr("Replaced: %1. Ctrl+Z brings it back.").arg(question));
        break;
    }
}

void UndoRemovals::Undo0Execute()
{
    Removal removal;
    switch (m_parts.engine->Undo0(removal)) {
    case LearningEngine::UndoResult::NothingToUndo:
        m_parts.MyMessage(tr("Nothing to bring back"));
        break;
    case LearningEngine::UndoResult::OtherDictionary:
        m_parts.MyMessage(
            tr("%1 was removed from the dictionary %2: open it, and Ctrl+Z brings it back there")
                .arg(QuestionOf(removal.line), BareFileName(removal.dictPath)));
        break;
    case LearningEngine::UndoResult::BroughtBack:
        m_parts.MyMessage(tr("Brought back: %1").arg(QuestionOf(removal.line)));
        break;
    }
}
