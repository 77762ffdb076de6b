/*
 * Tests MessagePanel by calling MyMessage and then checking three things: whether the panel is
 * visible, what its TextMessage label shows and the state of its tmMessage timer. Tests never wait
 * out the two seconds: they stop the timer to stand for time that has passed, or fire its timeout
 * by hand through expire.
 */
#include "shell/MessagePanel.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

namespace {

// Stops the timer first, so that it is inactive afterwards, then emits timeout by name on this
// thread, so the panel's expiry runs at once.
void expire(QTimer* timer)
{
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace

class TestMessagePanel : public QObject
{
    Q_OBJECT

private slots:
    void showsForTwoSeconds();
    void secondMessageReplacesTextAndRestarts();
    void expiryHidesAndNextMessageShowsAgain();
    void carriageReturnStartsANewLine_data();
    void carriageReturnStartsANewLine();
    void letsThePointerThrough();
    void longTextIsCutToThreeLines();
};

void TestMessagePanel::showsForTwoSeconds()
{
    QWidget window;
    auto* panel = new MessagePanel(&window);
    window.show();
    // The window is shown, but the panel stays hidden until it is given its first message.
    QVERIFY(!panel->isVisible());
    QCOMPARE(panel->timer()->objectName(), QStringLiteral("tmMessage"));
    // The window's recursive search finds the same timer by name, so it must be the only tmMessage
    // under the window.
    QCOMPARE(window.findChild<QTimer*>(QStringLiteral("tmMessage")), panel->timer());
    QVERIFY(!panel->timer()->isActive());

    panel->MyMessage(QStringLiteral("No words in dictionary"));
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("TextMessage"))->text(),
             QStringLiteral("No words in dictionary"));
    QVERIFY(panel->timer()->isActive());
    QVERIFY(panel->timer()->isSingleShot());
    QCOMPARE(panel->timer()->interval(), 2000);
}

void TestMessagePanel::secondMessageReplacesTextAndRestarts()
{
    QWidget window;
    auto* panel = new MessagePanel(&window);
    window.show();
    panel->MyMessage(QStringLiteral("first"));
    // The first message's time is over but its expiry has not been handled yet.
    panel->timer()->stop();

    // The stopped timer stands for a first message whose time is over; the next message must still
    // show, with a fresh count.
    panel->MyMessage(QStringLiteral("second"));
    QCOMPARE(panel->text(), QStringLiteral("second"));
    QVERIFY(panel->isVisible());
    QVERIFY(panel->timer()->isActive());
    // More than 1500 of 2000 ms remain, so the count was restarted rather than continued.
    QVERIFY(panel->timer()->remainingTime() > 1500);

    panel->MyMessage(QStringLiteral("third"));
    QCOMPARE(panel->text(), QStringLiteral("third"));
    QVERIFY(panel->timer()->remainingTime() > 1500);
}

void TestMessagePanel::expiryHidesAndNextMessageShowsAgain()
{
    QWidget window;
    auto* panel = new MessagePanel(&window);
    window.show();
    panel->MyMessage(QStringLiteral("Mixed"));
    expire(panel->timer());
    QVERIFY(!panel->isVisible());
    QVERIFY(!panel->timer()->isActive());

    panel->MyMessage(QStringLiteral("Sorted"));
    QVERIFY(panel->isVisible());
    QVERIFY(panel->timer()->isActive());
    QCOMPARE(panel->text(), QStringLiteral("Sorted"));
}

void TestMessagePanel::carriageReturnStartsANewLine_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // A lone CR and a CR LF pair both become a single LF; a plain LF is kept as it is.
    QTest::newRow("CR") << "Mixed\r12"
                        << "Mixed\n12";
    QTest::newRow("CR LF") << "Sorted\r\n7"
                           << "Sorted\n7";
    QTest::newRow("LF") << "a\nb"
                        << "a\nb";
    QTest::newRow("markup stays text") << "<b>x</b>"
                                       << "<b>x</b>";
}

void TestMessagePanel::carriageReturnStartsANewLine()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // The panel has no parent and is never shown; text() and the label are checked without any
    // display.
    MessagePanel panel;
    panel.MyMessage(message);
    QCOMPARE(panel.text(), shown);
    // Plain text format is what keeps the "<b>x</b>" row shown literally instead of rendered as
    // bold.
    QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("TextMessage"))->textFormat(), Qt::PlainText);
}

void TestMessagePanel::letsThePointerThrough()
{
    QWidget window;
    window.resize(400, 300);
    auto* under = new QWidget(&window);
    under->setGeometry(window.rect());
    auto* panel = new MessagePanel(&window);
    panel->setGeometry(window.rect());
    window.show();
    panel->MyMessage(QStringLiteral("Mixed"));
    // The panel covers the whole window, yet childAt at a corner and at the centre finds the
    // widget under it, so the panel lets mouse events through.
    QCOMPARE(window.childAt(5, 5), under);
    QCOMPARE(window.childAt(200, 150), under);
}

// A message naming a long card keeps its box small: three lines, the last one cut short; the
// message itself stays whole.
void TestMessagePanel::longTextIsCutToThreeLines()
{
    QWidget window;
    window.resize(900, 600);
    auto* panel = new MessagePanel(&window);
    panel->setGeometry(window.rect());
    window.show();
    const QString whole = QStringLiteral("Learnt: ") +
                          QString(QStringLiteral("sea storm ")).repeated(30) +
                          QStringLiteral(". Ctrl+Z brings it back.");
    panel->MyMessage(whole);
    // text() keeps the whole message while the label shows the shortened form.
    QCOMPARE(panel->text(), whole);
    auto* shown = panel->findChild<QLabel*>(QStringLiteral("TextMessage"));
    QVERIFY(shown->text().endsWith(u'…'));
    QCOMPARE(shown->text().count(u'\n'), 2);
    const int lineHeight = shown->fontMetrics().lineSpacing();
    // Under four line spacings matches the three lines counted above.
    QVERIFY(shown->height() < 4 * lineHeight);

    // A short message after a cut one shows in full, so the cutting does not carry over to the
    // next message.
    panel->MyMessage(QStringLiteral("Sorted\r7"));
    QCOMPARE(shown->text(), QStringLiteral("Sorted\n7"));
}

QTEST_MAIN(TestMessagePanel)
#include "tst_messagepanel.moc"
