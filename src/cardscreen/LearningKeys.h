#pragma once

#include "widgets/Operations.h"

#include <optional>

class QKeyEvent;

// The operation a key runs on the card screen while automatic mode is off, as the catalogue
// gives each operation its keys: after common flash-card habits, Right for the next card, Space
// or Down for the other side, Up for a side learnt, Enter for a learnt card, F11 for full screen,
// F2 for the card editor, N for a new card and S to hear the side shown, in every keyboard layout.
// No key deletes a card. Nothing for any other key, or a key with a modifier.
std::optional<Operation> learningKeyOperation(const QKeyEvent& key);
