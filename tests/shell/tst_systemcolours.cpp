#include "WindowFixture.h"
#include "cardscreen/CardScreen.h"
#include "settings/SettingsFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using WindowTest::child;

namespace {

QPalette desktop(QColor window, QColor text)
{
    QPalette palette = QApplication::palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
    }
    return palette;
}

bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 12 && qAbs(qGreen(a) - qGreen(b)) < 12 &&
           qAbs(qBlue(a) - qBlue(b)) < 12;
}

// A part of the card screen as the window shows it, with what lies behind it.
QImage drawnPart(QWidget* part)
{
    QWidget* window = part->window();
    return window->grab(QRect(part->mapTo(window, QPoint(0, 0)), part->size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The colour most pixels of a part show: its background.
QRgb mostDrawn(QWidget* part)
{
    const QImage image = drawnPart(part);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return most;
}

// How many pixels of a part show a colour: a text drawn in it shows it in the cores of its
// strokes.
int pixelsNear(QWidget* part, QRgb colour)
{
    const QImage image = drawnPart(part);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += near(image.pixel(x, y), colour);
    return count;
}

// A click on the switch on the settings' page "View", as the learner makes it.
void clickSystemColours(TFormVocadrill& window)
{
    WindowTest::openTab(window, 1);
    auto* pages = child<QTabWidget>(window, "TabControl2");
    QTabBar* bar = pages->tabBar();
    const int view = pages->indexOf(child<QWidget>(window, "tbView"));
    WindowTest::clickAt(window, bar->mapTo(&window, bar->tabRect(view).center()));
    auto* box = child<QCheckBox>(window, "SwitchSystemColours");
    QTRY_VERIFY(box->isVisible());
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect tick = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const bool wasChecked = box->isChecked();
    WindowTest::clickAt(window, box->mapTo(&window, tick.center()));
    QCOMPARE(box->isChecked(), !wasChecked);
}

} // namespace

// The card screen in the desktop's colours: the learner's choice on the settings' page "View",
// kept in a file of its own, and the card drawn in the palette's window and text colours while
// the view's own colours stay in the settings record.
class TestSystemColours : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void choiceIsKeptAndReadBack();
    void unreadableChoiceKeepsTheViewsColours_data();
    void unreadableChoiceKeepsTheViewsColours();
    void cardIsDrawnInThePalettesColours();

private:
    QPalette m_original;
};

void TestSystemColours::initTestCase()
{
    m_original = QApplication::palette();
}

void TestSystemColours::cleanup()
{
    QApplication::setPalette(m_original);
}

void TestSystemColours::choiceIsKeptAndReadBack()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    const QString file = fixture.path("Data/Colours.ini");
    QVERIFY(!QFile::exists(file));
    const DataRecord recordBefore = window.dataRecord();

    clickSystemColours(window);
    QVERIFY(window.findChild<CardScreen*>()->systemColours());
    QTRY_VERIFY(fixture.read("Data/Colours.ini").contains("Colours=System"));
    // The settings record is not where the choice goes, and the view's colours stay in it.
    QVERIFY(window.SaveAll0());
    DataRecord saved = defaultDataRecord();
    QCOMPARE(readDataFile(fixture.path("Data/DataFile"), saved), SettingsFileStatus::Loaded);
    for (int mode = 0; mode < ModeCount; ++mode) {
        const TView& before = recordBefore.Views[mode];
        const TView& after = saved.Views[mode];
        QCOMPARE(after.TopColor, before.TopColor);
        QCOMPARE(after.BottomColor, before.BottomColor);
        QCOMPARE(after.TopTexture, before.TopTexture);
        QCOMPARE(after.QColor, before.QColor);
        QCOMPARE(after.AColor, before.AColor);
        QCOMPARE(after.PColor, before.PColor);
    }

    fixture.stop();
    TFormVocadrill& again = fixture.start();
    QVERIFY(child<QCheckBox>(again, "SwitchSystemColours")->isChecked());
    QVERIFY(again.findChild<CardScreen*>()->systemColours());

    clickSystemColours(again);
    QTRY_VERIFY(fixture.read("Data/Colours.ini").contains("Colours=View"));
    fixture.stop();
    TFormVocadrill& third = fixture.start();
    QVERIFY(!child<QCheckBox>(third, "SwitchSystemColours")->isChecked());
    QVERIFY(!third.findChild<CardScreen*>()->systemColours());
}

void TestSystemColours::unreadableChoiceKeepsTheViewsColours_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another value") << QByteArray("[CardScreen]\r\nColours=Dark\r\n");
    QTest::newRow("not text") << QByteArray("\x00\xFF\xFE\x01[CardScreen]", 15);
}

void TestSystemColours::unreadableChoiceKeepsTheViewsColours()
{
    QFETCH(QByteArray, content);
    WindowFixture fixture;
    QDir().mkpath(fixture.path("Data"));
    QFile file(fixture.path("Data/Colours.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    QVERIFY(!child<QCheckBox>(window, "SwitchSystemColours")->isChecked());
    QVERIFY(!window.findChild<CardScreen*>()->systemColours());
}

void TestSystemColours::cardIsDrawnInThePalettesColours()
{
    const QColor darkWindow(0x20, 0x30, 0x40);
    const QColor lightText(0xF0, 0xE0, 0xA0);
    QApplication::setPalette(desktop(darkWindow, lightText));
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    auto* question = child<QWidget>(window, "recQuestion");
    auto* text = child<QLabel>(window, "TextQuestion");
    window.engine().MyNext(true);
    QVERIFY(!text->text().isEmpty());
    const QRgb viewText = window.dataRecord().Views[0].QColor;

    // The view's own look first: its picture and its text colour.
    QVERIFY(mostDrawn(question) != darkWindow.rgb());
    QVERIFY(pixelsNear(text, viewText) > 10);
    QCOMPARE(pixelsNear(text, lightText.rgb()), 0);

    clickSystemColours(window);
    WindowTest::openTab(window, 0);
    QTRY_COMPARE(mostDrawn(question), darkWindow.rgb());
    QVERIFY(pixelsNear(text, lightText.rgb()) > 10);
    QCOMPARE(pixelsNear(text, viewText), 0);

    // The desktop turns light while the program runs: the card follows.
    const QColor lightWindow(0xF4, 0xF2, 0xEC);
    const QColor darkText(0x10, 0x20, 0x30);
    QApplication::setPalette(desktop(lightWindow, darkText));
    QTRY_COMPARE(mostDrawn(question), lightWindow.rgb());
    QVERIFY(pixelsNear(text, darkText.rgb()) > 10);

    // Off again: the view's look is back, as it was kept.
    clickSystemColours(window);
    WindowTest::openTab(window, 0);
    QTRY_VERIFY(mostDrawn(question) != lightWindow.rgb());
    QVERIFY(pixelsNear(text, viewText) > 10);
    QCOMPARE(window.dataRecord().Views[0].QColor, viewText);
}

QTEST_MAIN(TestSystemColours)
#include "tst_systemcolours.moc"
