/*
 * Feeds the status line from the dictionary store and the session clock, and tells how a rewrite
 * changed the open dictionary's file. A form change reported during the save on close is written
 * to a notice file instead of the panel. At the next start, once the event loop runs, that notice
 * is taken back and shown with the dictionary's file name. formChangeText joins the encoding,
 * dropped-line and backup-folder notes into one line.
 */
#include "shell/StatusLineFeed.h"

#include "cards/DataPaths.h"
#include "cards/FileError.h"
#include "cards/FileNames.h"
#include "cards/FormChangeNotice.h"
#include "engine/SessionClock.h"
#include "shell/StatusLine.h"
#include "shell/WindowMessages.h"
#include "widgets/ClickableText.h"

#include <QDir>

StatusLineFeed::StatusLineFeed(const Parts& parts, QObject* parent)
    : QObject(parent), m_parts(parts), m_clock(new SessionClock({}, this))
{
    const DictionaryStore* store = &m_parts.store;
    StatusLine* status = &m_parts.status;
    // The counters come as one snapshot, so the dictionary name, its line count and the cards
    // learnt since the start are refreshed together on every change.
    connect(store, &DictionaryStore::countersChanged, this, &StatusLineFeed::EditOnChangeChange);
    connect(store, &DictionaryStore::learntNumberChanged, this, [status](qint32 number) {
        status->setValue(status->TextLearnt, QString::number(number));
    });
    connect(store, &DictionaryStore::formChanged, this, &StatusLineFeed::tellFormChange);
    // Called once here so the fields show the store's values before its first change signal.
    EditOnChangeChange();
    status->setValue(status->TextLearnt, QString::number(store->LearntNumber));
    connect(m_clock, &SessionClock::textTimeChanged, status,
            [status](const QString& time) { status->setValue(status->TextTime, time); });
    m_clock->start();
    // Once the window shows.
    QMetaObject::invokeMethod(this, &StatusLineFeed::tellKeptFormChange, Qt::QueuedConnection);
}

void StatusLineFeed::EditOnChangeChange()
{
    const DictionaryStore::Counters counters = m_parts.store.counters();
    StatusLine& status = m_parts.status;
    status.setValue(status.TextLearntToday, QString::number(counters.learntToday));
    status.setValue(status.TextDict, counters.dictName);
    status.setValue(status.TextMyDictSL, QString::number(counters.lines));
}

void StatusLineFeed::tellFormChange(const DictionaryStore::FormChange& change)
{
    if (!m_parts.savingOnClose()) {
        m_parts.messages.MyMessage(formChangeText(change));
        return;
    }
    try {
        keepFormChangeNotice(m_parts.paths.FormChangeNoticePath,
                             {m_parts.store.openFileName(), change});
    } catch (const FileError&) {
        // The notice is lost, the dictionary and its backup are not.
    }
}

void StatusLineFeed::tellKeptFormChange()
{
    // Nothing is shown when no notice was kept; a kept notice is prefixed with the bare file name
    // of the dictionary it concerns.
    if (const auto notice = takeFormChangeNotice(m_parts.paths.FormChangeNoticePath))
        m_parts.messages.MyMessage(BareFileName(notice->dictionary) + QLatin1String(": ") +
                                   formChangeText(notice->change));
}

QString StatusLineFeed::formChangeText(const DictionaryStore::FormChange& change) const
{
    QStringList parts;
    if (change.encoding)
        parts << m_parts.messages.messageText("msSavedAsUtf8");
    // One dropped line uses its own message, and more than one use the plural message with the
    // count, so 5 fills msLinesNotCardsLeftOut with 5; zero adds nothing.
    if (change.droppedLines == 1)
        parts << m_parts.messages.messageText("msLineNotCardLeftOut");
    else if (change.droppedLines > 1)
        parts << m_parts.messages.messageText("msLinesNotCardsLeftOut").arg(change.droppedLines);
    // The backup folder is always named, relative to the program folder, so the text is never
    // empty even when nothing else changed.
    const QString backups =
        QDir(m_parts.paths.ExeDir).relativeFilePath(m_parts.store.backups().folder());
    parts << m_parts.messages.messageText("msOriginalIn").arg(QDir::toNativeSeparators(backups));
    // For example, an encoding change with 2 dropped lines gives three parts joined by semicolons.
    return parts.join(QLatin1String("; "));
}
