// How long the interface thread of the real window, shown offscreen over the million-line
// dictionary, is kept from its events: the lateness of a 5 ms timer during a steady learning
// run with the saves soon after each change; during Sort, Mix and an import of a million lines,
// each started by its action; during the import of a package of 100,000 notes, from the file to
// the open dictionary; and during Ctrl+Z of a Learnt and the view of the learnt cards while a
// save runs. Also those operations' own time through the window, from the action (for the
// package, Return in its preview) to their result on screen, against the same work done
// directly.

#include "BenchTable.h"
#include "cards/DictionaryStore.h"
#include "cards/ExportedFields.h"
#include "cards/SortAndMix.h"
#include "cards/TextFile.h"
#include "cards/TextImport.h"
#include "decks/AnkiPackageWriter.h"
#include "decks/PackageArchive.h"
#include "dictionaries/DeckImport.h"
#include "dictionaries/FormOpenTxtDialog.h"
#include "dictionaries/ListViewer.h"
#include "OffscreenWindow.h"
#include "save/BackgroundSave.h"
#include "save/SaveScheduler.h"
#include "shell/FormVocadrill.h"
#include "shell/MessagePanel.h"
#include "StallMeter.h"
#include "widgets/FilePicker.h"
#include "widgets/HeapSettings.h"
#include "widgets/LongWork.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

constexpr int OperationRepetitions = 7;
// A minute's worst stall turns on a single late wake-up, which this shared machine sometimes
// gives an idle thread by itself: the stall rows take the median of a few minutes.
constexpr int StallRepetitions = 3;
// What the window needs after showing its first card before it is left alone or driven.
constexpr int SettleMs = 1000;
constexpr int OperationTimeoutMs = 300000;
const char* const Dictionary = "big_1m.txt";
// The cards of the package, and the dictionary open while it is imported.
const char* const PackagedDictionary = "big_100k.txt";
const char* const DeckOpenDictionary = "big_10k.txt";

// The learning run, and the window left alone beside it, last a minute each; BENCH_STALL_SECONDS
// shortens them for a trial.
int stallRunMs()
{
    const int seconds = qEnvironmentVariableIntValue("BENCH_STALL_SECONDS");
    return (seconds > 0 ? seconds : 60) * 1000;
}

QString workloadPath(const char* fileName)
{
    return QString::fromStdString(BenchTable::workload(fileName));
}

// The stalls of one measurement, each counter's name after prefix; the machine's longest hold
// only where the machine could be watched. A message box that opened ends the benchmark.
BenchTable::Counters stalls(const std::string& prefix, const StallMeter& meter,
                            const OffscreenWindow& session)
{
    if (!session.boxes().isEmpty())
        throw std::runtime_error("a message box opened: " + session.boxes().first().toStdString());
    BenchTable::Counters counters{{prefix + "worst_ns", meter.worstNs()},
                                  {prefix + "p99_ns", meter.percentileNs(0.99)},
                                  {prefix + "ticks", double(meter.ticks())}};
    if (meter.machineWatched())
        counters[prefix + "held_ns"] = meter.machineHeldNs();
    return counters;
}

// Runs the event loop until done holds, or fails with what never came.
void waitFor(const std::function<bool()>& done, const char* neverCame)
{
    if (!OffscreenWindow::waitUntil(done, OperationTimeoutMs))
        throw std::runtime_error(neverCame);
}

// Runs the event loop until the meter's first tick from now, which tells how late the loop was
// kept until then.
void nextTick(const StallMeter& meter)
{
    const qsizetype ticks = meter.ticks();
    OffscreenWindow::waitUntil([&] { return meter.ticks() > ticks; }, 1000);
}

// The end of a run through the window whose result came after ns: the timer's lateness counts
// until its first tick after the replaced lines are freed.
BenchTable::Counters afterRelease(double ns, const LongWork& work, StallMeter& meter,
                                  const OffscreenWindow& session)
{
    waitFor([&work] { return !work.busy() && !work.releasing(); },
            "the replaced lines were never freed");
    nextTick(meter);
    meter.stop();
    BenchTable::Counters counters = stalls("", meter, session);
    counters["window_ns"] = ns;
    return counters;
}

