#pragma once

#include <QString>

// Whether the card screen is drawn in the desktop's colours (its palette's text and window
// colours) instead of those of the mode's view: the learner's choice for the whole program, kept
// in a small file of its own beside the settings record.
struct ColourChoice
{
    bool SystemColours = false;

    bool operator==(const ColourChoice&) const = default;
};

// The choice kept at path; without a readable file, or with one that names neither choice, the
// card screen keeps the view's colours.
ColourChoice readColourChoice(const QString& path);
// Keeps the choice at path, replacing the file whole. Throws FileError.
void writeColourChoice(const QString& path, const ColourChoice& choice);
