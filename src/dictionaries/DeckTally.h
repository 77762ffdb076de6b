#pragma once

#include "cards/WorkerHold.h"
#include "decks/DeckCards.h"

#include <QObject>

#include <memory>

// The tally of a deck's cards for its preview, made on a worker thread, as a deck of a hundred
// thousand notes takes a second. A new tally supersedes the one running: that one stops at its
// next look and its outcome is dropped, so only the tally of the roles asked for last comes.
class DeckTally : public QObject
{
    Q_OBJECT

public:
    explicit DeckTally(QObject* parent = nullptr);
    // A running tally stops; the worker ends by itself on its own copy of the deck.
    ~DeckTally() override;

    // Starts the tally of deck with the fields in roles, keeping its first firstCount lines.
    void start(const Deck& deck, const FieldRoles& roles, qsizetype firstCount);
    // A tally was started and has not come yet.
    bool running() const { return bool(m_run); }

    // Holds the workers from now on at the points a test chooses.
    void setHold(WorkerHold hold) { m_hold = std::move(hold); }

signals:
    // The tally started last is done.
    void counted(const DeckCards::Tally& tally);

private:
    struct Run;

    void deliver(const std::shared_ptr<Run>& run);
    void stop();

    std::shared_ptr<Run> m_run;
    WorkerHold m_hold;
};
