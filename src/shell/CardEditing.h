#pragma once

#include "shell/CardEditor.h"

class ActionList;
class DictionariesTab;
class DictionaryStore;
class LearningEngine;
class QCheckBox;
class QTimer;
class WindowMessages;

// The card editor's commands: editing the card on screen, adding a new card, and their OK.
class CardEditing
{
public:
    struct Parts
    {
        ActionList& actions;
        LearningEngine& engine;
        DictionaryStore& store;
        const WindowMessages& messages;
        QWidget& window;                     // its message boxes stand over it
        QCheckBox& cbAuto;                   // automatic mode, off while a card is edited
        const DictionariesTab& dictionaries; // a new card needs a highlighted dictionary
        QTimer& tmGesture;                   // restarted as the editor opens
        const QTimer& tmWaitAfterZoom;       // while it runs the editor does not open
        QWidget& actionsPanel;               // hidden as the editor opens
        CardEditor& editor;
    };

    // Binds the operations of the card editor.
    explicit CardEditing(const Parts& parts);

private:
    // Opens the editor on the card on screen, or on a new card when there is none.
    void Edit0Execute();
    void New0Execute();
    void WordOKExecute();
    void WordNewOKExecute();
    // Opens the editor, unless a zoom has just ended.
    void openEditor(CardEditor::Purpose purpose, const QString& text);
    void tellNotACard();

    Parts m_parts;
};
