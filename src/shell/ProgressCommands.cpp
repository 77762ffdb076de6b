/*
 * Reads the learning history file at start and opens the progress view. readHistory is static and
 * runs before any commands are bound. When the file is damaged, it defers a message box until the
 * window first gets focus. Progress0Execute is bound to the Progress operation in the constructor.
 * Each time it runs, it fills the view from the history, the tally's day, the open dictionary, the
 * review session's day and the schedule.
 */
#include "shell/ProgressCommands.h"

#include "cards/DataPaths.h"
#include "cards/DictionaryStore.h"
#include "cards/FileNames.h"
#include "cards/ProgressSummary.h"
#include "engine/LearningTally.h"
#include "engine/ReviewSession.h"
#include "progress/ProgressView.h"
#include "shell/InterfaceLanguage.h"
#include "shell/TellOnceShown.h"
#include "widgets/ActionList.h"

#include <QCoreApplication>
#include <QDir>

ProgressCommands::ProgressCommands(const Parts& parts) : m_parts(parts)
{
    m_parts.actions.handle(Operation::Progress, [this] { Progress0Execute(); });
}

ProgressCommands::History ProgressCommands::readHistory(const DataPaths& paths, QWidget& window)
{
    HistoryRead read = readHistoryFile(paths.HistoryPath);
    // The result is writable when the file was read whole, or when a damaged file was kept aside
    // first; for example, damaged with keptAs empty gives false.
    History result{std::move(read.history), !read.damaged || !read.keptAs.isEmpty()};
    if (!read.damaged)
        return result;
    // Both paths are shown relative to the program folder, with the platform's separators.
    const QDir exe(paths.ExeDir);
    const QString file = QDir::toNativeSeparators(exe.relativeFilePath(paths.HistoryPath));
    const QString keptAs = QDir::toNativeSeparators(exe.relativeFilePath(read.keptAs));
    // The text is built only when the box shows, so it is translated with the translation
    // installed at that moment.
    tellOnceShown(window, [file, keptAs, kept = !read.keptAs.isEmpty()] {
        return kept ? QCoreApplication::translate(
                          "ProgressCommands",
                          "The learning history %1 could not be read whole. The file as it was "
                          "is kept as %2.")
                          .arg(file, keptAs)
                    : QCoreApplication::translate(
                          "ProgressCommands",
                          "The learning history %1 could not be read whole, nor kept aside: this "
                          "run's learning is not written to it.")
                          .arg(file);
    });
    return result;
}

void ProgressCommands::Progress0Execute()
{
    const DictionaryStore& store = m_parts.store;
    const QString dictionary = store.openFileName();
    ProgressView& view = m_parts.view;
    // Only Russian selects Russian number and date formats; every other interface language uses
    // English.
    view.setLocale(QLocale(m_parts.language.name() == InterfaceLanguage::Russian
                               ? QLocale::Russian
                               : QLocale::English));
    view.showProgress(summarise(m_parts.history, dictionary, m_parts.tally.today()),
                      BareFileName(dictionary), store.MyDictSL.count());
    const Retention retention = m_parts.schedule.retention();
    // The forecast covers 30 days from the review session's day, and the last flag tells the view
    // whether the schedule has any entries.
    view.showReviews(m_parts.review.today(), m_parts.schedule.forecast(m_parts.review.today(), 30),
                     retention.reviews, retention.remembered, !m_parts.schedule.isEmpty());
    view.show();
    view.raise();
}
