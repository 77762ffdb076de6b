#include "BoxWatcher.h"
#include "cards/CardLine.h"
#include "cards/Collation.h"
#include "cards/TextFile.h"
#include "decks/CardFields.h"
#include "decks/DeckCards.h"
#include "decks/DeckReading.h"
#include "dictionaries/DictionaryExport.h"
#include "dictionaries/FormOpenTxtDialog.h"
#include "FakeFilePicker.h"
#include "shell/InterfaceLanguage.h"
#include "shell/MessagePanel.h"
#include "shell/SingleInstance.h"
#include "widgets/LongWork.h"
#include "WindowFixture.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QtTest>

namespace {

// A KDE vocabulary file of two words, one with a pronunciation and one with a comment.
const QString animalsFixture = VOCADRILL_FIXTURES "/deckimport/Animals.kvtml";

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray animalsKvtml = read(animalsFixture);

QString write(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// The message the window shows now; nothing while the panel is hidden.
QString message(TFormVocadrill& window)
{
    const auto* panel = window.findChild<MessagePanel*>("recMessage");
    return panel->isVisible() ? panel->text() : QString();
}

QStringList dictionaryFiles(const WindowFixture& fixture)
{
    return QDir(fixture.path("Vocadrill")).entryList(QDir::Files, QDir::Name);
}

// The button of the Dictionaries tab clicked, as a learner clicks it.
void clickDictionariesButton(TFormVocadrill& window, const char* name)
{
    WindowTest::openTab(window, 2);
    WindowTest::clickChild(window, name);
}

// The preview, once the deck has been read and the preview has come up over the window.
DeckPreview* shownPreview(TFormVocadrill& window)
{
    DeckImport& import = window.FormOpenTxtDialog().deckImport();
    if (!QTest::qWaitFor([&] { return import.preview() && import.preview()->isVisible(); }))
        return nullptr;
    return import.preview();
}

// The preview of deck, picked by "From file..." on the Dictionaries tab, once it is active over
// the window.
DeckPreview* pickedPreview(TFormVocadrill& window, const QString& deck)
{
    fakePicker(window.FormOpenTxtDialog(), {deck});
    clickDictionariesButton(window, "btFromFile");
    DeckPreview* preview = shownPreview(window);
    return preview && QTest::qWaitForWindowActive(preview) ? preview : nullptr;
}

// The interface language of a test's row.
void addLanguageColumn()
{
    QTest::addColumn<QString>("language");
}

bool selectRowLanguage(TFormVocadrill& window)
{
    QFETCH(QString, language);
    return window.language().select(language);
}

// The preview's button of that role, clicked at its place in the preview.
void clickButton(DeckPreview& preview, QDialogButtonBox::StandardButton role)
{
    QPushButton* button = preview.findChild<QDialogButtonBox*>()->button(role);
    WindowTest::clickAt(preview, WindowTest::centreOf(preview, *button));
}

} // namespace

class TestDeckImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }

    void returnAcceptsTheDefaults_data();
    void returnAcceptsTheDefaults();
    void severalDecksMakeADictionaryEach();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void deckThatCannotBeReadWritesNothing();
    void wordListThatBeginsAsFieldsIsCopied();
    void textsFollowTheLanguage();
    void laterCopyHandsItsFileOver();
    void fileHandedOverDuringLongWorkWaitsForIt();
    void exportReadsBackAsTheSameCards_data();
    void exportReadsBackAsTheSameCards();
};

void TestDeckImport::returnAcceptsTheDefaults_data()
{
    addLanguageColumn();
    QTest::newRow("English") << InterfaceLanguage::English;
    QTest::newRow("Russian") << InterfaceLanguage::Russian;
}

