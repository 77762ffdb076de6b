/*
 * Drives the card screen of the main window with taps, right clicks, wheel turns, gesture calls
 * and keys, and checks what each input does to the dictionary, the learnt lines, the counters, the
 * stored view sizes and the labels' geometry. Each test builds its own WindowFixture over a
 * temporary program folder, so no dictionary or setting carries over between tests.
 * CardScreenDriver performs gestures and taps and ends their guard timers, and WindowTest's
 * helpers deliver clicks and wheel turns where window hit-testing sends them. Card actions are
 * held back by timers after a zoom step or another card action, so tests end those timers before
 * an input that must count.
 */
#include "BoxWatcher.h"
#include "cards/Collation.h"
#include "cards/DictionaryStore.h"
#include "cardscreen/CardScreen.h"
#include "CardScreenDriver.h"
#include "engine/LearningEngine.h"
#include "settings/SettingsRecord.h"
#include "shell/InterfaceLanguage.h"
#include "shell/MessagePanel.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <tuple>

using namespace Qt::StringLiterals;

using WindowTest::animalLines;
using WindowTest::animals;
using WindowTest::child;

namespace {

using WindowTest::state;

// A wheel turn over the card screen, as it reaches the window when no control takes it.
void wheel(QWidget& window, int angle, Qt::KeyboardModifiers modifiers = {})
{
    // The point lies over the card screen in window coordinates; the event goes straight to the
    // window rather than to the widget found there, which stands for a turn that no child control
    // took.
    const QPointF at(450, 300);
    QWheelEvent event(at, window.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    // sendEvent delivers synchronously, so the effect of the turn can be checked on the very next
    // line.
    QCoreApplication::sendEvent(&window, &event);
}

// Zooming changes the question label's font pixel size, so comparing this before and after a wheel
// turn shows whether a zoom step was taken.
int questionPixels(QWidget& window)
{
    return child<QLabel>(window, "TextQuestion")->font().pixelSize();
}

// A question of 430 characters, its answer and its transcription.
const QString longQuestion =
    u"When the long evening light falls across the quiet harbour, the old fishermen gather "
    u"their nets, count the catch of the day and tell the younger sailors about the storms "
    u"that nearly sank their boats, about the friends who never came back, and about the "
    u"strange lights they once saw far out at sea on a calm and moonless winter night, long "
    u"before anyone in the village had heard of radios, engines or weather forecasts of "
    u"any kind."_s;
// The answer is shorter than the question, so at a given window size the two halves need different
// amounts of shrinking.
const QString longAnswer =
    u"Когда длинный вечерний свет ложится на тихую гавань, старые рыбаки собирают сети, "
    u"считают дневной улов и рассказывают молодым морякам о штормах, которые едва не "
    u"потопили их лодки, о друзьях, которые так и не вернулись, и о странных огнях в море."_s;
// The bracketed transcription sits between the question and " = " in a card line, as in "cat [kæt]
// = кошка", and is shown in the answer half.
const QString longPhonetic = u"[wen ðə lɒŋ ˈiːvnɪŋ laɪt fɔːlz əˈkrɒs ðə ˈkwaɪət ˈhɑːbə]"_s;

// Where a label draws its text: the whole of it, wrapped and aligned as the label does, in the
// coordinates of the half that the label lies in.
QRect drawnIn(const QLabel& label, const QWidget& half)
{
    // Word wrap and the label's alignment lay the text out as the label does, so the rectangle can
    // be taller than contentsRect when the text overflows it.
    const QRect lines = label.fontMetrics().boundingRect(
        label.contentsRect(), Qt::TextWordWrap | int(label.alignment()), label.text());
    // Only the corner is mapped and the size is kept, so the result can be compared with the
    // visible part of the label in the same half's coordinates.
    return {label.mapTo(&half, lines.topLeft()), lines.size()};
}

} // namespace

// Each test starts with a fresh fixture and window.
class TestCardScreenWindow : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the collation locale to English once for the whole run, before any window is built.
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }

    void checkAndChevronDownDeleteEqualLinesOneAtATime();
    void rightButtonThrowsTheCardOutAsLearnt();
    void cardLearntOnTheRevealTickCountsOnce_data();
    void cardLearntOnTheRevealTickCountsOnce();
    void tapsInTheMiddleSwitchFullScreen();
    void zoomHoldsBackTheCardActions_data();
    void zoomHoldsBackTheCardActions();
    void tapJustAfterACardActionIsIgnored_data();
    void tapJustAfterACardActionIsIgnored();
    void pinchStoresTheSizesInTheCurrentView();
    void wheelOnlyOnTheUncoveredCardScreen();
    void escapeInAutomaticModeStopsItAndGoesBack();
    void zoomStopsWhereTheTextsStayReadable();
    void emptyingTheDictionaryInFullScreenSaysSoOnce();
    void emptyDictionarySaysSoOnce();
    void emptyScreenGuidesToTheFirstCard();
    void cardTextsFitTheirHalves_data();
    void cardTextsFitTheirHalves();
};

