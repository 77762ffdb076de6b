/*
 * Sends each learning operation to the review session while one runs and the operation has a
 * review handler, and to the learning engine otherwise.
 */
#include "shell/LearningCommands.h"

#include "engine/LearningEngine.h"
#include "engine/ReviewSession.h"
#include "widgets/ActionList.h"

void bindLearningCommands(ActionList& actions, LearningEngine& engine, ReviewSession& review)
{
    using EngineHandler = void (LearningEngine::*)();
    using ReviewHandler = void (ReviewSession::*)();
    const auto bind = [&](Operation id, EngineHandler handler, ReviewHandler inReview = nullptr) {
        // Engine and review are captured by reference, so both must outlive the handlers kept by
        // the action list.
        actions.handle(id, [&engine, &review, handler, inReview] {
            // The review state is checked at each press, not when binding, so one operation
            // switches target as reviews start and stop.
            if (inReview && review.isRunning())
                (review.*inReview)();
            else
                (engine.*handler)();
        });
    };
    bind(Operation::Next, &LearningEngine::Next0, &ReviewSession::knew);
    bind(Operation::Remind, &LearningEngine::Remind0, &ReviewSession::remind);
    bind(Operation::SideLearnt, &LearningEngine::SideLearnt0, &ReviewSession::easy);
    bind(Operation::Learnt, &LearningEngine::Learnt0, &ReviewSession::easy);
    // Delete and Say have no review handler, so they reach the engine even during a review.
    bind(Operation::Delete, &LearningEngine::Delete0);
    bind(Operation::Say, &LearningEngine::Say0);
}