// The window left alone with its first card: how late the timer comes of itself.
BenchTable::Counters leftAlone()
{
    OffscreenWindow session(QString::fromLatin1(Dictionary));
    OffscreenWindow::idle(SettleMs);
    StallMeter meter;
    meter.start();
    OffscreenWindow::idle(stallRunMs());
    meter.stop();
    return stalls("idle_", meter, session);
}

// A Next every 100 ms, every tenth of them a Learnt instead; each Learnt changes what the save
// writes, so the saves soon after a change run as they do for a learner. With learnt, the
// learnt list of earlier runs is that workload file, which each save merges with this run's.
BenchTable::Counters learning(const std::string& prefix, const QString& learnt = {})
{
    OffscreenWindow session(QString::fromLatin1(Dictionary), learnt);
    TFormVocadrill& window = session.window();
    OffscreenWindow::idle(SettleMs);
    int saves = 0;
    QObject::connect(&window.saveScheduler(), &SaveScheduler::saveDue, [&saves] { ++saves; });
    int steps = 0;
    QTimer learner;
    learner.setTimerType(Qt::PreciseTimer);
    QObject::connect(&learner, &QTimer::timeout, [&] {
        ++steps;
        window.execute(steps % 10 == 0 ? QStringLiteral("Learnt0") : QStringLiteral("Next0"));
    });
    StallMeter meter;
    meter.start();
    learner.start(100);
    OffscreenWindow::idle(stallRunMs());
    learner.stop();
    meter.stop();
    BenchTable::Counters counters = stalls(prefix, meter, session);
    counters[prefix + "saves"] = saves;
    counters[prefix + "learnt"] = double(window.store().LearntSL.count());
    return counters;
}

// The import's open-file dialog, answering with the workload file.
class WorkloadPicker : public FilePicker
{
public:
    QString pickFile(QWidget*, const QString&, const QString&) override
    {
        return workloadPath(Dictionary);
    }
    QString pickNewFile(QWidget*, const QString&, const QString&) override { return {}; }
};

enum class BenchedWork
{
    Sort,
    Mix,
    Import,
};

// The operation started by its action on the Dictionaries tab, timed by the wall clock until
// its result is applied: the dictionary's lines have changed and the message telling so is
// shown (Sort, Mix), or the imported copy is open with all its lines. The timer's lateness
// counts until its first tick after the last of the replaced lines is freed.
BenchTable::Counters throughWindow(BenchedWork operation)
{
    OffscreenWindow session(QString::fromLatin1(Dictionary));
    TFormVocadrill& window = session.window();
    window.findChild<QTabWidget*>(QStringLiteral("TabControl1"))->setCurrentIndex(2);
    OffscreenWindow::idle(SettleMs);
    DictionaryStore& store = window.store();
    const qsizetype lines = store.MyDictSL.count();
    const QString opened = store.MyDictPath;
    bool changed = false;
    // The dictionary that was open when the lines changed last: the copy's lines come only
    // after its path is set, and its count is the same as the open one's.
    QString changedIn;
    const QObject listening;
    QObject::connect(&store.MyDictSL, &StringList::Changed, &listening, [&] {
        changed = true;
        changedIn = store.MyDictPath;
    });
    QString action = QStringLiteral("Sort00");
    QString done = window.messageText(QStringLiteral("msSorted"));
    if (operation == BenchedWork::Mix) {
        action = QStringLiteral("Mix00");
        done = window.messageText(QStringLiteral("msMixed"));
    }
    const auto* message = window.findChild<MessagePanel*>();
    std::function<bool()> applied = [&] {
        return changed && message->isVisible() && message->text().contains(done);
    };
    if (operation == BenchedWork::Import) {
        action = QStringLiteral("FromFile0");
        window.FormOpenTxtDialog().setFilePicker(std::make_unique<WorkloadPicker>());
        applied = [&] {
            return changedIn != opened && changedIn == store.MyDictPath &&
                   store.MyDictSL.count() == lines;
        };
    }
    const LongWork* work = window.findChild<LongWork*>();

    StallMeter meter;
    meter.start();
    QElapsedTimer clock;
    clock.start();
    if (!window.execute(action))
        throw std::runtime_error("the action is disabled");
    waitFor(applied, "the result never came");
    return afterRelease(double(clock.nsecsElapsed()), *work, meter, session);
}

