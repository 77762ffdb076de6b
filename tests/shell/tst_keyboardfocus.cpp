#include "BoxWatcher.h"
#include "cards/Collation.h"
#include "WindowFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QtTest>

using namespace Qt::StringLiterals;
using WindowTest::centreOf;
using WindowTest::child;
using WindowTest::clickAt;

// Where the keys go when what had them goes away: to the open tab's own control, never to the
// mode list, where Down would switch the learning mode unseen.
class TestKeyboardFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }
    void modeListTakesNoKeysUnasked_data();
    void modeListTakesNoKeysUnasked();
    void listTakesTheKeysWithoutOpening();
};

namespace {

void clickOn(TFormVocadrill& window, const char* name)
{
    clickAt(window, centreOf(window, *child<QWidget>(window, name)));
}

// The list viewer opened on the Dictionaries tab, where the learner opens it.
void openViewer(TFormVocadrill& window)
{
    WindowTest::openTab(window, 2);
    clickOn(window, "btView00");
    QVERIFY(child<QWidget>(window, "recMemo")->isVisible());
}

} // namespace

void TestKeyboardFocus::modeListTakesNoKeysUnasked_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("keysTo");
    QTest::newRow("Dictionaries tab") << "Dictionaries tab"
                                      << "lbDicts";
    QTest::newRow("Settings tab") << "Settings tab"
                                  << "TabControl2";
    QTest::newRow("list viewer closed with OK") << "viewer OK"
                                                << "lbDicts";
    QTest::newRow("list viewer closed with Escape") << "viewer Escape"
                                                    << "lbDicts";
    QTest::newRow("mode list closed with Escape") << "mode list Escape"
                                                  << "recGestures";
    QTest::newRow("first start's box asking for a dictionary") << "first start"
                                                               << "lbDicts";
}

void TestKeyboardFocus::modeListTakesNoKeysUnasked()
{
    QFETCH(QString, how);
    QFETCH(QString, keysTo);
    WindowFixture fixture;
    TFormVocadrill& window = how == u"first start"
                                 ? fixture.start()
                                 : fixture.startWith("Animals.txt", WindowTest::animals);
    auto* modes = child<QComboBox>(window, "cbLearning");
    if (how == u"Dictionaries tab") {
        WindowTest::openTab(window, 2);
    } else if (how == u"Settings tab") {
        WindowTest::openTab(window, 1);
    } else if (how == u"viewer OK") {
        openViewer(window);
        clickOn(window, "btMemoOK");
    } else if (how == u"viewer Escape") {
        openViewer(window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (how == u"mode list Escape") {
        clickAt(window, centreOf(window, *modes));
        QTRY_VERIFY(modes->view()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!modes->view()->isVisible());
    } else {
        BoxWatcher boxes;
        WindowTest::tapAt(window, {0.1, 0.2});
        QTRY_COMPARE(boxes.texts, QStringList{window.messageText("msSelectDictionaryToLearn")});
        // The desktop makes the window active again when the box has closed.
        QApplication::setActiveWindow(&window);
    }
    QVERIFY(!child<QWidget>(window, "recMemo")->isVisible());

    QWidget* keys = QApplication::focusWidget();
    QVERIFY(keys);
    const auto* expected = child<QWidget>(window, qPrintable(keysTo));
    QVERIFY2(keys == expected || expected->isAncestorOf(keys), qPrintable(keys->objectName()));
    const int mode = window.LearningMode();
    QTest::keyClick(keys, Qt::Key_Down);
    QCOMPARE(window.LearningMode(), mode);
}

// At the first start no dictionary is open: the box asking for one leads to the Dictionaries
// tab, whose list takes the keys and opens nothing until the learner moves its highlight.
void TestKeyboardFocus::listTakesTheKeysWithoutOpening()
{
    WindowFixture fixture;
    fixture.putDictionary("Animals.txt", WindowTest::animals);
    fixture.putDictionary("Birds.txt", WindowTest::animals);
    TFormVocadrill& window = fixture.start();
    BoxWatcher boxes;
    WindowTest::tapAt(window, {0.1, 0.2});
    QTRY_COMPARE(boxes.texts, QStringList{window.messageText("msSelectDictionaryToLearn")});
    QApplication::setActiveWindow(&window);
    auto* list = child<QListWidget>(window, "lbDicts");
    QTRY_COMPARE(QApplication::focusWidget(), list);
    // Whatever the focus posted has run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(window.store().openFileName(), QString());
    QVERIFY(!list->currentItem());

    QTest::keyClick(list, Qt::Key_Down);
    QTRY_COMPARE(window.store().openFileName(), QString("Animals.txt"));
}

QTEST_MAIN(TestKeyboardFocus)
#include "tst_keyboardfocus.moc"