// The learner picks a deck with "From file...", sees its cards, and presses Return: the new
// dictionary holds the cards the preview showed, under the name it proposed, and is open.
void TestDeckImport::returnAcceptsTheDefaults()
{
    QTemporaryDir outside;
    const QString deck = write(outside, "Animals.kvtml", animalsKvtml);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Words.txt", WindowTest::animals);
    QVERIFY(selectRowLanguage(window));
    DeckPreview* preview = pickedPreview(window, deck);
    QVERIFY(preview);
    const QString name = preview->findChild<QLineEdit*>("edDictionaryName")->text();
    QVERIFY(!name.isEmpty());
    const Deck parsed = DeckReading::read(deck);
    const QStringList cards = DeckCards::cardLines(parsed, parsed.roles);
    QCOMPARE(QuestionOf(cards.first()), "cat");
    QCOMPARE(AnswerOf(cards.first()), "кошка");
    QCOMPARE(preview->findChild<QPlainTextEdit*>("mmDeckCards")->toPlainText(), cards.join(u'\n'));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const QString made = fixture.path("Vocadrill/" + name + ".txt");
    QTRY_COMPARE(window.store().MyDictPath, made);
    QCOMPARE(window.store().MyDictSL.lines(), cards);
    QCOMPARE(dictionaryFiles(fixture), (QStringList{name + ".txt", "Words.txt"}));
    QCOMPARE(read(deck), animalsKvtml);
    QTRY_VERIFY(!window.FormOpenTxtDialog().deckImport().preview());
}

// A package of two decks: by default each deck becomes a dictionary of its own, named after
// it, and the first one opens.
void TestDeckImport::severalDecksMakeADictionaryEach()
{
    QTemporaryDir outside;
    const QByteArray package = read(VOCADRILL_FIXTURES "/decks/anki21b-two-decks.colpkg");
    const QString deck = write(outside, "Two decks.colpkg", package);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Words.txt", WindowTest::animals);
    DeckPreview* preview = pickedPreview(window, deck);
    QVERIFY(preview);
    QVERIFY(preview->findChild<QRadioButton*>("rbDictionaryPerDeck")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    const QString verbs = fixture.path("Vocadrill/Languages - Verbs.txt");
    QTRY_COMPARE(window.store().MyDictPath, verbs);
    QCOMPARE(window.store().MyDictSL.lines(),
             (QStringList{"to go = идти; ехать", "to run = бежать"}));
    QCOMPARE(dictionaryFiles(fixture),
             (QStringList{"Geography.txt", "Languages - Verbs.txt", "Words.txt"}));
    QCOMPARE(TextFile::readLines(fixture.path("Vocadrill/Geography.txt")),
             (QStringList{"... is the capital of ...(country). = Paris, France // in Europe",
                          "river = река", "The ... flows into the ［Caspian］ Sea. = Volga"}));
    QCOMPARE(read(deck), package);
}

void TestDeckImport::cancelWritesNothing_data()
{
    QTest::addColumn<bool>("byKey");
    addLanguageColumn();
    QTest::newRow("Escape") << true << InterfaceLanguage::English;
    QTest::newRow("a click on Cancel") << false << InterfaceLanguage::English;
    QTest::newRow("Escape, in Russian") << true << InterfaceLanguage::Russian;
    QTest::newRow("a click on Cancel, in Russian") << false << InterfaceLanguage::Russian;
}

void TestDeckImport::cancelWritesNothing()
{
    QFETCH(bool, byKey);
    QTemporaryDir outside;
    const QString deck = write(outside, "Animals.kvtml", animalsKvtml);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Words.txt", WindowTest::animals);
    QVERIFY(selectRowLanguage(window));
    DeckPreview* preview = pickedPreview(window, deck);
    QVERIFY(preview);
    if (byKey)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        clickButton(*preview, QDialogButtonBox::Cancel);

    QTRY_VERIFY(!window.FormOpenTxtDialog().deckImport().preview());
    QTest::qWait(0);
    QVERIFY(!window.findChild<LongWork*>()->busy());
    QCOMPARE(dictionaryFiles(fixture), QStringList{"Words.txt"});
    QCOMPARE(window.store().MyDictPath, fixture.path("Vocadrill/Words.txt"));
    QCOMPARE(read(deck), animalsKvtml);
}

// A package whose zip is cut short is refused with a message; nothing is written.
void TestDeckImport::deckThatCannotBeReadWritesNothing()
{
    QTemporaryDir outside;
    QByteArray broken = QByteArray("PK\x03\x04", 4) + QByteArray(60, '\x01');
    const QString deck = write(outside, "Broken.apkg", broken);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Words.txt", WindowTest::animals);
    fakePicker(window.FormOpenTxtDialog(), {deck});
    BoxWatcher boxes;
    clickDictionariesButton(window, "btFromFile");
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains("Broken.apkg"), qPrintable(boxes.texts.first()));
    QVERIFY(!window.FormOpenTxtDialog().deckImport().preview());
    QCOMPARE(dictionaryFiles(fixture), QStringList{"Words.txt"});
    QCOMPARE(read(deck), broken);
}