// The dictionary holds the same line twice; each delete gesture must remove one copy only.
void TestCardScreenWindow::checkAndChevronDownDeleteEqualLinesOneAtATime()
{
    WindowFixture fixture;
    TFormVocadrill& window =
        fixture.startWith("Twice.txt", "\xEF\xBB\xBF"
                                       "cat = кошка\r\ncat = кошка\r\ndog = собака\r\n");
    CardScreenDriver screen(window);
    // Brings the first card, the first of the equal lines, onto the screen.
    window.engine().MyNext(true);
    screen.check();
    // The check gesture must not also leave a tap waiting to fire on its own.
    QVERIFY(!screen.input().tapPending());
    QCOMPARE(window.store().MyDictSL.lines(), (QStringList{u"cat = кошка"_s, u"dog = собака"_s}));

    // The delete starts the guard that ignores input just after a card action, so it is ended
    // before the next gesture.
    screen.timersExpire();
    window.engine().MyNext(true);
    screen.chevronDown();
    QCOMPARE(window.store().MyDictSL.lines(), QStringList{u"dog = собака"_s});
    // A deleted card is gone from the dictionary without being counted learnt.
    QVERIFY(window.store().LearntSL.lines().isEmpty());
}

void TestCardScreenWindow::rightButtonThrowsTheCardOutAsLearnt()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    CardScreenDriver screen(window);
    window.engine().MyNext(true);
    // A press alone, with no release, is enough: the first card goes to the learnt lines and the
    // other lines keep their order.
    QTest::mousePress(&screen.layer(), Qt::RightButton, {}, QPoint(300, 200));
    QCOMPARE(window.store().LearntSL.lines(), QStringList{u"cat = кошка"_s});
    QCOMPARE(window.store().MyDictSL.lines(), animalLines.mid(1));
}

void TestCardScreenWindow::cardLearntOnTheRevealTickCountsOnce_data()
{
    // Which input sends Learnt on the card that automatic mode has just counted.
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("right click") << false;
    QTest::newRow("Enter twice: the first stops the mode") << true;
}

