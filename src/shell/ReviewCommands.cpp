/*
 * Reads the review schedule at start and runs the Review operation. readSchedule is static. A file
 * error yields an empty schedule that may not be written. Unread lines leave the schedule writable
 * only when the file was kept aside, and both of these cases defer a message box until the window
 * has focus. The constructor binds the operation and calls refresh on every event that may change
 * the due count: a schedule change, a card drawn, the dictionary's counters, retranslation, a tab
 * change and a timer that fires every minute. runningChanged disables the drill-only commands and
 * automatic mode while a review runs.
 */
#include "shell/ReviewCommands.h"

#include "cards/DataPaths.h"
#include "cards/DictionaryStore.h"
#include "cards/FileError.h"
#include "engine/LearningEngine.h"
#include "engine/ReviewSession.h"
#include "review/ScheduleFile.h"
#include "shell/StatusLine.h"
#include "shell/TellOnceShown.h"
#include "shell/WindowMessages.h"
#include "widgets/ActionList.h"
#include "widgets/ClickableText.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QTabWidget>

namespace {

// The card commands that would change the drill's card, which wait while the review runs.
constexpr Operation drillOnly[] = {Operation::Delete, Operation::Edit, Operation::New,
                                   Operation::Undo};

} // namespace

ReviewCommands::ScheduleRead ReviewCommands::readSchedule(const DataPaths& paths, QWidget& window)
{
    ScheduleFile::Read read;
    try {
        // A FileError means nothing was read: the schedule starts empty and the save may not write
        // it, so the file stays as it is.
        read = ScheduleFile::read(paths.ReviewSchedulePath);
    } catch (const FileError& error) {
        tellOnceShown(window, [message = error.message()] { return message; });
        return {{}, false};
    }
    // For example, 3 unread lines with keptAs empty give writable false, while 0 unread lines give
    // true whatever keptAs holds.
    ScheduleRead result{std::move(read.schedule), read.unread == 0 || !read.keptAs.isEmpty()};
    if (read.unread == 0)
        return result;
    const QDir exe(paths.ExeDir);
    const QString file = QDir::toNativeSeparators(exe.relativeFilePath(paths.ReviewSchedulePath));
    const QString keptAs = QDir::toNativeSeparators(exe.relativeFilePath(read.keptAs));
    tellOnceShown(window, [file, keptAs, unread = read.unread, kept = !read.keptAs.isEmpty()] {
        return kept ? tr("%1 lines of the review schedule %2 could not be read and are left out. "
                         "The file as it was is kept as %3.")
                          .arg(unread)
                          .arg(file, keptAs)
                    : tr("%1 lines of the review schedule %2 could not be read, nor the file "
                         "kept aside: this run's reviews are not written to it.")
                          .arg(unread)
                          .arg(file);
    });
    return result;
}

ReviewCommands::ReviewCommands(const Parts& parts, QObject* parent)
    : QObject(parent), m_parts(parts)
{
    m_parts.actions.handle(Operation::Review, [this] { Review0Execute(); });
    ReviewSession* review = &m_parts.review;
    connect(review, &ReviewSession::scheduleChanged, this, &ReviewCommands::refresh);
    connect(review, &ReviewSession::runningChanged, this, &ReviewCommands::runningChanged);
    connect(&m_parts.engine, &LearningEngine::cardDrawn, this, &ReviewCommands::refresh);
    connect(&m_parts.store, &DictionaryStore::countersChanged, this, &ReviewCommands::refresh);
    connect(&m_parts.actions, &ActionList::retranslated, this, &ReviewCommands::refresh);
    // Moving to any tab other than the card tab leaves the review; the count is redrawn in either
    // case.
    connect(&m_parts.tabs, &QTabWidget::currentChanged, this, [this, review] {
        if (m_parts.tabs.currentWidget() != &m_parts.playTab)
            review->leave();
        refresh();
    });
    connect(m_parts.status.TextDue, &ClickableText::clicked, this,
            [this] { m_parts.actions.execute(Operation::Review); });
    // A check every minute lets the due count follow the day's turn even when no other event
    // comes.
    tmDay.setInterval(60000);
    connect(&tmDay, &QTimer::timeout, this, &ReviewCommands::refresh);
    tmDay.start();
    refresh();
}

void ReviewCommands::refresh()
{
    const qsizetype due = m_parts.review.dueCount();
    QAction* action = m_parts.actions.action(Operation::Review);
    const QString caption = tr("Review");
    action->setText(due > 0 ? tr("Review (%1 due)").arg(due) : caption);
    ClickableText* text = m_parts.status.TextDue;
    m_parts.status.setValue(text, tr("Due: %1").arg(due));
    // The due field's text is set even while it is hidden, so its text and accessible name are
    // current whenever it shows again.
    text->setVisible(due > 0);
}

void ReviewCommands::Review0Execute()
{
    // With nothing due, the review is not started and the card tab is not brought forward.
    if (m_parts.review.dueCount() == 0) {
        m_parts.messages.MyMessage(tr("No card of this dictionary is due for review today"));
        return;
    }
    // Automatic mode would draw the drill's cards over the review's; the card tab, which lets it
    // start again, is shown before the review takes its switch away.
    m_parts.cbAuto.setChecked(false);
    m_parts.tabs.setCurrentWidget(&m_parts.playTab);
    m_parts.review.start();
    // One short line for each answer, so that the message box shows it whole in either language.
    m_parts.messages.MyMessage(tr("Remind: forgot\nNext: knew it\nLearnt: easy"));
}

void ReviewCommands::runningChanged(bool running)
{
    for (Operation id : drillOnly)
        m_parts.actions.action(id)->setEnabled(!running);
    // When no review runs, the automatic tick is enabled again only if the card tab is the current
    // one.
    m_parts.cbAuto.setEnabled(!running && m_parts.tabs.currentWidget() == &m_parts.playTab);
    if (!running)
        m_parts.messages.MyMessage(tr("The review has ended"));
    // The caption and the due field are redrawn with the count as it stands after the running
    // state changes.
    refresh();
}
