#pragma once

#include <QObject>

#include <functional>

struct Removal;
struct WindowParts;

// Taking back the learner's removals of cards: each removal is told on the message panel with
// the way back, and Ctrl+Z or the Undo tile brings back the latest one.
class UndoRemovals : public QObject
{
    Q_OBJECT

public:
    explicit UndoRemovals(WindowParts& parts);

    // Tells each removal from now on, and takes Ctrl+Z, but for while covered() says a panel
    // hides the tabs: Ctrl+Z then acts on nothing unseen, as the learning keys.
    void start(std::function<bool()> covered);
    void Undo0Execute();

private:
    void tellRemoval(const Removal& removal);

    WindowParts& m_parts;
};
