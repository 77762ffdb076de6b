#pragma once

#include "appearance/ViewEditor.h"

class ActionList;
class CardScreen;
class QComboBox;
class SaveScheduler;
class TFormOpenPictureDialog;
struct DataRecord;

// The looks of the card screen's halves: their backgrounds as stored, and the view editor's
// commands that change them.
class ViewEditing
{
public:
    struct Parts
    {
        QWidget& window; // its message boxes and the picture picker stand over it
        ActionList& actions;
        DataRecord& record; // the views of the modes
        QString backgroundsDir;
        const QComboBox& modes; // the learning mode list
        CardScreen& card;
        ViewEditor& editor;
        TFormOpenPictureDialog& pictureDialog;
        SaveScheduler& saveScheduler;
    };

    // Binds the operations of the view editor.
    explicit ViewEditing(const Parts& parts);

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
    Parts m_parts;
};
