#include "shell/LearningCommands.h"

#include "shell/WindowParts.h"
#include "widgets/ActionList.h"

LearningCommands::LearningCommands(WindowParts& parts) : m_parts(parts)
{
    const auto bind = [this](Operation id, void (LearningEngine::*handler)()) {
        m_parts.actions->handle(id, [this, handler] { (m_parts.engine.get()->*handler)(); });
    };
    bind(Operation::Next, &LearningEngine::Next0);
    bind(Operation::Remind, &LearningEngine::Remind0);
    bind(Operation::SideLearnt, &LearningEngine::SideLearnt0);
    bind(Operation::Learnt, &LearningEngine::Learnt0);
    bind(Operation::Delete, &LearningEngine::Delete0);
    bind(Operation::Say, &LearningEngine::Say0);
}
