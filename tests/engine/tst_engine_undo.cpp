/*
 * Drives the learning engine through EngineHarness with rows of action codes, then calls Undo0
 * directly and checks the dictionary lines, the learnt lines and LearntNumber. Each test builds
 * its own harness, so no removal history carries over from one test to the next. The
 * two-dictionary tests switch dictionaries with open or LoadMyDict. They check that Undo0 answers
 * OtherDictionary, BroughtBack or NothingToUndo according to where the latest kept removal came
 * from.
 */
#include "engine/CardEdits.h"
#include "EngineHarness.h"

#include <QtTest>

// Taking back removals: Delete, Learnt and the editor's replacement, most recent first, the
// last twenty of each dictionary, each in the dictionary it came from.
class TestEngineUndo : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the collation locale before any test runs, so results do not depend on the system's
    // locale.
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }
    void removalComesBack_data();
    void removalComesBack();
    void replacementComesBack();
    void removalWaitsForItsDictionary();
    void twentyKeptForEachDictionary();
};

namespace {

// Makes count distinct lines: numbered(3) gives "w1 = 1", "w2 = 2", "w3 = 3", and zero or less
// gives an empty list.
QStringList numbered(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral("w%1 = %1").arg(n);
    return lines;
}

} // namespace

void TestEngineUndo::removalComesBack_data()
{
    QTest::addColumn<QStringList>("dictionary");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("learnt");
    QTest::addColumn<int>("learntNumber");
    const QStringList abc{"a = 1", "b = 2", "c = 3"};
    QTest::newRow("delete") << abc << QStringList{"F", "D", "U"} << abc << QStringList{} << 0;
    QTest::newRow("learnt") << abc << QStringList{"F", "L", "U"} << abc << QStringList{} << 0;
    // With no removal to take back, the dictionary stays as it was opened.
    QTest::newRow("nothing removed") << abc << QStringList{"F", "U"} << abc << QStringList{} << 0;
    // Two cards go to the learnt lines and one take-back returns only the later one, so "a = 1"
    // stays learnt and LearntNumber is 1.
    QTest::newRow("most recent first")
        << abc << QStringList{"F", "L", "N", "L", "U"} << QStringList{"b = 2", "c = 3"}
        << QStringList{"a = 1"} << 1;
    QTest::newRow("a deleted card from the middle")
        << abc << QStringList{"F", "N", "D", "U"} << abc << QStringList{} << 0;
    // Twenty-one removals and as many take-backs: only twenty are kept, so the earliest removed
    // card, w1, never returns and the 21st take-back finds nothing.
    QStringList lost = numbered(25);
    lost.removeFirst();
    QTest::newRow("the last twenty")
        << numbered(25) << (QStringList{"F"} + QStringList(21, "D") + QStringList(21, "U")) << lost
        << QStringList{} << 0;
}

void TestEngineUndo::removalComesBack()
{
    QFETCH(QStringList, dictionary);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, learnt);
    QFETCH(int, learntNumber);
    EngineHarness h;
    h.configure("cards=1");
    h.open(dictionary);
    h.actAll(codes);
    QCOMPARE(h.store.MyDictSL.lines(), lines);
    QCOMPARE(h.store.LearntSL.lines(), learnt);
    QCOMPARE(h.store.LearntNumber, learntNumber);
}

void TestEngineUndo::replacementComesBack()
{
    EngineHarness h;
    h.open({"a = 1", "b = 2", "c = 3"});
    h.actAll({"F", "N"});
    // Kept before the replacement, because Undo0 must report this exact line.
    const QString edited = h.engine.CurrentLine();
    QVERIFY(CardEdits::ReplaceCard(h.engine, h.store.MyDictSL, "x = 9"));
    QCOMPARE(h.store.MyDictSL.lines().first(), QString("x = 9"));
    Removal removal;
    // Taking back the replacement drops "x = 9" as well and puts the edited card back where it
    // stood.
    QCOMPARE(h.engine.Undo0(removal), LearningEngine::UndoResult::BroughtBack);
    QCOMPARE(removal.line, edited);
    QCOMPARE(h.store.MyDictSL.lines(), (QStringList{"a = 1", "b = 2", "c = 3"}));
}

// Ctrl+Z in another dictionary names the removal and leaves it; back in its own dictionary the
// latest removal comes first.
void TestEngineUndo::removalWaitsForItsDictionary()
{
    EngineHarness h;
    h.configure("cards=1");
    h.open({"a = 1", "b = 2", "c = 3"}, "First");
    h.actAll({"F", "D", "D"});
    h.open({"x = 9"}, "Second");
    Removal removal;
    // The answer is the same when asked twice: a refused undo uses nothing up.
    for (int twice = 0; twice < 2; ++twice) {
        QCOMPARE(h.engine.Undo0(removal), LearningEngine::UndoResult::OtherDictionary);
        QCOMPARE(removal.line, QString("b = 2"));
        QCOMPARE(removal.dictPath, h.store.paths().DictDir + "/First.txt");
    }
    // Second's lines are untouched by the refused undos.
    QCOMPARE(h.store.MyDictSL.lines(), QStringList{"x = 9"});

    h.store.LoadMyDict("First", false);
    QCOMPARE(h.engine.Undo0(removal), LearningEngine::UndoResult::BroughtBack);
    QCOMPARE(removal.line, QString("b = 2"));
    QCOMPARE(h.engine.Undo0(removal), LearningEngine::UndoResult::BroughtBack);
    QCOMPARE(h.store.MyDictSL.lines(), (QStringList{"a = 1", "b = 2", "c = 3"}));
    // With both removals brought back, nothing is left to undo for First.
    QCOMPARE(h.engine.Undo0(removal), LearningEngine::UndoResult::NothingToUndo);
}

// Many removals in one dictionary push out none of another's.
void TestEngineUndo::twentyKeptForEachDictionary()
{
    EngineHarness h;
    h.configure("cards=1");
    h.open({"a = 1", "b = 2"}, "First");
    h.actAll({"F", "D"});
    h.open(numbered(25), "Second");
    h.actAll(QStringList{"F"} + QStringList(21, "D"));
    Removal removal;
    // Second's twenty kept removals come back one by one; its earliest was dropped, so the next
    // undo meets First's removal.
    for (int n = 0; n < Removals::Kept; ++n)
        QCOMPARE(h.engine.Undo0(removal), LearningEngine::UndoResult::BroughtBack);
    QCOMPARE(h.engine.Undo0(removal), LearningEngine::UndoResult::OtherDictionary);

    h.store.LoadMyDict("First", false);
    QCOMPARE(h.engine.Undo0(removal), LearningEngine::UndoResult::BroughtBack);
    QCOMPARE(h.store.MyDictSL.lines(), (QStringList{"a = 1", "b = 2"}));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestEngineUndo)
#include "tst_engine_undo.moc"