// A word list longer than the look at a file's beginning: fields at first, a card line further
// on. Read whole it is no list of fields, so it is copied as it is and opened, as a short one
// is, where it was refused as no deck.
void TestDeckImport::wordListThatBeginsAsFieldsIsCopied()
{
    QByteArray text;
    for (int i = 0; i < 5000; ++i)
        text += "word" + QByteArray::number(i) + "\tслово\r\n";
    text += "cat = кошка\r\n";
    QVERIFY(text.size() > 64 * 1024);
    QTemporaryDir outside;
    const QString list = write(outside, "Long.txt", text);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Words.txt", WindowTest::animals);
    fakePicker(window.FormOpenTxtDialog(), {list});
    BoxWatcher boxes;
    clickDictionariesButton(window, "btFromFile");
    QTRY_COMPARE(window.store().MyDictPath, fixture.path("Vocadrill/Long.txt"));
    QCOMPARE(window.store().MyDictSL.lines(), QStringList{"cat = кошка"});
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.value(0)));
    const QStringList copied = TextFile::readLines(fixture.path("Vocadrill/Long.txt"));
    QCOMPARE(copied.size(), 5001);
    QCOMPARE(copied.first(), "word0\tслово");
    QCOMPARE(read(list), text);
}

// In Russian the preview, its buttons and the export's button speak Russian, and they go back
// to English with the language.
void TestDeckImport::textsFollowTheLanguage()
{
    QTemporaryDir outside;
    const QString deck = write(outside, "Animals.kvtml", animalsKvtml);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Words.txt", WindowTest::animals);
    QVERIFY(window.language().select(InterfaceLanguage::Russian));
    QCOMPARE(WindowTest::child<QPushButton>(window, "btExport")->text(), "Экспорт...");
    DeckPreview* preview = pickedPreview(window, deck);
    QVERIFY(preview);
    QCOMPARE(preview->windowTitle(), "Импорт: Animals");
    const auto buttons = preview->findChild<QDialogButtonBox*>();
    QCOMPARE(WindowTest::child<QPushButton>(*preview, "btImport")->text(), "Импортировать");
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), "Отмена");
    QVERIFY(preview->findChild<QLabel*>("lbDeckSummary")->text().contains("карточек 2"));
    QStringList labels;
    for (QLabel* label : preview->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text :
         {"Вопрос:", "Ответ:", "Комментарий:", "Транскрипция:", "Имя нового словаря:", "Карточки:"})
        QVERIFY2(labels.contains(QString::fromUtf8(text)), text);

    QVERIFY(window.language().select(InterfaceLanguage::English));
    QCOMPARE(preview->windowTitle(), "Import Animals");
    QCOMPARE(WindowTest::child<QPushButton>(*preview, "btImport")->text(), "Import");
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), "Cancel");
    QCOMPARE(WindowTest::child<QPushButton>(window, "btExport")->text(), "Export...");
}

// "vocadrill FILE" while the program runs: the later copy hands the file over, and the running
// window shows the file's preview; Return imports it.
void TestDeckImport::laterCopyHandsItsFileOver()
{
    QTemporaryDir outside;
    const QString deck = write(outside, "Animals.kvtml", animalsKvtml);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Words.txt", WindowTest::animals);
    QTemporaryDir programFolder;
    SingleInstance running(programFolder.path());
    running.listen();
    window.followHandOvers(running);

    QVERIFY(SingleInstance(programFolder.path()).handOverToRunningCopy(deck));
    DeckPreview* preview = shownPreview(window);
    QVERIFY(preview);
    QVERIFY(QTest::qWaitForWindowActive(preview));
    const QString name = preview->findChild<QLineEdit*>("edDictionaryName")->text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(window.store().MyDictPath, fixture.path("Vocadrill/" + name + ".txt"));
    QCOMPARE(window.store().MyDictSL.count(), 2);
}

