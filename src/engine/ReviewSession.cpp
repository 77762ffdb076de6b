/*
 * Runs a review of the open dictionary's due cards on the drill's card display. Each rating goes
 * into the schedule, and a forgotten card is handed back to the drill. start saves the drill's
 * line and view and shows the first due card. showNext draws each due card from the schedule and
 * shows its question, and rate records the answer and moves on. leave restores the saved card once
 * nothing more is due or the open dictionary has changed.
 */
#include "engine/ReviewSession.h"

#include "cards/DictionaryStore.h"
#include "engine/DictionaryLines.h"

using ReviewScheduler::Rating;

ReviewSession::ReviewSession(Schedule& schedule, DictionaryStore& store, CardDisplay& display,
                             ReviewDay::Clock clock, QObject* parent)
    : QObject(parent), m_schedule(schedule), m_store(store), m_display(display),
      m_clock(clock ? std::move(clock) : ReviewDay::Clock(ReviewDay::systemNow))
{
}

QDate ReviewSession::today() const
{
    return ReviewDay::of(m_clock());
}

qsizetype ReviewSession::dueCount() const
{
    return m_schedule.dueCount(m_store.openFileName(), today());
}

bool ReviewSession::start()
{
    // Without a due card nothing starts, so the drill's card is never swapped out for an empty
    // review.
    if (m_running || !m_schedule.nextDue(m_store.openFileName(), today()))
        return false;
    // Saved before showNext replaces the card on the display.
    m_drillLine = m_display.CurrentLine();
    m_drillView = m_display.view();
    m_running = true;
    emit runningChanged(true);
    showNext();
    return true;
}

void ReviewSession::leave()
{
    if (!m_running)
        return;
    m_running = false;
    m_display.restore(m_drillLine, m_drillView);
    emit runningChanged(false);
}

// Shows the next due card's question; without one the review ends.
bool ReviewSession::showNext()
{
    const std::optional<ScheduleKey> next = m_schedule.nextDue(m_store.openFileName(), today());
    if (!next) {
        leave();
        return false;
    }
    m_card = *next;
    m_display.ClearAll();
    // The key's second part is the card's line, which becomes the display's current line.
    m_display.setCurrentLine(m_card.second);
    m_display.ShowQ(false);
    return true;
}

void ReviewSession::remind()
{
    if (!m_running)
        return;
    // The first press shows the answer; a second press, with both sides up, rates the card Again.
    if (!m_display.answerShown())
        m_display.ShowA(false);
    else
        rate(Rating::Again);
}

void ReviewSession::knew()
{
    if (m_running)
        rate(Rating::Good);
}

void ReviewSession::easy()
{
    if (m_running)
        rate(Rating::Easy);
}

void ReviewSession::rate(Rating rating)
{
    // The open dictionary changed under the review: its cards are not the ones reviewed.
    if (m_card.first != m_store.openFileName()) {
        leave();
        return;
    }
    // A refused gate leaves the card on screen unrated, since only Again changes the dictionary;
    // Good and Easy go through.
    if (rating == Rating::Again && m_changeGate && !m_changeGate())
        return;
    m_schedule.review(m_card, today(), rating);
    if (rating == Rating::Again)
        returnToDrill(m_card.second);
    emit scheduleChanged();
    // showNext ends the review when this was the last due card.
    showNext();
}

void ReviewSession::returnToDrill(const QString& line)
{
    StringList& dictionary = m_store.MyDictSL;
    const qsizetype index = DictionaryLines::indexOfExactLine(dictionary, line);
    // Index 0 is already the top; -1 means the dictionary no longer holds the line, so it is
    // inserted there.
    if (index > 0)
        dictionary.move(index, 0);
    else if (index < 0)
        dictionary.insert(0, line);
    m_store.forgetLearnt(line);
}

void ReviewSession::learnt(const QString& line)
{
    m_schedule.enter({m_store.openFileName(), line}, today());
    emit scheduleChanged();
}

void ReviewSession::learningTakenBack(const QString& line)
{
    m_schedule.takeBack({m_store.openFileName(), line});
    emit scheduleChanged();
}