// In automatic mode, with each card asked once on its answer side, the tick that reveals the
// question counts the card learnt and moves it to the end; the learner's Learnt on the card
// still on screen then counts it no more and leaves its line.
void TestCardScreenWindow::cardLearntOnTheRevealTickCountsOnce()
{
    QFETCH(bool, byKeys);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    // One showing of the answer side and none of the question side, so each card is asked once, on
    // its answer side.
    child<QComboBox>(window, "pbTimesForAnswers")->setCurrentText(u"1"_s);
    child<QComboBox>(window, "pbTimesForQuestions")->setCurrentText(u"0"_s);
    auto* lamp = child<QWidget>(window, "CircleAuto1");
    // A click on the lamp starts automatic mode, as the check on the next line confirms.
    WindowTest::clickAt(window, WindowTest::centreOf(window, *lamp));
    QVERIFY(window.engine().isAutomatic());
    const QString card = window.engine().CurrentLine();
    // Waits up to 10 seconds for the tick that reveals the question and counts the card learnt.
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(window, "TextLearnt")->text(), u"1"_s, 10000);
    // The counted card is still on screen when the learner acts on it.
    QCOMPARE(window.engine().CurrentLine(), card);
    QVERIFY(!window.engine().view().TextQuestion.isEmpty());

    // The first Return only stops automatic mode; the second one runs Learnt.
    if (byKeys) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!window.engine().isAutomatic());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        WindowTest::clickAt(window,
                            WindowTest::centreOf(window, *child<QWidget>(window, "recGestures")),
                            Qt::RightButton);
    }
    // Learnt moves on to another card, yet neither counter rises a second time.
    QVERIFY(window.engine().CurrentLine() != card);
    QCOMPARE(child<QLabel>(window, "TextLearnt")->text(), u"1"_s);
    QCOMPARE(child<QLabel>(window, "TextLearntToday")->text(), u"1"_s);
    QCOMPARE(window.store().LearntSL.lines(), QStringList{card});
    // The tick moved the card to the end and Learnt leaves that line alone: with "cat = кошка"
    // counted, the dictionary reads dog, bird, cat.
    QStringList moved = animalLines;
    moved.removeOne(card);
    QCOMPARE(window.store().MyDictSL.lines(), moved << card);
}

void TestCardScreenWindow::tapsInTheMiddleSwitchFullScreen()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    CardScreenDriver screen(window);
    screen.tap({0.5, 0.5});
    QVERIFY(window.isFullScreen0());
    // In full-screen mode the gesture layer starts at the top of its parent.
    QCOMPARE(screen.layer().y(), 0);
    screen.tap({0.5, 0.5});
    QVERIFY(!window.isFullScreen0());
}

void TestCardScreenWindow::zoomHoldsBackTheCardActions_data()
{
    // Each row names a gesture or a tap zone: the Learnt zone is low in the middle, the Side
    // learnt zone high in the middle.
    QTest::addColumn<QString>("act");
    QTest::newRow("chevron up: Edit") << "chevron up";
    QTest::newRow("check: Delete") << "check";
    QTest::newRow("chevron down: Delete") << "chevron down";
    QTest::newRow("right then down: New") << "right down";
    QTest::newRow("tap: Learnt") << "Learnt zone";
    QTest::newRow("tap: Side learnt") << "Side learnt zone";
}

// For 2 seconds after the last zoom step a gesture or a tap neither edits, adds nor removes a
// card; after them it does.
void TestCardScreenWindow::zoomHoldsBackTheCardActions()
{
    QFETCH(QString, act);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    CardScreenDriver screen(window);
    window.engine().MyNext(true);
    const auto perform = [&] {
        if (act == u"chevron up")
            screen.chevronUp();
        else if (act == u"check")
            screen.check();
        else if (act == u"chevron down")
            screen.chevronDown();
        else if (act == u"right down")
            screen.rightDown();
        else if (act == u"Learnt zone")
            screen.tap({0.5, 0.9});
        else
            screen.tap({0.5, 0.1});
    };

    // One zoom step starts tmWaitAfterZoom; tmGesture is stopped so that only the zoom guard can
    // hold the action back.
    screen.input().recGesturesGesture(100);
    screen.input().tmGesture().stop();
    QVERIFY(screen.input().tmWaitAfterZoom().isActive());
    // state covers the dictionary, the learnt lines, the card and its counters, and the editor, so
    // any card action shows up in it.
    const QString before = state(window);
    perform();
    QCOMPARE(state(window), before);

    // Once both guard timers are over, the same input must change the state.
    screen.timersExpire();
    perform();
    QVERIFY(state(window) != before);
}

void TestCardScreenWindow::tapJustAfterACardActionIsIgnored_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Learnt") << "Learnt0";
    QTest::newRow("Side learnt") << "SideLearnt0";
    QTest::newRow("Delete") << "Delete0";
}

