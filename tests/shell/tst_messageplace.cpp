#include "cards/Collation.h"
#include "shell/MessagePanel.h"
#include "WindowFixture.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using WindowTest::centreOf;
using WindowTest::child;

// The short message after a card action, where a learner meets it: it leaves every text of the
// card screen readable, the next card's and the guidance's, also when the texts change under it.
class TestMessagePlace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }
    void messageLeavesTheCardReadable_data();
    void messageLeavesTheCardReadable();
};

namespace {

// Short questions whose answers fill the lower half of the card screen.
const QByteArray longAnswers =
    "cat = Когда длинный вечерний свет ложится на тихую гавань, старые рыбаки собирают сети, "
    "считают дневной улов и рассказывают молодым морякам о штормах, которые едва не потопили их "
    "лодки, о друзьях, которые так и не вернулись, и о странных огнях, которые они однажды видели "
    "далеко в море тихой безлунной зимней ночью\r\n"
    "dog = Задолго до того, как в деревне услышали о радио, моторах и прогнозах погоды, старики "
    "знали приметы ветра и воды, читали небо по цвету облаков и возвращались домой раньше бури, "
    "а молодые смеялись над ними, пока сами не попадали в шторм далеко от берега и не вспоминали "
    "каждое их слово\r\n";

// The card's texts and the guidance that the message box lies over, by name.
QStringList hiddenTexts(TFormVocadrill& window)
{
    const auto* box = child<QWidget>(window, "recMessageBox");
    const QRect boxAt(box->mapTo(&window, QPoint(0, 0)), box->size());
    QStringList hidden;
    for (const char* name : {"TextQuestion", "TextAnswer", "TextPhonetic"}) {
        const auto* label = child<QLabel>(window, name);
        if (label->text().isEmpty() || !label->isVisible())
            continue;
        const QRect lines = label->fontMetrics().boundingRect(
            label->contentsRect(), Qt::TextWordWrap | int(label->alignment()), label->text());
        if (boxAt.intersects(QRect(label->mapTo(&window, lines.topLeft()), lines.size())))
            hidden << QLatin1String(name) + u": "_s + label->text();
    }
    const auto* guide = child<QLabel>(window, "lbGuide");
    if (guide->isVisible() &&
        boxAt.intersects(QRect(guide->mapTo(&window, QPoint(0, 0)), guide->size())))
        hidden << u"lbGuide: "_s + guide->text();
    return hidden;
}

// One step of the learner's: a key to the focused widget, or the Delete tile of the actions
// panel clicked where it is drawn.
void perform(TFormVocadrill& window, const QString& step)
{
    WindowTest::guardsExpire(window);
    if (step == u"Delete tile") {
        WindowTest::clickAt(window, centreOf(window, *child<QWidget>(window, "btActions")));
        QVERIFY(child<QWidget>(window, "recActions")->isVisible());
        WindowTest::clickAt(window, centreOf(window, *child<QWidget>(window, "tileDelete")));
    } else {
        const QKeySequence key(step);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key[0].key()),
                        key[0].keyboardModifiers());
    }
}

} // namespace

void TestMessagePlace::messageLeavesTheCardReadable_data()
{
    QTest::addColumn<QByteArray>("dictionary");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("bothSides");
    QTest::newRow("Learnt") << WindowTest::animals << QStringList{"Return"} << false;
    QTest::newRow("Delete") << WindowTest::animals << QStringList{"Delete tile"} << false;
    QTest::newRow("Undo") << WindowTest::animals << QStringList{"Delete tile", "Ctrl+Z"} << false;
    QTest::newRow("the last card learnt, beside the guidance")
        << QByteArray("cat = кошка\r\n") << QStringList{"Return"} << false;
    QTest::newRow("a long answer revealed under the message")
        << longAnswers << QStringList{"Return", "Space"} << true;
}

void TestMessagePlace::messageLeavesTheCardReadable()
{
    QFETCH(QByteArray, dictionary);
    QFETCH(QStringList, steps);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Cards.txt", dictionary);
    WindowTest::tapAt(window, {0.1, 0.2});
    QVERIFY(!window.engine().display().nothingShown());
    auto* message = child<MessagePanel>(window, "recMessage");
    for (const QString& step : steps) {
        perform(window, step);
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(hiddenTexts(window), QStringList{});
        // Kept up for the next step however slowly it comes.
        message->timer()->stop();
    }
    QFETCH(bool, bothSides);
    const CardView& card = window.engine().view();
    QCOMPARE(!card.TextQuestion.isEmpty() && !card.TextAnswer.isEmpty(), bothSides);
}

QTEST_MAIN(TestMessagePlace)
#include "tst_messageplace.moc"
