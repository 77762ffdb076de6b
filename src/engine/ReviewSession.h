#pragma once

#include "engine/CardDisplay.h"
#include "review/ReviewDay.h"
#include "review/Schedule.h"

#include <QObject>

#include <functional>

class DictionaryStore;

// The review of the open dictionary's due cards on the card screen, beside the drill. Each card
// shows its question; Remind shows the other side, and once both are on screen Remind means
// "forgot"; Next means "knew it" and Learnt "easy" at any time. A forgotten card goes back to the
// drill: its line moves to the top of the dictionary and leaves the learnt list. Leaving the
// review, or reviewing the last due card, brings back the drill's card as it was.
//
// The session also keeps the schedule up to date with the drill: a card learnt there enters the
// schedule on the review day of the clock, and a learning taken back leaves it again.
class ReviewSession : public QObject
{
    Q_OBJECT

public:
    ReviewSession(Schedule& schedule, DictionaryStore& store, CardDisplay& display,
                  ReviewDay::Clock clock = {}, QObject* parent = nullptr);

    QDate today() const;
    // The due cards of the open dictionary today.
    qsizetype dueCount() const;
    bool isRunning() const { return m_running; }
    // Whether the dictionary may change now; a "forgot" waits while it may not.
    void setChangeGate(std::function<bool()> gate) { m_changeGate = std::move(gate); }

    // Starts with the longest overdue card; false when none is due.
    bool start();
    void leave();
    void remind();
    void knew();
    void easy();

    // The drill's learnt cards and learnings taken back, of the open dictionary.
    void learnt(const QString& line);
    void learningTakenBack(const QString& line);

signals:
    // The schedule changed, so the due counts may have.
    void scheduleChanged();
    void runningChanged(bool running);

private:
    void rate(ReviewScheduler::Rating rating);
    void returnToDrill(const QString& line);
    bool showNext();

    Schedule& m_schedule;
    DictionaryStore& m_store;
    CardDisplay& m_display;
    ReviewDay::Clock m_clock;
    std::function<bool()> m_changeGate;

    bool m_running = false;
    ScheduleKey m_card;
    // The drill's card and view when the review started, to come back to.
    QString m_drillLine;
    CardView m_drillView;
};