void TestCardScreenWindow::tapJustAfterACardActionIsIgnored()
{
    QFETCH(QString, action);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    CardScreenDriver screen(window);
    window.engine().MyNext(true);
    // execute runs the named action and reports whether it was found and run.
    QVERIFY(window.execute(action));
    const QString after = state(window);
    // A tap in the upper-left corner, which would change the state once the guards are over, as
    // the second tap shows.
    screen.tap({0.1, 0.1});
    QCOMPARE(state(window), after);

    screen.timersExpire();
    screen.tap({0.1, 0.1});
    QVERIFY(state(window) != after);
}

void TestCardScreenWindow::pinchStoresTheSizesInTheCurrentView()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    CardScreenDriver screen(window);
    const TView before = window.dataRecord().Views[0];
    // A gesture value 50 above the last one grows each stored size of the current view by
    // PinchGrow.
    screen.input().recGesturesGesture(screen.input().LastIventInfo() + 50);
    const TView& after = window.dataRecord().Views[0];
    // The stored sizes are floats, so the expected product is narrowed the same way before
    // comparing.
    QCOMPARE(after.QSize, float(before.QSize * CardScreenInput::PinchGrow));
    QCOMPARE(after.ASize, float(before.ASize * CardScreenInput::PinchGrow));
    QCOMPARE(after.PSize, float(before.PSize * CardScreenInput::PinchGrow));
    // The other view keeps its default sizes.
    QCOMPARE(window.dataRecord().Views[1], defaultDataRecord().Views[1]);
}

void TestCardScreenWindow::wheelOnlyOnTheUncoveredCardScreen()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    // A plain wheel turn brings a card.
    wheel(window, -120);
    QVERIFY(!window.engine().CurrentLine().isEmpty());
    const int pixels = questionPixels(window);
    // With Ctrl, a downward turn of -120 grows the texts.
    wheel(window, -120, Qt::ControlModifier);
    QVERIFY(questionPixels(window) > pixels);

    // New opens the editor over the card screen; wheel turns there must neither move cards nor
    // shrink the texts.
    QVERIFY(window.execute("New0"));
    QString before = state(window);
    wheel(window, -120);
    wheel(window, 120, Qt::ControlModifier);
    QCOMPARE(state(window), before);
    QVERIFY(questionPixels(window) > pixels);
    window.GoBack();

    // On another tab the card screen is covered, so a wheel turn changes nothing.
    child<QTabWidget>(window, "TabControl1")->setCurrentIndex(1);
    before = state(window);
    wheel(window, -120);
    QCOMPARE(state(window), before);
}

void TestCardScreenWindow::escapeInAutomaticModeStopsItAndGoesBack()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    auto* automatic = child<QCheckBox>(window, "cbAuto");
    automatic->setChecked(true);
    QVERIFY(window.engine().isAutomatic());
    // A single Escape stops automatic mode, unchecks its box and shows the recAdvertisement panel.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.engine().isAutomatic());
    QVERIFY(!automatic->isChecked());
    QVERIFY(child<QWidget>(window, "recAdvertisement")->isVisible());
}

