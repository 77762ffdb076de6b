#pragma once

class ActionList;
class LearningEngine;
class ReviewSession;

// Binds the learning commands of the card screen to the learning engine that carries them out:
// the next card, the other side, a side or the card learnt, deleting the card and saying the
// side shown. While the review runs, Remind, Next and Learnt (and Side learnt with it) rate its
// card instead.
void bindLearningCommands(ActionList& actions, LearningEngine& engine, ReviewSession& review);
