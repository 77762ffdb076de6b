// A child process for the save fault tests, over a program folder given on the command line. It
// saves as the window does: every change goes to the save scheduler, whose due saves run on the
// background save's worker thread.
//
//   savechild serve <folder> <lines>
//     Makes the <lines> lines of the dictionary "Big" once and prints "ready". Then for every
//     line "<first> <seed>" read from its input it forks a learner, prints "learner <pid>", and
//     waits for it to end before it prints "ended". The learner opens the dictionary as its
//     lines from line <first> on, then learns until it is killed: it throws the first card out
//     as learnt, or takes the last card it threw out back, a few times a second, drawn from
//     <seed>. It prints "save <first>" when a save takes its snapshot, with the line the
//     dictionary then starts at, and "saved" when that save is written. Forking spares each
//     learner the making of the lines, so that the kills come quickly.
//   savechild failing <folder> <lines>
//     Opens the dictionary "Big", throws its first card out as learnt, adds made-up lines up to
//     <lines> lines and lets the save run. Prints "failed <message>" for every failed save and
//     "saved" for every save written; after a failure, whether the save is still pending and
//     whether memory held its lines. On a line on its input it lifts the file size limit it may
//     have been started with and saves again.

#include "BigDictionary.h"
#include "cards/DataPaths.h"
#include "cards/DictionaryStore.h"
#include "cards/FileError.h"
#include "save/BackgroundSave.h"
#include "save/SaveAll.h"
#include "save/SaveScheduler.h"
#include "settings/SettingsRecord.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void say(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// The store and its save, wired as the window wires them, with short delays.
struct Saving
{
    explicit Saving(const QString& folder)
        : store(PrepareDataFolders(folder, folder)),
          scheduler(SaveScheduler::Delays{10, 100},
                    [] { return QDeadlineTimer::current().deadline(); }),
          save(store, [this] {
              changesInSave = scheduler.changeCount();
              if (onSnapshot)
                  onSnapshot();
              return takeSnapshot(store, defaultDataRecord());
          })
    {
        store.setWaitForRunningSave([this] { save.waitForRunning(); });
        QObject::connect(&store, &DictionaryStore::countersChanged, &scheduler,
                         [this] { scheduler.changed(); });
        QObject::connect(&scheduler, &SaveScheduler::saveDue, &save, &BackgroundSave::request);
        QObject::connect(&save, &BackgroundSave::saved, &scheduler, [this] {
            scheduler.savedUpTo(changesInSave);
            say("saved");
        });
        QObject::connect(&save, &BackgroundSave::failed, &scheduler, [this](const QString& why) {
            scheduler.failed();
            say("failed " + why.toUtf8());
        });
    }
    ~Saving() { store.setWaitForRunningSave({}); }

    // What Learnt does to the lists: the card leaves the dictionary for the learnt lines.
    QString throwOutFirst()
    {
        const QString card = store.MyDictSL.at(0);
        store.MyDictSL.removeAt(0);
        store.LearntSL.append(card);
        ++store.LearntNumber;
        return card;
    }

    DictionaryStore store;
    SaveScheduler scheduler;
    BackgroundSave save;
    quint64 changesInSave = 0;
    std::function<void()> onSnapshot;
};

[[noreturn]] void learn(const QString& folder, const QStringList& lines, qsizetype first,
                        quint32 seed)
{
    int argc = 1;
    char name[] = "savechild";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    Saving s(folder);
    s.store.MyDictPath = s.store.paths().DictDir + QLatin1String("/Big.txt");
    s.store.MyDictSL.setLines(lines.mid(first));
    s.onSnapshot = [&] { say("save " + QByteArray::number(lines.size() - s.store.MyDictSL.count())); };

    QRandomGenerator random(seed);
    QStringList thrown;
    QTimer learning;
    QObject::connect(&learning, &QTimer::timeout, [&] {
        // Ctrl+Z of a Learnt: the card back in its place and out of the learnt lines.
        if (!thrown.isEmpty() && random.bounded(4) == 0) {
            const QString card = thrown.takeLast();
            s.store.MyDictSL.insert(0, card);
            s.store.takeBackLearnt(card);
            --s.store.LearntNumber;
            return;
        }
        thrown.append(s.throwOutFirst());
    });
    learning.start(40);
    app.exec();
    std::_Exit(0);
}

int serve(const QString& folder, qsizetype count)
{
    const QStringList lines = BigDictionary::turned(count, 0);
    say("ready");
    long long first = 0;
    unsigned seed = 0;
    while (std::scanf("%lld %u", &first, &seed) == 2) {
        const pid_t learner = fork();
        if (learner == 0)
            learn(folder, lines, qsizetype(first), seed);
        say("learner " + QByteArray::number(learner));
        waitpid(learner, nullptr, 0);
        say("ended");
    }
    return 0;
}

int failing(int argc, char* argv[], const QString& folder, qsizetype count)
{
    // Writing past a file size limit must fail with an error, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    Saving s(folder);
    s.store.LoadMyDict(QStringLiteral("Big"), false);
    s.throwOutFirst();
    s.store.MyDictSL.BeginUpdate();
    for (qsizetype k = s.store.MyDictSL.count() + 1; k < count; ++k)
        s.store.MyDictSL.append(BigDictionary::line(k));
    s.store.MyDictSL.EndUpdate();
    const QStringList inMemory = s.store.MyDictSL.lines();
    QObject::connect(&s.save, &BackgroundSave::failed, &app, [&] {
        say(QByteArray("pending ") + (s.scheduler.isPending() ? "yes" : "no"));
        say(QByteArray("memory ") + (s.store.MyDictSL.lines() == inMemory ? "intact" : "changed"));
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char go[16];
        if (!std::fgets(go, sizeof go, stdin)) {
            app.quit();
            return;
        }
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
        s.save.request();
    });
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // The server makes no QCoreApplication: each learner makes its own after the fork.
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    try {
        if (argc == 4 && mode == QLatin1String("serve"))
            return serve(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
        if (argc == 4 && mode == QLatin1String("failing"))
            return failing(argc, argv, QString::fromLocal8Bit(argv[2]),
                           QByteArray(argv[3]).toLongLong());
    } catch (const FileError& error) {
        say("error " + error.message().toUtf8());
        return 2;
    }
    std::fprintf(stderr, "usage: savechild serve <folder> <lines> | failing <folder> <lines>\n");
    return 2;
}
