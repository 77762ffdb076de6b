#include "BoxWatcher.h"
#include "cards/Collation.h"
#include "cards/LearningHistory.h"
#include "cards/ProgressSummary.h"
#include "cards/TextFile.h"
#include "progress/ProgressView.h"
#include "shell/InterfaceLanguage.h"
#include "WindowFixture.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

using namespace Qt::StringLiterals;

// The progress view over the window: opened from the Dictionaries tab, filled from the history
// file, in both interface languages, and closed by Back or Escape; a history file that does not
// read whole.
class TestProgressView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }
    void opensFromTheDictionariesTab_data();
    void opensFromTheDictionariesTab();
    void closesByBackAndEscape();
    void learningReachesTheHistoryFile();
    void everyDayHasItsBar();
    void tipsTellEachDay_data();
    void tipsTellEachDay();
    void unreadableHistoryIsKeptAsideAndTold();
    void showsTheReviewForecast_data();
    void showsTheReviewForecast();
};

namespace {

const QByteArray bom("\xEF\xBB\xBF");

// A history of yesterday and today, learnt from B.txt and from another dictionary.
TFormVocadrill& startWithHistory(WindowFixture& fixture)
{
    const QDate today = QDate::currentDate();
    QDir().mkpath(fixture.path("Data"));
    TextFile::writeLines(fixture.path("Data/History.txt"),
                         {today.addDays(-1).toString(Qt::ISODate) + "\tB.txt\t20\t4\t9",
                          today.toString(Qt::ISODate) + "\tB.txt\t10\t2\t5",
                          today.toString(Qt::ISODate) + "\tA.txt\t10\t3\t5"});
    fixture.putDictionary("A.txt", bom + "a = 1\r\n");
    return fixture.startWith("B.txt", WindowTest::animals);
}

QWidget* openProgress(TFormVocadrill& window)
{
    WindowTest::openTab(window, 2);
    auto* button = WindowTest::child<QPushButton>(window, "btProgress");
    WindowTest::clickAt(window, WindowTest::centreOf(window, *button));
    auto* view = WindowTest::child<QWidget>(window, "recProgress");
    [&] { QTRY_VERIFY(view->isVisible()); }();
    return view;
}

QString labelText(QWidget& window, const char* name)
{
    return WindowTest::child<QLabel>(window, name)->text();
}

} // namespace

void TestProgressView::opensFromTheDictionariesTab_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English")
        << InterfaceLanguage::English
        << QStringList{u"Progress"_s,
                       u"Progress"_s,
                       u"Cards learnt per day, last 30 days"_s,
                       u"All dictionaries"_s,
                       u"Days learnt in a row: 2"_s,
                       u"Last 30 days, all dictionaries: 40 cards shown, 9 learnt, 19 min"_s,
                       u"B, last 30 days: 30 cards shown, 6 learnt, 14 min; 3 cards in the "
                       u"dictionary"_s,
                       u"Back"_s};
    QTest::newRow("Russian")
        << InterfaceLanguage::Russian
        << QStringList{u"Прогресс"_s,
                       u"Прогресс"_s,
                       u"Карточек выучено за день, последние 30 дн."_s,
                       u"Все словари"_s,
                       u"Дней занятий подряд: 2"_s,
                       u"Последние 30 дн., все словари: показано карточек 40, выучено 9, минут 19"_s,
                       u"B, последние 30 дн.: показано карточек 30, выучено 6, минут 14; карточек "
                       u"в словаре: 3"_s,
                       u"Назад"_s};
}

void TestProgressView::opensFromTheDictionariesTab()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    WindowFixture fixture;
    TFormVocadrill& window = startWithHistory(fixture);
    QVERIFY(window.language().select(language));
    QWidget* view = openProgress(window);

    QChart* chart = qobject_cast<ProgressView*>(view)->chart();
    auto* series = qobject_cast<QBarSeries*>(chart->series().value(0));
    QVERIFY(series);
    QCOMPARE(series->barSets().size(), 2);
    const QBarSet* all = series->barSets()[0];
    const QBarSet* open = series->barSets()[1];
    QCOMPARE(all->count(), 30);
    QCOMPARE(all->at(29), 5.0);
    QCOMPARE(all->at(28), 4.0);
    QCOMPARE(open->at(29), 2.0);
    QCOMPARE(open->label(), u"B"_s);

    QCOMPARE(
        (QStringList{WindowTest::child<QPushButton>(window, "btProgress")->text(),
                     labelText(window, "lbProgressTitle"), chart->title(), all->label(),
                     labelText(window, "lbDaysInARow"), labelText(window, "lbProgressTotals"),
                     labelText(window, "lbDictionaryLearnt"),
                     WindowTest::child<QPushButton>(window, "btProgressBack")->text()}),
        texts);
    // Today's label names its month in the interface language.
    const QLocale locale(language == InterfaceLanguage::Russian ? QLocale::Russian
                                                                : QLocale::English);
    auto* days = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    QVERIFY(days);
    QCOMPARE(days->categories().last(), locale.toString(QDate::currentDate(), u"d MMM"_s));

    // The view covers the window, whatever its size.
    auto* main = WindowTest::child<QWidget>(window, "recMain");
    window.resize(window.size() + QSize(150, 100));
    QTRY_COMPARE(view->size(), main->size());
}

