#pragma once

#include <QObject>

#include <functional>

class ActionList;
class LearningEngine;
class QTabWidget;
class QWidget;
class WindowMessages;
struct Removal;

// Taking back the learner's removals of cards: each removal is told on the message panel with
// the way back, and Ctrl+Z or the Undo tile brings back the latest one.
class UndoRemovals : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        ActionList& actions;
        LearningEngine& engine;
        const WindowMessages& messages;
        QWidget& window;        // takes Ctrl+Z
        const QTabWidget& tabs; // Ctrl+Z on the Dictionaries tab brings back a dictionary
        const QWidget& dictionariesTab;
        std::function<bool()> covered; // a panel hides the tabs
    };

    // Binds the Undo operation, tells each removal from now on, and takes Ctrl+Z, but for while
    // a panel hides the tabs: Ctrl+Z then acts on nothing unseen, as the learning keys.
    UndoRemovals(const Parts& parts, QObject* parent);

private:
    void Undo0Execute();
    void tellRemoval(const Removal& removal);

    LearningEngine& m_engine;
    const WindowMessages& m_messages;
};
