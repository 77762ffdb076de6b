#pragma once

#include <QObject>

class ActionList;
class CardScreen;
class DictionaryStore;
class LearningEngine;

// Guidance on the empty card screen: where to choose a dictionary, that the open one has no
// cards, or how to draw the first card. It goes as soon as a card is on screen, and follows the
// interface language.
class FirstCardGuide : public QObject
{
    Q_OBJECT

public:
    // Follows the card the engine shows, the open dictionary and the language (the actions'
    // retranslation) from now on, and writes its guidance on the card screen.
    FirstCardGuide(LearningEngine& engine, const DictionaryStore& store, const ActionList& actions,
                   CardScreen& card, QObject* parent);

private:
    void update();

    const LearningEngine& m_engine;
    const DictionaryStore& m_store;
    CardScreen& m_card;
};
