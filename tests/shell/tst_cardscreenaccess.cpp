#include "cards/Collation.h"
#include "engine/LearningEngine.h"
#include "shell/InterfaceLanguage.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QtTest>

using WindowTest::child;

// The card screen as a screen reader meets it: the object with the keyboard focus while
// learning, its name and description, and the learning commands as its actions. (The events
// that announce a change reach only a platform's accessibility bridge: the screen reader's test
// in tests/accessibility sees them arrive.)
class TestCardScreenAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void focusedObjectReadsTheCard();
    void countersAreReadWithTheirMeaning();
    void actionRunsItsCommand_data();
    void actionRunsItsCommand();
    void actionStopsAutomaticModeAsAKeyDoes();
    void nextCardRenamesTheCardScreen();
    void clockIsNamedByTheMinute();
    void textsFollowTheLanguage();
};

namespace {

QAccessibleInterface* focused()
{
    QAccessibleInterface* interface =
        QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    if (!interface)
        qFatal("the focused widget has no accessible interface");
    return interface;
}

QString question(TFormVocadrill& window)
{
    return window.engine().view().TextQuestion;
}

// The window started over the small dictionary, in English, with the first card on the card
// screen, brought by its key.
TFormVocadrill& startLearning(WindowFixture& fixture)
{
    TFormVocadrill& window = fixture.startWith("animals.txt", WindowTest::animals);
    window.language().select(InterfaceLanguage::English);
    if (!QTest::qWaitFor([] {
            return QApplication::focusWidget() &&
                   QApplication::focusWidget()->objectName() == "recGestures";
        }))
        qFatal("the card screen did not take the keys");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    if (!QTest::qWaitFor([&window] { return !window.engine().CurrentLine().isEmpty(); }))
        qFatal("no card came");
    return window;
}

} // namespace

void TestCardScreenAccess::initTestCase()
{
    Collation::setCollationLocale(QLocale(QLocale::English));
}

void TestCardScreenAccess::focusedObjectReadsTheCard()
{
    WindowFixture fixture;
    TFormVocadrill& window = startLearning(fixture);
    QAccessibleInterface* card = focused();
    QVERIFY(card->state().focused);
    const CardView& view = window.engine().view();
    const QString asked = view.TextQuestion.isEmpty() ? "Answer: " + view.TextAnswer
                                                      : "Question: " + view.TextQuestion;
    QCOMPARE(card->text(QAccessible::Name), asked);

    // The other side joins it once shown.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(card->text(QAccessible::Name),
             "Question: " + view.TextQuestion + ". Answer: " + view.TextAnswer);
}

void TestCardScreenAccess::countersAreReadWithTheirMeaning()
{
    WindowFixture fixture;
    TFormVocadrill& window = startLearning(fixture);
    const bool questionAsked = !question(window).isEmpty();
    const QString fresh = questionAsked ? QStringLiteral("Question side: remembered in a row 1, "
                                                         "shown 1. Answer side: remembered in a "
                                                         "row 0, shown 0")
                                        : QStringLiteral("Question side: remembered in a row 0, "
                                                         "shown 0. Answer side: remembered in a "
                                                         "row 1, shown 1");
    QCOMPARE(focused()->text(QAccessible::Description), fresh);

    // The reminder breaks the run of the side asked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(focused()
                ->text(QAccessible::Description)
                .contains(questionAsked ? "Question side: remembered in a row 0, shown 1"
                                        : "Answer side: remembered in a row 0, shown 1"));
}

void TestCardScreenAccess::actionRunsItsCommand_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<int>("key");
    QTest::newRow("Next") << "Next"
                          << "Next0" << int(Qt::Key_Right);
    QTest::newRow("Remind") << "Remind"
                            << "Remind0" << int(Qt::Key_Space);
    QTest::newRow("Side learnt") << "Side learnt"
                                 << "SideLearnt0" << int(Qt::Key_Up);
    QTest::newRow("Learnt") << "Learnt"
                            << "Learnt0" << int(Qt::Key_Return);
    QTest::newRow("Say") << "Say"
                         << "Say0" << int(Qt::Key_S);
}

// An action of the card screen does what its key does, with the key named beside it.
void TestCardScreenAccess::actionRunsItsCommand()
{
    QFETCH(QString, name);
    QFETCH(QString, actionName);
    QFETCH(int, key);
    WindowFixture fixture;
    TFormVocadrill& window = startLearning(fixture);
    QAccessibleActionInterface* actions = focused()->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(name));
    QVERIFY(actions->keyBindingsForAction(name).contains(
        QKeySequence(key).toString(QKeySequence::NativeText)));

    QSignalSpy triggered(window.action(actionName), &QAction::triggered);
    actions->doAction(name);
    QTRY_COMPARE(triggered.size(), 1);
}

void TestCardScreenAccess::actionStopsAutomaticModeAsAKeyDoes()
{
    WindowFixture fixture;
    TFormVocadrill& window = startLearning(fixture);
    auto* automatic = child<QCheckBox>(window, "cbAuto");
    automatic->setChecked(true);
    QSignalSpy triggered(window.action("Next0"), &QAction::triggered);
    focused()->actionInterface()->doAction("Next");
    QTRY_VERIFY(!automatic->isChecked());
    QCOMPARE(triggered.size(), 0);
}

// A new card changes the focused object's name.
void TestCardScreenAccess::nextCardRenamesTheCardScreen()
{
    WindowFixture fixture;
    TFormVocadrill& window = startLearning(fixture);
    const QString before = focused()->text(QAccessible::Name);
    focused()->actionInterface()->doAction("Next");
    QTRY_VERIFY(focused()->text(QAccessible::Name) != before);
    const CardView& view = window.engine().view();
    QVERIFY(focused()
                ->text(QAccessible::Name)
                .contains(view.TextQuestion.isEmpty() ? view.TextAnswer : view.TextQuestion));
}

// The clock is named by its hours and minutes: a tick of its seconds leaves its name alone, and
// Qt announces no change of a widget whose name is set.
void TestCardScreenAccess::clockIsNamedByTheMinute()
{
    WindowFixture fixture;
    TFormVocadrill& window = startLearning(fixture);
    auto* clock = child<QLabel>(window, "TextTime");
    const QString shown = clock->text();
    const QString name = clock->accessibleName();
    QCOMPARE(name, "Time since the start: " + shown.left(5));
    QTRY_VERIFY_WITH_TIMEOUT(clock->text() != shown, 3000);
    if (clock->text().left(5) == shown.left(5))
        QCOMPARE(clock->accessibleName(), name);
}

void TestCardScreenAccess::textsFollowTheLanguage()
{
    WindowFixture fixture;
    TFormVocadrill& window = startLearning(fixture);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    QVERIFY(window.language().select(InterfaceLanguage::Russian));
    const CardView& view = window.engine().view();
    QCOMPARE(focused()->text(QAccessible::Name),
             "Вопрос: " + view.TextQuestion + ". Ответ: " + view.TextAnswer);
    QVERIFY(focused()->text(QAccessible::Description).startsWith("Сторона вопроса: "));
    QCOMPARE(focused()->actionInterface()->localizedActionName("Next"), "Следующий");
    QCOMPARE(focused()->actionInterface()->localizedActionDescription("Remind"),
             "Показать другую сторону");
}

QTEST_MAIN(TestCardScreenAccess)
#include "tst_cardscreenaccess.moc"
