#pragma once

struct WindowParts;

// Reads the learning history at start, and opens the progress view over the window, filled
// from it.
class ProgressCommands
{
public:
    // Binds the operation of the progress view.
    explicit ProgressCommands(WindowParts& parts);

    // Reads the history file. When it cannot be read whole, the learner is told, in a box once
    // the window shows, where the file as it was is kept.
    void readHistory();
    void Progress0Execute();

private:
    WindowParts& m_parts;
};