// Ctrl + wheel over the card screen shrinks the texts no further than a readable size and
// grows them no further than their halves hold.
void TestCardScreenWindow::zoomStopsWhereTheTextsStayReadable()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", animals);
    // A tap in an upper corner brings the first card, so every label has text to measure.
    WindowTest::tapAt(window, {0.1, 0.2});
    auto* question = child<QLabel>(window, "TextQuestion");
    const QPoint over = WindowTest::centreOf(window, *question);
    const QList<QLabel*> texts{question, child<QLabel>(window, "TextAnswer"),
                               child<QLabel>(window, "TextPhonetic")};

    // A hundred upward notches go far past any limit; every label must stop at SmallestTextPixels
    // or above.
    for (int notch = 0; notch < 100; ++notch)
        WindowTest::wheelAt(window, over, 120, Qt::ControlModifier);
    for (QLabel* text : texts)
        QVERIFY2(text->font().pixelSize() >= CardScreen::SmallestTextPixels,
                 qPrintable(text->objectName()));
    // The question still shrank well below its starting size, so the limit above was really
    // reached.
    QVERIFY(question->font().pixelSize() < 20);

    // Two hundred downward notches grow the texts until their halves would no longer hold them.
    for (int notch = 0; notch < 200; ++notch)
        WindowTest::wheelAt(window, over, -120, Qt::ControlModifier);
    const auto lineHeight = [](QLabel* text) { return text->fontMetrics().height(); };
    // Above 100 pixels, yet one question line still fits its half, and one answer line plus one
    // transcription line fit theirs.
    QVERIFY(question->font().pixelSize() > 100);
    QVERIFY(lineHeight(question) <= child<QWidget>(window, "recQuestion")->height());
    QVERIFY(lineHeight(texts[1]) + lineHeight(texts[2]) <=
            child<QWidget>(window, "recAnswer")->height());
}

// The last card learnt in full-screen mode: "No words in dictionary" is drawn over full-screen
// mode, and nothing else is said; the learner stays where the cards were.
void TestCardScreenWindow::emptyingTheDictionaryInFullScreenSaysSoOnce()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Two.txt", "\xEF\xBB\xBF"
                                                          "cat = кошка\r\ndog = собака\r\n");
    BoxWatcher boxes;
    // A tap in the middle enters full-screen mode before the cards run out.
    WindowTest::tapAt(window, {0.5, 0.5});
    QVERIFY(window.isFullScreen0());
    for (int card = 0; card < 2; ++card) {
        // Each tap follows a card action or a zoom, so the guards are ended first or the tap would
        // be ignored.
        WindowTest::guardsExpire(window);
        // The upper-left tap brings the next card and the low middle tap counts it learnt; two
        // rounds empty both cards.
        WindowTest::tapAt(window, {0.1, 0.2});
        WindowTest::guardsExpire(window);
        WindowTest::tapAt(window, {0.5, 0.9});
    }
    auto* message = child<MessagePanel>(window, "recMessage");
    // The message may be shown after a delay, so the comparison is retried.
    QTRY_COMPARE(message->text(), window.messageText("msNoWordsInDictionary"));
    QCOMPARE(window.store().MyDictSL.count(), 0);
    QCOMPARE(window.store().LearntSL.count(), 2);
    // No message box appeared while the dictionary emptied.
    QCOMPARE(boxes.texts, QStringList{});
    QVERIFY(window.isFullScreen0());
    QCOMPARE(child<QTabWidget>(window, "TabControl1")->currentWidget()->objectName(), u"tbPlay"_s);
    // The message is drawn over everything: its box's outline is on the picture.
    auto* box = child<QWidget>(window, "recMessageBox");
    QVERIFY(box->isVisible());
    const QImage shot = window.grab().toImage();
    // The outline colour at the box's corner is in the window's own picture, so nothing covers the
    // message.
    QCOMPARE(shot.pixelColor(box->mapTo(&window, QPoint(1, 1))), QColor(0x3c, 0x4a, 0x63));
}

// An open dictionary without cards: the card screen says that it has none, and a tap says
// "No words in dictionary" and nothing more: no box asks for a dictionary, no tab changes.
void TestCardScreenWindow::emptyDictionarySaysSoOnce()
{
    WindowFixture fixture;
    // A line without " = " is not a card, so the open dictionary has none.
    TFormVocadrill& window = fixture.startWith("Empty.txt", "a note, not a card\r\n");
    auto* guide = child<QLabel>(window, "lbGuide");
    QVERIFY(guide->isVisible());
    // The interface starts in Russian, so the guide is compared in Russian.
    QCOMPARE(guide->text(), u"В этом словаре нет карточек. Добавьте карточку кнопкой «Новое слово» "
                            u"на панели «...» или выберите другой словарь на вкладке «Словари»."_s);

    BoxWatcher boxes;
    // A tap that would bring a card gets the message instead.
    WindowTest::tapAt(window, {0.1, 0.2});
    auto* message = child<MessagePanel>(window, "recMessage");
    QTRY_COMPARE(message->text(), window.messageText("msNoWordsInDictionary"));
    QVERIFY(message->isVisible());
    QCOMPARE(boxes.texts, QStringList{});
    QCOMPARE(child<QTabWidget>(window, "TabControl1")->currentWidget()->objectName(), u"tbPlay"_s);
    QVERIFY(guide->isVisible());
}

