#pragma once

#include "review/Schedule.h"

#include <QObject>
#include <QTimer>

class ActionList;
class DictionaryStore;
class LearningEngine;
class QCheckBox;
class QTabWidget;
class ReviewSession;
class StatusLine;
class WindowMessages;
struct DataPaths;

// The review's operation and what the window shows of it: "Review (N due)" on the Dictionaries
// tab and the due count on the status line, kept up as the schedule, the open dictionary and
// the day change. While the review runs it has the card screen: automatic mode and the card
// commands that would change the drill's card wait, and leaving the card tab leaves the review.
class ReviewCommands : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        ActionList& actions;
        ReviewSession& review;
        const LearningEngine& engine; // its cards drawn: the day may have moved on
        const DictionaryStore& store; // the open dictionary
        const WindowMessages& messages;
        QTabWidget& tabs;
        QWidget& playTab;
        QCheckBox& cbAuto;
        StatusLine& status;
    };

    // The schedule as read, and whether the save may write it: not when its file could not be
    // read at all, nor when it could not be read whole and kept aside.
    struct ScheduleRead
    {
        Schedule schedule;
        bool writable = true;
    };

    // Reads the schedule's file. When it cannot be read, or not whole, the learner is told, in a
    // box over the window once it shows, and where the file as it was is kept.
    static ScheduleRead readSchedule(const DataPaths& paths, QWidget& window);

    ReviewCommands(const Parts& parts, QObject* parent);

    // Shows the due count of the open dictionary today.
    void refresh();

private:
    void Review0Execute();
    void runningChanged(bool running);

    Parts m_parts;
    // The day moves on while the program runs.
    QTimer tmDay;
};
