#include "shell/ProgressCommands.h"

#include "cards/FileNames.h"
#include "cards/ProgressSummary.h"
#include "engine/LearningTally.h"
#include "progress/ProgressView.h"
#include "shell/InterfaceLanguage.h"
#include "shell/WindowParts.h"
#include "widgets/ActionList.h"
#include "widgets/MessageBoxes.h"

#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include <memory>

ProgressCommands::ProgressCommands(WindowParts& parts) : m_parts(parts)
{
    m_parts.actions->handle(Operation::Progress, [this] { Progress0Execute(); });
}

void ProgressCommands::readHistory()
{
    HistoryRead read = readHistoryFile(m_parts.paths.HistoryPath);
    m_parts.history = std::move(read.history);
    m_parts.historyWritable = !read.damaged || !read.keptAs.isEmpty();
    if (!read.damaged)
        return;
    const QDir exe(m_parts.paths.ExeDir);
    const QString file = QDir::toNativeSeparators(exe.relativeFilePath(m_parts.paths.HistoryPath));
    const QString keptAs = QDir::toNativeSeparators(exe.relativeFilePath(read.keptAs));
    // Told once the window is up and active, over it, in the interface language of then.
    const auto tell = [file, keptAs, kept = !read.keptAs.isEmpty()](QWidget* window) {
        MessageBoxes::showMessage(
            window, kept ? QCoreApplication::translate(
                               "ProgressCommands",
                               "The learning history %1 could not be read whole. The file as it "
                               "was is kept as %2.")
                               .arg(file, keptAs)
                         : QCoreApplication::translate(
                               "ProgressCommands",
                               "The learning history %1 could not be read whole, nor kept aside: "
                               "this run's learning is not written to it.")
                               .arg(file));
    };
    QWidget* window = &m_parts.window;
    auto activated = std::make_shared<QMetaObject::Connection>();
    *activated =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, window,
                         [window, tell, activated](QWindow* focus) {
                             if (!focus || focus != window->windowHandle())
                                 return;
                             QObject::disconnect(*activated);
                             QTimer::singleShot(0, window, [window, tell] { tell(window); });
                         });
}

void ProgressCommands::Progress0Execute()
{
    const DictionaryStore& store = *m_parts.store;
    const QString dictionary = store.openFileName();
    m_parts.progress->setLocale(QLocale(m_parts.language->name() == InterfaceLanguage::Russian
                                            ? QLocale::Russian
                                            : QLocale::English));
    m_parts.progress->showProgress(summarise(m_parts.history, dictionary, m_parts.tally->today()),
                                   BareFileName(dictionary), store.MyDictSL.count());
    m_parts.showPanel(m_parts.progress);
}
