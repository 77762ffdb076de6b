#pragma once

class ActionList;
class LearningEngine;

// Binds the learning commands of the card screen to the learning engine that carries them out:
// the next card, the other side, a side or the card learnt, deleting the card and saying the
// side shown.
void bindLearningCommands(ActionList& actions, LearningEngine& engine);