// A file handed over while long work on the dictionary runs is imported once the work ends.
void TestDeckImport::fileHandedOverDuringLongWorkWaitsForIt()
{
    QTemporaryDir outside;
    const QString deck = write(outside, "Animals.kvtml", animalsKvtml);
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Words.txt", WindowTest::animals);
    auto* longWork = window.findChild<LongWork*>();
    const auto release = std::make_shared<QSemaphore>();
    auto unblock = qScopeGuard([release] { release->release(); });
    longWork->run([release] { release->acquire(); }, [] {});

    window.importFile(deck);
    QCoreApplication::processEvents();
    QVERIFY(longWork->busy());
    QVERIFY(!window.FormOpenTxtDialog().deckImport().preview());
    unblock.dismiss();
    release->release();
    DeckPreview* preview = shownPreview(window);
    QVERIFY(preview);
    QCOMPARE(preview->findChild<QPlainTextEdit*>("mmDeckCards")->toPlainText().count(u'\n'), 1);
}

void TestDeckImport::exportReadsBackAsTheSameCards_data()
{
    QTest::addColumn<QString>("fileName");
    addLanguageColumn();
    QTest::addColumn<QString>("exportedMessage");
    QTest::newRow("Anki package") << "Words.apkg" << InterfaceLanguage::English << "Exported to ";
    QTest::newRow("KDE vocabulary file")
        << "Words.kvtml" << InterfaceLanguage::English << "Exported to ";
    QTest::newRow("Anki package, in Russian")
        << "Words.apkg" << InterfaceLanguage::Russian << "Экспортировано в ";
    QTest::newRow("KDE vocabulary file, in Russian")
        << "Words.kvtml" << InterfaceLanguage::Russian << "Экспортировано в ";
}

// The open dictionary exported with the Dictionaries tab's button and read back by the import,
// also through the window's "From file..." and its preview: every card keeps its question,
// answer, comment and transcription, also text that is markup in the exported file.
void TestDeckImport::exportReadsBackAsTheSameCards()
{
    QFETCH(QString, fileName);
    QFETCH(QString, exportedMessage);
    const QStringList lines{"water [ˈwɔːtə] = вода", "child [tʃaɪld] = ребёнок // plural children",
                            "<b>bold</b> & \"quoted\" = жирный < тонкий > ничто",
                            "Where is the station? = Где находится вокзал?"};
    QTemporaryDir outside;
    const QString target = outside.filePath(fileName);
    WindowFixture fixture;
    TFormVocadrill& window =
        fixture.startWith("Words.txt", "\xEF\xBB\xBF" + lines.join("\r\n").toUtf8() + "\r\n");
    QVERIFY(selectRowLanguage(window));
    FakeFilePicker* picker = fakePicker(window.dictionaryExport(), {target});
    clickDictionariesButton(window, "btExport");

    QTRY_COMPARE(message(window), exportedMessage + QDir::toNativeSeparators(target));
    QCOMPARE(picker->calls.first().filter, DictionaryExport::Filter());
    QVERIFY(picker->calls.first().startFolder.endsWith("/Words.apkg"));
    const Deck deck = DeckReading::read(target);
    QList<CardFields> exported;
    for (const QString& line : DeckCards::cardLines(deck, deck.roles))
        exported << CardFields::of(line);
    QList<CardFields> original;
    for (const QString& line : lines)
        original << CardFields::of(line);
    QCOMPARE(exported.size(), original.size());
    for (qsizetype i = 0; i < original.size(); ++i) {
        QCOMPARE(exported.at(i).question, original.at(i).question);
        QCOMPARE(exported.at(i).answer, original.at(i).answer);
        QCOMPARE(exported.at(i).comment, original.at(i).comment);
        QCOMPARE(exported.at(i).transcription, original.at(i).transcription);
    }
    QCOMPARE(deck.deckNames.value(0), "Words");

    DeckPreview* preview = pickedPreview(window, target);
    QVERIFY(preview);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(window.store().MyDictPath, fixture.path("Vocadrill/Words (1).txt"));
    const QStringList imported = window.store().MyDictSL.lines();
    QCOMPARE(imported.size(), original.size());
    for (qsizetype i = 0; i < original.size(); ++i) {
        const CardFields card = CardFields::of(imported.at(i));
        QCOMPARE(card.question, original.at(i).question);
        QCOMPARE(card.answer, original.at(i).answer);
        QCOMPARE(card.comment, original.at(i).comment);
        QCOMPARE(card.transcription, original.at(i).transcription);
    }
}

QTEST_MAIN(TestDeckImport)
#include "tst_deckimport.moc"
