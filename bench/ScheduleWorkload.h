#pragma once

#include "review/Schedule.h"

#include <QString>

// A schedule of the given number of cards of a dictionary, as a learner's earlier runs left it:
// the cards learnt over the last 60 days and each reviewed once three days later, so that some
// are due today and the others over the days to come. The cards are the dictionary's file's
// first lines, and more made up when it has fewer.
Schedule scheduleWorkload(const QString& dictionaryPath, qsizetype cards);
