/*
 * Checks that the settings controls and the learnt tile show tips in the chosen interface
 * language, and that number boxes have their unit right beside them. Each test starts a
 * WindowFixture, selects English or Russian with window.language().select, opens the tab with
 * index 1 and looks up widgets by object name. Tips are read through tipAt, which sends a help
 * event to whatever widget lies under a window point, so a tip set on a parent still counts.
 * Russian is told from English by whether the tip contains Cyrillic letters.
 */
#include "shell/InterfaceLanguage.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QToolTip>
#include <QtTest>

using WindowTest::child;

namespace {

// The tip the window shows when the pointer rests at a point of it, in window coordinates: the
// help event goes to the widget found there and up its parents, as the system's does.
QString tipAt(QWidget& window, QPoint at)
{
    // Hides any tip left from an earlier call, so isVisible afterwards reflects only this event.
    QToolTip::hideText();
    // childAt gives the deepest widget at the point; if there is none, the tip is empty.
    QWidget* target = window.childAt(at);
    if (!target)
        return {};
    // The event carries the point in the target's coordinates and in screen coordinates, so a
    // handler can use either.
    QHelpEvent event(QEvent::ToolTip, target->mapFrom(&window, at), window.mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    // If no widget on the chain shows a tip, QToolTip stays hidden and the result is empty.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

bool hasCyrillic(const QString& text)
{
    // Static, so the pattern is built once; it matches any single Cyrillic character.
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

} // namespace

// The tips a learner reads when the pointer rests on a control, and the units beside the
// settings' numbers, in the interface language.
class TestTooltips : public QObject
{
    Q_OBJECT

private slots:
    void everySettingHasATip_data();
    void everySettingHasATip();
    void numbersShowTheirUnit_data();
    void numbersShowTheirUnit();
    void learntTileSaysTheCardIsRemoved_data();
    void learntTileSaysTheCardIsRemoved();
};

void TestTooltips::everySettingHasATip_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << InterfaceLanguage::English;
    QTest::newRow("Russian") << InterfaceLanguage::Russian;
}

void TestTooltips::everySettingHasATip()
{
    QFETCH(QString, language);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    QVERIFY(window.language().select(language));
    WindowTest::openTab(window, 1);
    auto* pages = child<QTabWidget>(window, "TabControl2");
    int controls = 0;
    for (int page = 0; page < pages->count(); ++page) {
        // Each page is made current in turn, because only the shown page's controls are visible
        // and can be hit by childAt.
        pages->setCurrentIndex(page);
        QWidget* shown = pages->currentWidget();
        QList<QWidget*> settings;
        for (QComboBox* box : shown->findChildren<QComboBox*>())
            settings << box;
        for (QAbstractButton* button : shown->findChildren<QAbstractButton*>())
            settings << button;
        for (QWidget* setting : std::as_const(settings)) {
            // Hidden controls are neither checked nor counted.
            if (!setting->isVisible())
                continue;
            ++controls;
            const QString tip = tipAt(window, WindowTest::centreOf(window, *setting));
            QVERIFY2(!tip.isEmpty(), qPrintable(setting->objectName()));
            // An English tip must contain no Cyrillic at all, and a Russian tip must contain some.
            QVERIFY2(hasCyrillic(tip) == (language == InterfaceLanguage::Russian),
                     qPrintable(setting->objectName() + ": " + tip));
        }
    }
    // The four pages' popup boxes, switches, radio buttons and view buttons.
    QCOMPARE(controls, 27);
}

void TestTooltips::numbersShowTheirUnit_data()
{
    QTest::addColumn<QString>("language");
    // Index of the page within "TabControl2".
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("unit");
    QTest::newRow("delay of reminder, English")
        << InterfaceLanguage::English << 1 << "pbDelayOfHint"
        << "ms";
    QTest::newRow("delay of reminder, Russian")
        << InterfaceLanguage::Russian << 1 << "pbDelayOfHint"
        << "мс";
    QTest::newRow("when remember, Russian")
        << InterfaceLanguage::Russian << 1 << "pbWhenRememberAnswers"
        << "раз подряд";
    QTest::newRow("maximum, English") << InterfaceLanguage::English << 1 << "pbMaximumForQuestions"
                                      << "shows";
    QTest::newRow("automatic step, English")
        << InterfaceLanguage::English << 2 << "pbDelayInMilliseconds"
        << "ms";
    QTest::newRow("times for, Russian") << InterfaceLanguage::Russian << 2 << "pbTimesForAnswers"
                                        << "показов";
}

// The text just right of the box, where the learner reads on from the number.
void TestTooltips::numbersShowTheirUnit()
{
    QFETCH(QString, language);
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(QString, unit);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    QVERIFY(window.language().select(language));
    WindowTest::openTab(window, 1);
    child<QTabWidget>(window, "TabControl2")->setCurrentIndex(page);
    auto* shown = child<QComboBox>(window, qPrintable(box));
    // The box's right edge at half its height, in window coordinates.
    const QPoint right = shown->mapTo(&window, QPoint(shown->width(), shown->height() / 2));
    QLabel* label = nullptr;
    // Scans up to 20 pixels rightwards and stops at the first QLabel, so a gap of a few pixels
    // between box and unit still passes.
    for (int x = right.x(); x < right.x() + 20 && !label; ++x)
        label = qobject_cast<QLabel*>(window.childAt(x, right.y()));
    QVERIFY(label);
    QCOMPARE(label->text(), unit);
}

void TestTooltips::learntTileSaysTheCardIsRemoved_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tip");
    QTest::newRow("English")
        << InterfaceLanguage::English
        << "The card is learnt: it is removed from the dictionary and added to the learnt list";
    QTest::newRow("Russian")
        << InterfaceLanguage::Russian
        << "Карточка выучена: она убирается из словаря и добавляется в список выученных";
}

void TestTooltips::learntTileSaysTheCardIsRemoved()
{
    QFETCH(QString, language);
    QFETCH(QString, tip);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    QVERIFY(window.language().select(language));
    WindowTest::clickAt(window, WindowTest::centreOf(window, *child<QWidget>(window, "btActions")));
    QWidget* tile = child<QWidget>(window, "tileLearnt");
    // QTRY_VERIFY waits, because the tile may appear only after the actions click has been
    // handled.
    QTRY_VERIFY(tile->isVisible());
    QCOMPARE(tipAt(window, WindowTest::centreOf(window, *tile)), tip);
}

QTEST_MAIN(TestTooltips)
#include "tst_tooltips.moc"