const QStringList& dictionaryLines()
{
    static const QStringList lines = TextFile::readLines(workloadPath(Dictionary));
    return lines;
}

// Sort and Mix of the same lines directly, as the window's actions call them.
BenchTable::Counters directly(BenchedWork operation)
{
    StringList list;
    QStringList lines;
    for (const QString& line : dictionaryLines())
        lines.append(QString(line.constData(), line.size()));
    list.setLines(std::move(lines));
    BenchTable::Stopwatch watch(BenchTable::Stopwatch::Clock::Wall);
    watch.start();
    if (operation == BenchedWork::Sort)
        SortLines(list);
    else
        MixLines(list);
    return {{"direct_ns", watch.elapsed() * 1e9}};
}

// The import's steps directly, as the window takes them with the dictionary open: the copy into
// the dictionaries folder, the look for another program's fields, the list of the
// dictionaries, which opens the open one again, and the open of the copy.
BenchTable::Counters importDirectly()
{
    DataFolder data;
    DictionaryStore store(data.paths());
    store.LoadMyDict(data.addDictionary(QString::fromLatin1(Dictionary)), false);
    store.FirstDictLoad = false;
    BenchTable::Stopwatch watch(BenchTable::Stopwatch::Clock::Wall);
    watch.start();
    const QString copy =
        TextImport::copyIntoDictionaries(workloadPath(Dictionary), data.paths().DictDir);
    benchmark::DoNotOptimize(ExportedFields::cardsOf(TextFile::readLines(copy)));
    store.LoadDictionaries();
    store.LoadMyDict(copy, true);
    return {{"direct_ns", watch.elapsed() * 1e9}};
}

// A package of the oldest generation, written by the program's own export from the 100k
// workload, and its collection unpacked beside it for the floor. Made once, before the first
// measurement.
struct DeckWorkload
{
    QTemporaryDir folder;
    QString package;
    QString collection;
    qsizetype notes = 0;
};

const DeckWorkload& deckWorkload()
{
    static const std::unique_ptr<DeckWorkload> made = [] {
        auto deck = std::make_unique<DeckWorkload>();
        const QStringList lines = TextFile::readLines(workloadPath(PackagedDictionary));
        deck->notes = lines.size();
        deck->package = deck->folder.filePath(QStringLiteral("Words.apkg"));
        AnkiPackageWriter::write(deck->package, QStringLiteral("Words"), lines);
        deck->collection = deck->folder.filePath(QStringLiteral("collection.sqlite"));
        QFile collection(deck->collection);
        if (!collection.open(QIODevice::WriteOnly))
            throw std::runtime_error("the collection cannot be unpacked");
        PackageArchive(deck->package)
            .copyMember(QStringLiteral("collection.anki2"), collection, qint64(1) << 32);
        return deck;
    }();
    return *made;
}

// The package handed to the window, as a file opened with the program is; once its preview
// has counted the cards, Return in it, timed by the wall clock until the new dictionary is open
// with all its cards. The timer's lateness counts from the hand-over until its first tick after
// the lines of the dictionary open before are freed.
BenchTable::Counters deckThroughWindow()
{
    const DeckWorkload& deck = deckWorkload();
    OffscreenWindow session(QString::fromLatin1(DeckOpenDictionary));
    TFormVocadrill& window = session.window();
    OffscreenWindow::idle(SettleMs);
    const DictionaryStore& store = window.store();
    const QString opened = store.MyDictPath;
    const DeckImport& import = window.FormOpenTxtDialog().deckImport();
    const LongWork* work = window.findChild<LongWork*>();

    StallMeter meter;
    meter.start();
    window.importFile(deck.package);
    waitFor(
        [&] {
            const DeckPreview* preview = import.preview();
            return preview && preview->isVisible() && !preview->counting();
        },
        "the preview never counted the cards");
    // The preview's focus is on the name of the new dictionary.
    QWidget* focus = import.preview()->findChild<QLineEdit*>(QStringLiteral("edDictionaryName"));
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focus, &release);
    waitFor([&] { return store.MyDictPath != opened && store.MyDictSL.count() == deck.notes; },
            "the imported dictionary never opened");
    return afterRelease(double(clock.nsecsElapsed()), *work, meter, session);
}