// The empty card screen says what to do: choose a dictionary, then tap an upper corner; the
// guidance goes with the first card.
void TestCardScreenWindow::emptyScreenGuidesToTheFirstCard()
{
    WindowFixture empty;
    TFormVocadrill& first = empty.start();
    auto* guide = child<QLabel>(first, "lbGuide");
    QVERIFY(guide->isVisible());
    QCOMPARE(guide->text(), u"Выберите словарь на вкладке «Словари», затем коснитесь верхнего угла "
                            u"этого экрана, чтобы увидеть первую карточку."_s);
    // The first window is destroyed before the second fixture builds its own.
    empty.stop();

    WindowFixture fixture;
    // A dictionary without the byte order mark still opens with its two cards.
    TFormVocadrill& window = fixture.startWith("Two.txt", "cat = кошка\r\ndog = собака\r\n");
    guide = child<QLabel>(window, "lbGuide");
    QCOMPARE(guide->text(),
             u"Коснитесь верхнего угла этого экрана, чтобы увидеть первую карточку."_s);
    QVERIFY(guide->isVisible());
    // The guide is translated when the language changes while it is shown.
    QVERIFY(window.language().select(InterfaceLanguage::English));
    QCOMPARE(guide->text(), u"Tap an upper corner of this screen for the first card."_s);
    WindowTest::tapAt(window, {0.1, 0.2});
    // The first card replaces the guide.
    QVERIFY(!window.engine().display().nothingShown());
    QVERIFY(!guide->isVisible());
}

void TestCardScreenWindow::cardTextsFitTheirHalves_data()
{
    // The window size, the card line, the labels expected drawn below their view size, and the
    // labels expected to scroll.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("smaller");
    QTest::addColumn<QStringList>("scrolled");

    const QString longLine = longQuestion + u' ' + longPhonetic + u" = "_s + longAnswer;
    const QStringList both{u"TextQuestion"_s, u"TextAnswer"_s};
    // A short card fits at the stored sizes; the long card shrinks both texts at 911x613 and
    // 640x480 but fits unchanged at 1600x1000.
    QTest::newRow("short card, 911x613")
        << QSize(911, 613) << u"cat [kæt] = кошка"_s << QStringList() << QStringList();
    QTest::newRow("long card, 911x613") << QSize(911, 613) << longLine << both << QStringList();
    QTest::newRow("long card, 640x480") << QSize(640, 480) << longLine << both << QStringList();
    QTest::newRow("long card, 1600x1000")
        << QSize(1600, 1000) << longLine << QStringList() << QStringList();
    // About 3440 characters of question cannot fit even at the smallest size, so only the question
    // scrolls.
    QTest::newRow("eight times the question, 640x480")
        << QSize(640, 480)
        << QStringList(8, longQuestion).join(u' ') + u' ' + longPhonetic + u" = "_s + longAnswer
        << both << QStringList{u"TextQuestion"_s};
}

