#pragma once

#include "appearance/ViewEditor.h"

struct WindowParts;

// The looks of the card screen's halves: their backgrounds as stored, and the view editor's
// commands that change them.
class ViewEditing
{
public:
    // Binds the operations of the view editor.
    explicit ViewEditing(WindowParts& parts);

    // Shows the backgrounds of the current mode's halves; the ones that cannot be shown are
    // named in one message.
    void ShowBackgrounds();
    // Opens the view editor on a half.
    void editHalf(ScreenHalf half);
    // The picture picker, whose picture goes to the editor's preview.
    void FromFile00Execute();
    // The edited half takes the preview's background and texts.
    void ViewOK0Execute();

private:
    WindowParts& m_parts;
};
