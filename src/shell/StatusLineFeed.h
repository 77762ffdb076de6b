#pragma once

#include "cards/DictionaryStore.h"

#include <QObject>

#include <functional>

class SessionClock;
class StatusLine;
class WindowMessages;
struct DataPaths;

// Keeps the status line up with the run: the open dictionary's name and size, the cards learnt
// since the start and from this dictionary, and the session time. It also tells, on the message
// panel, how the first rewrite of the open dictionary changed its file; a rewrite by the save on
// close is told at the next start.
class StatusLineFeed : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        const DictionaryStore& store;
        StatusLine& status;
        const WindowMessages& messages;
        const DataPaths& paths;
        // The save as the window closes is running: what it would tell goes to the next start.
        std::function<bool()> savingOnClose;
    };

    // Follows the store from now on, and starts the session clock.
    StatusLineFeed(const Parts& parts, QObject* parent);

private:
    void EditOnChangeChange();
    void tellFormChange(const DictionaryStore::FormChange& change);
    QString formChangeText(const DictionaryStore::FormChange& change) const;
    // Tells the change kept by the last run's save on close.
    void tellKeptFormChange();

    Parts m_parts;
    SessionClock* m_clock;
};
