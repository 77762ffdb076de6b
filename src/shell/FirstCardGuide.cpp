/*
 * Keeps a line of guidance on the card screen while no card is shown, and picks it from the
 * engine's view and the open dictionary. It works the line out again on each display change, each
 * change of the store's counters and each retranslation of the actions, and once at construction.
 */
#include "shell/FirstCardGuide.h"

#include "cards/DictionaryStore.h"
#include "cardscreen/CardScreen.h"
#include "engine/LearningEngine.h"
#include "widgets/ActionList.h"

FirstCardGuide::FirstCardGuide(LearningEngine& engine, const DictionaryStore& store,
                               const ActionList& actions, CardScreen& card, QObject* parent)
    : QObject(parent), m_engine(engine), m_store(store), m_card(card)
{
    connect(&engine.display(), &CardDisplay::changed, this, &FirstCardGuide::update);
    connect(&m_store, &DictionaryStore::countersChanged, this, &FirstCardGuide::update);
    connect(&actions, &ActionList::retranslated, this, &FirstCardGuide::update);
    update();
}

void FirstCardGuide::update()
{
    const CardView& view = m_engine.view();
    QString guide;
    // When the view has a question or an answer, the guide stays empty, so the card screen's
    // guidance is cleared.
    if (view.TextQuestion.isEmpty() && view.TextAnswer.isEmpty()) {
        if (m_store.MyDictPath.isEmpty())
            guide = tr("Choose a dictionary on the Dictionaries tab, then tap an upper corner "
                       "of this screen for the first card.");
        else if (m_store.MyDictSL.isEmpty())
            guide = tr("This dictionary has no cards. Add one with New on the \"...\" panel, "
                       "or choose another dictionary on the Dictionaries tab.");
        else
            guide = tr("Tap an upper corner of this screen for the first card.");
    }
    m_card.setGuide(guide);
}
