#include "shell/LearningCommands.h"

#include "engine/LearningEngine.h"
#include "widgets/ActionList.h"

void bindLearningCommands(ActionList& actions, LearningEngine& engine)
{
    const auto bind = [&actions, &engine](Operation id, void (LearningEngine::*handler)()) {
        actions.handle(id, [&engine, handler] { (engine.*handler)(); });
    };
    bind(Operation::Next, &LearningEngine::Next0);
    bind(Operation::Remind, &LearningEngine::Remind0);
    bind(Operation::SideLearnt, &LearningEngine::SideLearnt0);
    bind(Operation::Learnt, &LearningEngine::Learnt0);
    bind(Operation::Delete, &LearningEngine::Delete0);
    bind(Operation::Say, &LearningEngine::Say0);
}