void TestProgressView::closesByBackAndEscape()
{
    WindowFixture fixture;
    TFormVocadrill& window = startWithHistory(fixture);
    QWidget* view = openProgress(window);
    auto* back = WindowTest::child<QPushButton>(window, "btProgressBack");
    WindowTest::clickAt(window, WindowTest::centreOf(window, *back));
    QTRY_VERIFY(!view->isVisible());

    view = openProgress(window);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    // The next step back leaves the tab, as it would without the view.
    QVERIFY(WindowTest::child<QTabWidget>(window, "TabControl1")->currentIndex() == 2);
}

void TestProgressView::learningReachesTheHistoryFile()
{
    WindowFixture fixture;
    TFormVocadrill& window = startWithHistory(fixture);
    QVERIFY(window.language().select(InterfaceLanguage::English));
    window.engine().Next0();
    window.engine().Learnt0();
    QVERIFY(window.SaveAll0());
    const LearningHistory history = readHistoryFile(fixture.path("Data/History.txt")).history;
    const QDate today = QDate::currentDate();
    QCOMPARE(history.counts(today, "B.txt"), (LearningHistory::Counts{12, 3, 300}));
    QCOMPARE(history.counts(today, "A.txt"), (LearningHistory::Counts{10, 3, 300}));
    QCOMPARE(history.counts(today.addDays(-1), "B.txt"), (LearningHistory::Counts{20, 4, 540}));

    // Counted from the history: the learnt count of the status line says 1.
    QWidget* view = openProgress(window);
    QCOMPARE(labelText(*view, "lbDictionaryLearnt"),
             u"B, last 30 days: 32 cards shown, 7 learnt, 14 min; 2 cards in the dictionary"_s);
}

namespace {

// The view alone, over a history of a learner who learnt every day from the 1st of February on,
// on a day in March: the 30 days hold the day numbers 8 to 28 twice.
ProgressView& marchView(QWidget& window)
{
    LearningHistory history;
    for (QDate day(2027, 2, 1); day <= QDate(2027, 3, 10); day = day.addDays(1))
        history.add(day, u"B.txt"_s, {.shown = 10 + day.day(), .learnt = 1 + day.day() % 4,
                                      .seconds = 60 * day.day()});
    auto* view = new ProgressView(&window);
    view->setLocale(QLocale(QLocale::English));
    view->showProgress(summarise(history, u"B.txt"_s, QDate(2027, 3, 10)), u"B"_s, 3);
    view->resize(800, 500);
    window.resize(view->size());
    window.show();
    view->show();
    return *view;
}

// Where the pointer rests on a day: the middle of its bar of a set (0 or 1), or its point of the
// cards shown (2), in the coordinates of the chart's viewport.
QPoint pointOf(ProgressView& view, int day, int which)
{
    QChart* chart = view.chart();
    QAbstractSeries* bars = chart->series().first();
    QPointF position;
    if (which == 2) {
        auto* shown = qobject_cast<QLineSeries*>(chart->series().last());
        position = chart->mapToPosition(shown->at(day), shown);
    } else {
        // Two sets share most of a day's width, the first on the left.
        const qreal x = day + (which == 0 ? -0.2 : 0.2);
        const qreal value = qobject_cast<QBarSeries*>(bars)->barSets()[which]->at(day);
        position = chart->mapToPosition(QPointF(x, value / 2), bars);
    }
    return view.chartView()->mapFromScene(chart->mapToScene(position));
}

} // namespace

// Each of the 30 days has a label of its own and a bar inside the plot, today's included.
void TestProgressView::everyDayHasItsBar()
{
    QWidget window;
    ProgressView& view = marchView(window);
    auto* days = qobject_cast<QBarCategoryAxis*>(view.chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(days);
    const QStringList labels = days->categories();
    QCOMPARE(labels.size(), 30);
    QCOMPARE(labels.first(), u"9 Feb"_s);
    QCOMPARE(labels.last(), u"10 Mar"_s);
    const QRectF plot = view.chart()->plotArea();
    for (int day = 0; day < 30; ++day)
        for (int set = 0; set < 2; ++set)
            QVERIFY2(view.chartView()->mapToScene(pointOf(view, day, set)).x() < plot.right() &&
                         view.chartView()->mapToScene(pointOf(view, day, set)).x() > plot.left(),
                     qPrintable(labels.value(day)));
}

// The pointer resting on a bar or a point tells that day's cards shown, cards learnt and minutes.
void TestProgressView::tipsTellEachDay_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("tip");
    const QString day = u"Wednesday, March 10, 2027 — "_s;
    QTest::newRow("bar of all dictionaries")
        << 0 << day + u"All dictionaries: 20 cards shown, 3 learnt, 10 min"_s;
    QTest::newRow("bar of the open dictionary") << 1 << day + u"B: 20 cards shown, 3 learnt, 10 min"_s;
    QTest::newRow("point of the cards shown")
        << 2 << day + u"All dictionaries: 20 cards shown, 3 learnt, 10 min"_s;
}