// The floor of the package's import: its notes read from the collection with Qt's SQLite
// driver, their first two fields made "question = answer", and the lines written as UTF-8
// through QSaveFile.
BenchTable::Counters deckDirectly()
{
    const DeckWorkload& deck = deckWorkload();
    const QTemporaryDir out;
    const QString connection = QStringLiteral("floor");
    BenchTable::Stopwatch watch(BenchTable::Stopwatch::Clock::Wall);
    watch.start();
    QStringList lines;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(deck.collection);
        if (!database.open())
            throw std::runtime_error("the collection cannot be opened");
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT flds FROM notes ORDER BY id")))
            throw std::runtime_error("the notes cannot be read");
        while (query.next()) {
            const QString fields = query.value(0).toString();
            const qsizetype separator = fields.indexOf(QChar(0x1F));
            lines << fields.first(separator) + QLatin1String(" = ") +
                         fields.sliced(separator + 1).section(QChar(0x1F), 0, 0);
        }
    }
    QSqlDatabase::removeDatabase(connection);
    QSaveFile file(out.filePath(QStringLiteral("Words.txt")));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(lines.join(QLatin1String("\r\n")).toUtf8()) < 0 || !file.commit())
        throw std::runtime_error("the text cannot be written");
    const double ns = watch.elapsed() * 1e9;
    if (lines.size() != deck.notes)
        throw std::runtime_error("the floor read another number of notes");
    return {{"direct_ns", ns}};
}

enum class DuringSave
{
    UndoLearnt,
    LearntView,
};

// With 100,000 cards learnt in earlier runs, a Learnt, then, as soon as the save it brings on
// has started on the worker, the action: Ctrl+Z of that Learnt on the card screen, or the view
// of all learnt cards on the Dictionaries tab. The timer's lateness counts until its first tick
// after the action's result is in (the card no longer counted learnt, or the view shown) and the
// save has ended.
BenchTable::Counters duringSave(DuringSave action)
{
    OffscreenWindow session(QString::fromLatin1(Dictionary), QStringLiteral("big_100k.txt"));
    TFormVocadrill& window = session.window();
    if (action == DuringSave::LearntView)
        window.findChild<QTabWidget*>(QStringLiteral("TabControl1"))->setCurrentIndex(2);
    OffscreenWindow::idle(SettleMs);
    const StringList& learnt = window.store().LearntSL;
    const qsizetype before = learnt.count();
    window.execute(QStringLiteral("Learnt0"));
    if (learnt.count() != before + 1)
        throw std::runtime_error("the Learnt counted no card");
    const BackgroundSave& save = window.backgroundSave();
    waitFor([&save] { return save.isRunning(); }, "no save started");
    const auto* viewer = window.findChild<ListViewer*>();
    std::function<bool()> done = [&] { return learnt.count() == before && !save.isRunning(); };
    QString name = QStringLiteral("Undo0");
    if (action == DuringSave::LearntView) {
        name = QStringLiteral("Learnt00");
        done = [&] { return viewer->isVisible() && !save.isRunning(); };
    }

    StallMeter meter;
    meter.start();
    QElapsedTimer clock;
    clock.start();
    if (!window.execute(name))
        throw std::runtime_error("the action is disabled");
    waitFor(done, "the result never came");
    const double ns = double(clock.nsecsElapsed());
    nextTick(meter);
    meter.stop();
    BenchTable::Counters counters = stalls("", meter, session);
    counters["done_ns"] = ns;
    return counters;
}

} // namespace

