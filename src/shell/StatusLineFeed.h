#pragma once

#include "cards/DictionaryStore.h"

#include <QObject>

class SessionClock;
struct WindowParts;

// Keeps the status line up with the run: the open dictionary's name and size, the cards learnt
// since the start and from this dictionary, and the session time. It also tells, on the message
// panel, how the first rewrite of the open dictionary changed its file; a rewrite by the save on
// close is told at the next start.
class StatusLineFeed : public QObject
{
    Q_OBJECT

public:
    explicit StatusLineFeed(WindowParts& parts);

    // Follows the store from now on, and starts the session clock.
    void start();

private:
    void EditOnChangeChange();
    void tellFormChange(const DictionaryStore::FormChange& change);
    QString formChangeText(const DictionaryStore::FormChange& change) const;
    // Tells the change kept by the last run's save on close.
    void tellKeptFormChange();

    WindowParts& m_parts;
    SessionClock* m_clock;
};