void TestProgressView::tipsTellEachDay()
{
    QFETCH(int, which);
    QWidget window;
    ProgressView& view = marchView(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint today = view.chartView()->mapTo(&window, pointOf(view, 29, which));
    QWidget* under = window.childAt(today);
    QCOMPARE(under, view.chartView()->viewport());
    QTest::mouseMove(under, under->mapFrom(&window, today));
    QTRY_VERIFY(QToolTip::isVisible());
    QTEST(QToolTip::text(), "tip");
    QToolTip::hideText();
}

// A history file that is another kind of file: the learner is told where it is kept, and the
// save writes a new one beside it.
void TestProgressView::unreadableHistoryIsKeptAsideAndTold()
{
    WindowFixture fixture;
    QDir().mkpath(fixture.path("Data"));
    const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR");
    {
        QFile file(fixture.path("Data/History.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(picture);
    }
    BoxWatcher boxes;
    TFormVocadrill& window = fixture.startWith("B.txt", WindowTest::animals);
    QTRY_COMPARE(boxes.texts.size(), 1);
    const QStringList kept =
        QDir(fixture.path("Data")).entryList({u"History unreadable *.txt"_s}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(fixture.read("Data/" + kept.first()), picture);
    QVERIFY(boxes.texts.first().contains(u"Data/History.txt"_s));
    QVERIFY(boxes.texts.first().contains(u"Data/"_s + kept.first()));

    window.engine().Next0();
    QVERIFY(window.SaveAll0());
    QCOMPARE(readHistoryFile(fixture.path("Data/History.txt")).history.counts(
                 QDate::currentDate(), u"B.txt"_s).shown,
             1);
    QCOMPARE(fixture.read("Data/" + kept.first()), picture);
}

void TestProgressView::showsTheReviewForecast_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English") << InterfaceLanguage::English
                             << QStringList{"Reviews due, next 30 days", "10 Mar",
                                            "Reviews remembered: 50% (1 of 2)"};
    QTest::newRow("Russian") << InterfaceLanguage::Russian
                             << QStringList{"Повторения на ближайшие 30 дней", "10 мар.",
                                            "Вспомнено при повторении: 50% (1 из 2)"};
}

// Beside the bars, the cards due on each of the next 30 days from the review day of the clock:
// overdue cards on the first, a forgotten card waiting for the drill on none; and the share of
// reviews remembered. Without a schedule there is no forecast.
void TestProgressView::showsTheReviewForecast()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    {
        WindowFixture fixture;
        TFormVocadrill& window = fixture.startWith("B.txt", WindowTest::animals);
        openProgress(window);
        QVERIFY(WindowTest::child<QWidget>(window, "chReviewForecast")->isHidden());
        QVERIFY(WindowTest::child<QWidget>(window, "lbRetention")->isHidden());
    }
    WindowFixture fixture;
    fixture.now = QDateTime(QDate(2026, 3, 10), QTime(12, 0));
    QDir().mkpath(fixture.path("Data"));
    TextFile::writeLines(fixture.path("Data/ReviewSchedule.txt"),
                         {"B.txt\tcat = кошка\t2026-03-10:L",
                          "B.txt\tdog = собака\t2026-03-01:L 2026-03-04:3",
                          "A.txt\ta = 1\t2026-03-01:L 2026-03-04:1",
                          "A.txt\tb = 2\t2026-02-01:L"});
    TFormVocadrill& window = fixture.startWith("B.txt", WindowTest::animals);
    QVERIFY(window.language().select(language));
    auto* view = qobject_cast<ProgressView*>(openProgress(window));
    QVERIFY(WindowTest::child<QWidget>(window, "chReviewForecast")->isVisible());
    auto* series = qobject_cast<QBarSeries*>(view->forecast()->series().value(0));
    QVERIFY(series);
    const QBarSet* due = series->barSets().value(0);
    QCOMPARE(due->count(), 30);
    QList<qreal> expected(30, 0);
    expected[0] = 1;
    expected[3] = 1;
    expected[8] = 1;
    QList<qreal> shown;
    for (int i = 0; i < due->count(); ++i)
        shown.append(due->at(i));
    QCOMPARE(shown, expected);
    auto* days = qobject_cast<QBarCategoryAxis*>(view->forecast()->axes(Qt::Horizontal).value(0));
    QVERIFY(days);
    QCOMPARE((QStringList{view->forecast()->title(), days->categories().first(),
                          labelText(window, "lbRetention")}),
             texts);
}

QTEST_MAIN(TestProgressView)
#include "tst_progressview.moc"
