/*
 * Binds the editor's four operations in the action list to handlers. Edit and New open the editor
 * through openEditor. Their OK handlers pass the editor's text to CardEdits, together with the
 * engine and the open dictionary's lines. On success the editor hides; when the text is not a
 * card, the editor stays open with the text and a message explains a card's form.
 */
#include "shell/CardEditing.h"

#include "cards/DictionaryStore.h"
#include "dictionaries/DictionariesTab.h"
#include "engine/CardEdits.h"
#include "engine/LearningEngine.h"
#include "shell/WindowMessages.h"
#include "widgets/ActionList.h"
#include "widgets/MessageBoxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTimer>

CardEditing::CardEditing(const Parts& parts) : m_parts(parts)
{
    ActionList& actions = m_parts.actions;
    actions.handle(Operation::Edit, [this] { Edit0Execute(); });
    actions.handle(Operation::New, [this] { New0Execute(); });
    actions.handle(Operation::EditOK, [this] { WordOKExecute(); });
    actions.handle(Operation::NewOK, [this] { WordNewOKExecute(); });
}

void CardEditing::Edit0Execute()
{
    // With no card on screen, the New operation runs through the action list, so its own check for
    // a highlighted dictionary applies.
    if (m_parts.engine.display().nothingShown()) {
        m_parts.actions.execute(Operation::New);
        return;
    }
    m_parts.cbAuto.setChecked(false);
    openEditor(CardEditor::Purpose::Edit, m_parts.engine.CurrentLine());
}

void CardEditing::New0Execute()
{
    m_parts.cbAuto.setChecked(false);
    // An empty file name means no dictionary is highlighted, so a new card would have nowhere to
    // go.
    if (m_parts.dictionaries.selectedFileName().isEmpty()) {
        MessageBoxes::showMessage(&m_parts.window,
                                  m_parts.messages.messageText("msSelectDictionaryToLearn"));
        return;
    }
    openEditor(CardEditor::Purpose::New, QString());
}

void CardEditing::openEditor(CardEditor::Purpose purpose, const QString& text)
{
    // A request that comes while the timer runs is dropped without a message.
    if (m_parts.tmWaitAfterZoom.isActive())
        return;
    m_parts.tmGesture.start();
    m_parts.actionsPanel.hide();
    m_parts.editor.open(purpose, text);
}

// The message says what a card needs on a line of its own.
void CardEditing::tellNotACard()
{
    MessageBoxes::showMessage(
        &m_parts.window,
        m_parts.messages.messageText("msNotVocabula") + u'\n' +
            QCoreApplication::translate("CardEditing",
                                        "A card needs a question and an answer around \"=\"."));
}

void CardEditing::WordOKExecute()
{
    // ReplaceCard returns false for a text that is not a card; the editor then stays open so the
    // text can be corrected.
    if (CardEdits::ReplaceCard(m_parts.engine, m_parts.store.MyDictSL, m_parts.editor.text()))
        m_parts.editor.hide();
    else
        tellNotACard();
}

void CardEditing::WordNewOKExecute()
{
    // Any result other than NotACard counts as done and hides the editor.
    if (CardEdits::AddCard(m_parts.engine, m_parts.store.MyDictSL, m_parts.editor.text()) ==
        CardEdits::NewCard::NotACard)
        tellNotACard();
    else
        m_parts.editor.hide();
}
