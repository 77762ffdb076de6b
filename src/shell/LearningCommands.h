#pragma once

struct WindowParts;

// The learning commands of the card screen, carried out by the learning engine: the next card,
// the other side, a side or the card learnt, deleting the card and saying the side shown.
class LearningCommands
{
public:
    // Binds the operations to the engine, which the window makes later.
    explicit LearningCommands(WindowParts& parts);

private:
    WindowParts& m_parts;
};
