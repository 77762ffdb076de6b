#include "CutTexts.h"
#include "shell/InterfaceLanguage.h"
#include "WindowFixture.h"

#include <QtTest>

using CutTexts::cutOnEveryScreen;

// The window at its smallest size: in both interface languages, on every tab, every settings
// page and every panel laid over the window, each tile and button has the room to draw its
// whole text.
class TestSmallestWindow : public QObject
{
    Q_OBJECT

private slots:
    void everyTextFits_data();
    void everyTextFits();
};

void TestSmallestWindow::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << InterfaceLanguage::English;
    QTest::newRow("Russian") << InterfaceLanguage::Russian;
}

void TestSmallestWindow::everyTextFits()
{
    QFETCH(QString, language);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", WindowTest::animals);
    QVERIFY(window.language().select(language));
    window.resize(1, 1);
    QTRY_COMPARE(window.size(), window.minimumSize());
    QVERIFY(window.width() <= 911 && window.height() <= 613);

    const QStringList cut = cutOnEveryScreen(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QTEST_MAIN(TestSmallestWindow)
#include "tst_smallestwindow.moc"