int main(int argc, char** argv)
{
    // The heap as the program sets it.
    mergeFreedBlocksAtOnce();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Each repetition runs the window left alone and both learning runs one after the other, the
    // first in turns, and each operation through the window and directly.
    BenchTable::addInTurns("stall",
                           {leftAlone, [] { return learning("learning_"); },
                            [] { return learning("learnt_", QStringLiteral("big_100k.txt")); }},
                           StallRepetitions);
    const std::pair<const char*, BenchedWork> operations[] = {
        {"sort", BenchedWork::Sort}, {"mix", BenchedWork::Mix}, {"import", BenchedWork::Import}};
    for (const auto& [name, operation] : operations) {
        std::function<BenchTable::Counters()> direct = importDirectly;
        if (operation != BenchedWork::Import)
            direct = [operation] { return directly(operation); };
        BenchTable::addInTurns(name, {[operation] { return throughWindow(operation); }, direct},
                               OperationRepetitions);
    }
    BenchTable::addInTurns("deck", {deckThroughWindow, deckDirectly}, OperationRepetitions);
    BenchTable::addInTurns("undo_learnt", {[] { return duringSave(DuringSave::UndoLearnt); }},
                           OperationRepetitions);
    BenchTable::addInTurns("learnt_view", {[] { return duringSave(DuringSave::LearntView); }},
                           OperationRepetitions);

    const double percentile = 5e6;
    const double longOperation = 100e6;
    const std::string idle = "stall#idle_worst_ns";
    const std::string idleHeld = "stall#idle_held_ns";
    const auto stallRow = [&](const std::string& work, const std::string& benchmark) {
        return BenchTable::Row{.work = work,
                               .figure = benchmark + "#worst_ns",
                               .floor = idle,
                               .atMostNs = longOperation,
                               .figureHeld = benchmark + "#held_ns",
                               .floorHeld = idleHeld};
    };
    const std::vector<BenchTable::Row> rows = {
        {.work = "worst stall of the window, learning a Next every 100 ms with saves, 1M lines, "
                 "against the window left alone",
         .figure = "stall#learning_worst_ns",
         .floor = idle,
         .maxRatio = 1.25,
         .figureHeld = "stall#learning_held_ns",
         .floorHeld = idleHeld},
        {.work = "99th percentile of the stalls, learning as above, against the window left alone",
         .figure = "stall#learning_p99_ns",
         .floor = "stall#idle_p99_ns",
         .atMostNs = percentile},
        {.work = "worst stall of the window, learning as above with 100,000 cards learnt in "
                 "earlier runs, against the window left alone",
         .figure = "stall#learnt_worst_ns",
         .floor = idle,
         .maxRatio = 1.25,
         .figureHeld = "stall#learnt_held_ns",
         .floorHeld = idleHeld},
        {.work = "99th percentile of the stalls, learning as above with 100,000 cards learnt, "
                 "against the window left alone",
         .figure = "stall#learnt_p99_ns",
         .floor = "stall#idle_p99_ns",
         .atMostNs = percentile},
        stallRow("worst stall of the window during Sort of 1M lines, until the replaced lines are "
                 "freed, against the window left alone",
                 "sort"),
        stallRow("worst stall of the window during Mix of 1M lines, until the replaced lines are "
                 "freed, against the window left alone",
                 "mix"),
        stallRow("worst stall of the window during an import of 1M lines, until the replaced "
                 "lines are freed, against the window left alone",
                 "import"),
        stallRow("worst stall of the window during the import of a package of 100,000 notes, from "
                 "the file handed over to the open dictionary, against the window left alone",
                 "deck"),
        stallRow("worst stall of the window for Ctrl+Z of a Learnt during a save of the 1M-line "
                 "dictionary and 100,000 learnt cards, against the window left alone",
                 "undo_learnt"),
        stallRow("worst stall of the window for the view of all learnt cards during a save of "
                 "the 1M-line dictionary and 100,000 learnt cards, against the window left alone",
                 "learnt_view"),
        {.work = "Sort of 1M lines through the window, from the action to the sorted lines, "
                 "against SortLines called directly",
         .figure = "sort#window_ns",
         .floor = "sort#direct_ns",
         .maxRatio = 1.1},
        {.work = "Mix of 1M lines through the window, from the action to the mixed lines, against "
                 "MixLines called directly",
         .figure = "mix#window_ns",
         .floor = "mix#direct_ns",
         .maxRatio = 1.1},
        {.work = "import of 1M lines through the window, from the action to the open copy, "
                 "against its steps called directly",
         .figure = "import#window_ns",
         .floor = "import#direct_ns",
         .maxRatio = 1.1},
        {.work = "import of a package of 100,000 notes through the window, from Return in its "
                 "preview to the open dictionary, against reading its notes from SQLite and "
                 "writing the text",
         .figure = "deck#window_ns",
         .floor = "deck#direct_ns",
         .maxRatio = 1.5},
    };
    return BenchTable::run(argc, argv, rows);
}
