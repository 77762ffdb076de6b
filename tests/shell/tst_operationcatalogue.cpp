#include "shell/InterfaceLanguage.h"
#include "shell/MessagePanel.h"
#include "widgets/ActionList.h"
#include "widgets/LongWork.h"
#include "WindowFixture.h"

#include <QAction>
#include <QScopeGuard>
#include <QSemaphore>
#include <QtTest>

class TestOperationCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void refusedWhileLongWorkRunsWhenItChangesTheDictionary_data();
    void refusedWhileLongWorkRunsWhenItChangesTheDictionary();
    void textsInBothLanguages_data();
    void textsInBothLanguages();
    void everyOperationButNothingHasAHandler();
    void namesFindTheirOperations();
};

namespace {

// A row for each operation of the catalogue.
void operationRows()
{
    QTest::addColumn<Operation>("id");
    for (const OperationInfo& info : operationCatalogue())
        QTest::newRow(info.name) << info.id;
}

QString message(TFormVocadrill& window)
{
    return window.findChild<MessagePanel*>("recMessage")->text();
}

} // namespace

// While long work on the dictionary runs, an operation that changes the dictionary is refused
// with a word to the learner, and any other runs; afterwards every one runs.
void TestOperationCatalogue::refusedWhileLongWorkRunsWhenItChangesTheDictionary_data()
{
    operationRows();
}

void TestOperationCatalogue::refusedWhileLongWorkRunsWhenItChangesTheDictionary()
{
    QFETCH(Operation, id);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Words.txt", "cat = кошка\r\ndog = собака\r\n");
    QVERIFY(window.language().select(InterfaceLanguage::English));
    auto* actions = window.findChild<ActionList*>();
    auto* longWork = window.findChild<LongWork*>();
    QVERIFY(actions && longWork);
    int ran = 0;
    actions->handle(id, [&ran] { ++ran; });

    // The work waits for the semaphore, also when the test fails on the way.
    const auto release = std::make_shared<QSemaphore>();
    auto unblock = qScopeGuard([release] { release->release(); });
    longWork->run([release] { release->acquire(); }, [] {});
    QVERIFY(longWork->busy());
    window.MyMessage(QString());
    actions->runHandler(id);
    const bool changes = operationInfo(id).changesDictionary;
    QCOMPARE(ran, changes ? 0 : 1);
    QCOMPARE(message(window),
             changes ? QStringLiteral("Please wait until the work on the dictionary ends")
                     : QString());

    unblock.dismiss();
    release->release();
    QTRY_VERIFY(!longWork->busy());
    actions->runHandler(id);
    QCOMPARE(ran, changes ? 1 : 2);
}

// Each operation has a caption and a tip, and a Russian tip; the window shows the Russian texts
// the catalogue gives, whatever other rows the language table has.
void TestOperationCatalogue::textsInBothLanguages_data()
{
    operationRows();
}

void TestOperationCatalogue::textsInBothLanguages()
{
    QFETCH(Operation, id);
    const OperationInfo& info = operationInfo(id);
    QVERIFY(*info.tip.english);
    QVERIFY(*info.tip.russian);
    QVERIFY(QLatin1String(info.tip.english) != QString::fromUtf8(info.tip.russian));

    InterfaceLanguage language;
    ActionList actions(nullptr);
    QVERIFY(language.select(InterfaceLanguage::Russian));
    actions.retranslate();
    QCOMPARE(actions.action(id)->toolTip(), QString::fromUtf8(info.tip.russian));
    if (*info.caption.russian)
        QCOMPARE(actions.action(id)->text(), QString::fromUtf8(info.caption.russian));

    QVERIFY(language.select(InterfaceLanguage::English));
    actions.retranslate();
    QCOMPARE(actions.action(id)->toolTip(), QLatin1String(info.tip.english));
    QCOMPARE(actions.action(id)->text(), QLatin1String(info.caption.english));
}

// A stroke of no known shape runs Nothing, which does nothing; every other operation is carried
// out by the class of its subject.
void TestOperationCatalogue::everyOperationButNothingHasAHandler()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    auto* actions = window.findChild<ActionList*>();
    QVERIFY(actions);
    for (const OperationInfo& info : operationCatalogue())
        QVERIFY2(actions->hasHandler(info.id) == (info.id != Operation::Nothing), info.name);
}

void TestOperationCatalogue::namesFindTheirOperations()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    QSet<QString> names;
    for (const OperationInfo& info : operationCatalogue()) {
        QCOMPARE(operationNamed(QLatin1String(info.name)), std::optional(info.id));
        QCOMPARE(window.action(QLatin1String(info.name)), window.action(info.id));
        QCOMPARE(window.action(info.id)->objectName(), QLatin1String(info.name));
        names.insert(QLatin1String(info.name));
    }
    QCOMPARE(names.size(), qsizetype(operationCatalogue().size()));
    QVERIFY(!operationNamed(QStringLiteral("Sort0")));
    QVERIFY(!window.execute(QStringLiteral("Sort0")));
}

QTEST_MAIN(TestOperationCatalogue)
#include "tst_operationcatalogue.moc"