// A text too large for its half is drawn smaller, just enough to fit, and only then; a text
// that does not fit even at the smallest size scrolls, and its scroll bar takes the pointer.
// The view keeps the sizes the learner zoomed to, and zooming goes on from them.
void TestCardScreenWindow::cardTextsFitTheirHalves()
{
    QFETCH(QSize, size);
    QFETCH(QString, line);
    QFETCH(QStringList, smaller);
    QFETCH(QStringList, scrolled);
    WindowFixture fixture;
    // One card: byte order mark, the line in UTF-8, and a CRLF.
    TFormVocadrill& window = fixture.startWith("Long.txt", "\xEF\xBB\xBF" + line.toUtf8() + "\r\n");
    window.resize(size);
    // The resize can arrive later, so the test waits until the window has the size.
    QTRY_COMPARE(window.size(), size);
    // The sizes the learner chose, kept before fitting can shrink any text.
    const TView stored = window.dataRecord().Views[0];
    window.engine().MyNext(true);
    // Remind shows the other side, so the question, the answer and the transcription all have
    // text.
    QVERIFY(window.execute("Remind0"));
    // The scroll areas lay their texts out anew when the layout requests of the new sizes come.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    // Each label, the half it lies in, and the size its stored view asks for.
    const std::tuple<const char*, const char*, double> texts[] = {
        {"TextQuestion", "recQuestion", stored.QSize},
        {"TextAnswer", "recAnswer", stored.ASize},
        {"TextPhonetic", "recAnswer", stored.PSize}};
    for (const auto& [name, halfName, viewSize] : texts) {
        const auto* label = child<QLabel>(window, name);
        auto* half = child<QWidget>(window, halfName);
        QVERIFY2(!label->text().isEmpty(), name);
        // The visible part of the label, moved into the half's coordinates.
        const QRect shown =
            label->visibleRegion().boundingRect().translated(label->mapTo(half, QPoint(0, 0)));
        const QRect drawn = drawnIn(*label, *half);
        const int pixels = label->font().pixelSize();
        // A label that scrolls lies in a scroll area's viewport.
        const auto* area = qobject_cast<QScrollArea*>(label->parentWidget()->parentWidget());
        QScrollBar* bar = area ? area->verticalScrollBar() : nullptr;
        const bool scrolls = bar && bar->isVisible();
        // Whatever part of a label is visible stays inside its half.
        QVERIFY2(half->rect().contains(shown), name);
        QCOMPARE(scrolls, scrolled.contains(name));
        // A text that does not scroll must be drawn whole within its visible part.
        QVERIFY2(scrolls || shown.contains(drawn), name);
        // A label is smaller than its rounded stored size exactly when its row lists it: the short
        // card keeps qRound of each stored size.
        QCOMPARE(pixels < qRound(viewSize), smaller.contains(name));
        if (!scrolls)
            continue;
        // Scrolling starts only once the text is already at the smallest size.
        QCOMPARE(pixels, CardScreen::SmallestTextPixels);
        QVERIFY(drawn.height() > shown.height());
        // Three quarters down the bar lies below the handle at value 0, so a click there pages the
        // text on.
        const QPoint lowInBar =
            bar->mapTo(&window, QPoint(bar->width() / 2, bar->height() * 3 / 4));
        // Window hit-testing gives the click to the scroll bar itself, not to the text beneath it.
        QCOMPARE(WindowTest::clickAt(window, lowInBar), bar);
        QVERIFY(bar->value() > 0);
    }

    auto* card = window.findChild<CardScreen*>();
    TView view;
    // Fitting draws texts smaller but leaves the learner's view sizes as they were stored.
    card->GetView(view);
    QCOMPARE(view.QSize, stored.QSize);
    QCOMPARE(view.ASize, stored.ASize);
    QCOMPARE(view.PSize, stored.PSize);
    // A zoom step over the answer half grows from the stored size, not from the fitted one: QSize
    // becomes stored QSize times WheelGrow.
    WindowTest::wheelAt(window, WindowTest::centreOf(window, *child<QWidget>(window, "recAnswer")),
                        -120, Qt::ControlModifier);
    card->GetView(view);
    QCOMPARE(view.QSize, float(stored.QSize * CardScreenInput::WheelGrow));
}

QTEST_MAIN(TestCardScreenWindow)
#include "tst_cardscreenwindow.moc"
