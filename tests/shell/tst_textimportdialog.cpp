/*
 * Drives the import of word lists through the main window: a fake picker returns chosen paths, and
 * each test checks what lands in the dictionaries folder, which dictionary opens, which message
 * boxes appear and which folders are remembered. Each test builds a WindowFixture and starts the
 * window, sometimes with one dictionary already in it. It then puts a fake picker on the text or
 * picture dialog and triggers the import, either with a real click on the Dictionaries tab or by
 * executing an action by name. Files to import are written into QTemporaryDir folders outside the
 * fixture, so each copy can be compared byte for byte with the picked file.
 */
#include "BoxWatcher.h"
#include "FakeFilePicker.h"
#include "WindowFixture.h"
#include "appearance/FormOpenPictureDialog.h"
#include "cards/Collation.h"
#include "cards/DictionaryStore.h"
#include "cards/LegacyEncoding.h"
#include "dictionaries/FormOpenTxtDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QtTest>

namespace {

// Fixture word list used by the copy and restart tests; importThreeTimesOpensEachCopy expects each
// copy of it to open with 12 cards.
const QString corpusWords = VOCADRILL_FIXTURES "/smoke/Words.txt";

// Text of the first selected row of the "lbDicts" list, or an empty string when nothing is
// selected; the findChild result is used directly, so the list must exist.
QString selected(TFormVocadrill& window)
{
    const QList<QListWidgetItem*> items =
        window.findChild<QListWidget*>("lbDicts")->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

QByteArray read(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array, so comparing with an empty QByteArray
    // checks that nothing was written, as in the Escape row of exportOfFieldsBecomesCards.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder away from the program's with a copy of a fixture in it.
QString placeOutside(const QTemporaryDir& outside, const QString& fixture, const QString& name)
{
    // The copy's file name is what the import names the dictionary after, e.g. "Headings.txt" is
    // expected to open as "Headings".
    const QString path = outside.filePath(name);
    QFile::copy(fixture, path);
    return path;
}

// "From file..." clicked on the Dictionaries tab, as a learner imports.
void clickFromFile(TFormVocadrill& window)
{
    // Tab index 2 holds "btFromFile"; the click is sent at the button's centre in window
    // coordinates, so it goes through the same event path as a learner's click.
    WindowTest::openTab(window, 2);
    WindowTest::clickAt(window, WindowTest::centreOf(
                                    window, *WindowTest::child<QWidget>(window, "btFromFile")));
}

} // namespace

class TestTextImportDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test, so collation does not depend on the machine's locale.
    void initTestCase() { Collation::setCollationLocale(QLocale(QLocale::English)); }

    void importThreeTimesOpensEachCopy();
    void cancelChangesNothing();
    void fileWithoutCardsIsKeptAndReported();
    void failedCopyChangesNothing();
    void foldersSurviveRestartAndStayApart();
    void exportOfFieldsBecomesCards_data();
    void exportOfFieldsBecomesCards();
    void importedListsReadRight_data();
    void importedListsReadRight();
    void fileThatIsNotTextIsRefused_data();
    void fileThatIsNotTextIsRefused();
};

// Lists from other places, imported on an English UTF-8 locale: each opens with its cards as
// written, and its copy keeps the picked file's bytes.
void TestTextImportDialog::importedListsReadRight_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("cards");
    const QString russian = "Животные:\r\ncat = кошка\r\ndog = собака\r\nbird = птица\r\n";
    const QStringList russianCards{"cat = кошка", "dog = собака", "bird = птица"};
    // Encodes the text in the named page through QStringEncoder; the same Russian list in several
    // pages must always give the same three cards.
    const auto encoded = [](const char* page, const QString& text) -> QByteArray {
        return QStringEncoder(page).encode(text);
    };
    QTest::newRow("windows-1251") << encoded("windows-1251", russian) << russianCards;
    QTest::newRow("KOI8-R") << encoded("KOI8-R", russian) << russianCards;
    QTest::newRow("IBM866") << encoded("IBM866", russian) << russianCards;
    QTest::newRow("UTF-16 LE without a mark") << encoded("UTF-16LE", russian) << russianCards;
    QTest::newRow("UTF-8 without a mark") << russian.toUtf8() << russianCards;
    // UTF-8 text followed by 4096 NUL bytes; the expected cards are the same three, so the
    // trailing NULs must yield no cards.
    QTest::newRow("padded with NULs") << russian.toUtf8() + QByteArray(4096, '\0') << russianCards;
    QTest::newRow("windows-1250")
        << encoded("windows-1250", "apple = jabłko\r\nbook = książka\r\nyellow = żółty\r\n")
        << QStringList{"apple = jabłko", "book = książka", "yellow = żółty"};
    QTest::newRow("windows-1253") << encoded("windows-1253", "water = νερό\r\nbread = ψωμί\r\n")
                                  << QStringList{"water = νερό", "bread = ψωμί"};
}

void TestTextImportDialog::importedListsReadRight()
{
    QFETCH(QByteArray, bytes);
    // Every row runs with windows-1252 as the program's legacy encoding, and no row is written in
    // that page, so the expected cards can only come from reading the page from the bytes
    // themselves.
    setProgramLegacyEncoding(LegacyEncoding{true, "windows-1252"});
    QTemporaryDir outside;
    const QString picked = outside.filePath("List.txt");
    {
        // The inner scope closes the file before the window starts, so every byte is on disk when
        // the import reads it.
        QFile file(picked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    fakePicker(window.FormOpenTxtDialog(), {picked});
    clickFromFile(window);
    QTEST(window.store().MyDictSL.lines(), "cards");
    // The copy must hold the picked bytes unchanged, not the text re-encoded.
    QCOMPARE(read(fixture.path("Vocadrill/List.txt")), bytes);
}

void TestTextImportDialog::fileThatIsNotTextIsRefused_data()
{
    QTest::addColumn<int>("size");
    // The sizes are multiples of 4, so fillRange covers every byte: for example 4096 / 4 = 1024
    // random quint32 values.
    QTest::newRow("5 MB, read on a worker thread") << 5 * 1024 * 1024;
    QTest::newRow("4 KB") << 4 * 1024;
}

// Random bytes picked by mistake are called what they are: no question whether to make cards,
// no copy in the dictionaries folder, and the open dictionary stays open.
void TestTextImportDialog::fileThatIsNotTextIsRefused()
{
    QFETCH(int, size);
    QTemporaryDir outside;
    const QString picked = outside.filePath("Noise.dat");
    {
        QByteArray noise(size, Qt::Uninitialized);
        // Fixed seed, so every run writes the same noise.
        QRandomGenerator random(21);
        random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        QFile file(picked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(noise);
    }
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", "cat = кошка\r\n");
    fakePicker(window.FormOpenTxtDialog(), {picked});
    // Answers No to any box and records its text; expecting exactly one text means no question
    // about making cards is asked.
    BoxWatcher boxes(QMessageBox::No);
    clickFromFile(window);

    // QTRY_COMPARE waits, because the refusal may come after the click has returned.
    QTRY_COMPARE(boxes.texts, QStringList{"«Noise.dat» — не список слов: это не текстовый файл"});
    QCOMPARE(QDir(fixture.path("Vocadrill")).entryList(QDir::Files), QStringList{"Animals.txt"});
    QCOMPARE(window.store().MyDictPath, fixture.path("Vocadrill/Animals.txt"));
    QCOMPARE(selected(window), QString("Animals"));
}

void TestTextImportDialog::exportOfFieldsBecomesCards_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("copy");
    // After Return the copy is expected as UTF-8 with a byte order mark; tabs become " = " and a
    // third field follows " // ", so "dog\tсобака\tpet" becomes "dog = собака // pet".
    QTest::newRow("Return") << int(Qt::Key_Return)
                            << QByteArray("\xEF\xBB\xBF"
                                          "cat = кошка\r\ndog = собака // pet\r\n");
    // An empty copy means Export.txt was never written.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QByteArray();
}

// A tab-separated export goes to the preview of a deck: Return writes its cards as a new
// dictionary and opens it, Escape writes nothing; the picked file is never written.
void TestTextImportDialog::exportOfFieldsBecomesCards()
{
    QFETCH(int, key);
    QFETCH(QByteArray, copy);
    QTemporaryDir outside;
    const QString picked = outside.filePath("Export.tsv");
    const QByteArray exported = "cat\tкошка\r\ndog\tсобака\tpet\r\n";
    {
        QFile file(picked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(exported);
    }
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", "cat = кошка\r\n");
    fakePicker(window.FormOpenTxtDialog(), {picked});
    BoxWatcher boxes;
    clickFromFile(window);
    DeckImport& import = window.FormOpenTxtDialog().deckImport();
    // The preview must be the active window before the key goes to QApplication::focusWidget();
    // otherwise the key would reach the main window.
    QTRY_VERIFY(import.preview() && import.preview()->isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    // Escape leaves Animals.txt open; Return opens the new Export.txt.
    const QString opened = fixture.path(copy.isEmpty() ? "Vocadrill/Animals.txt"
                                                       : "Vocadrill/Export.txt");
    QTRY_COMPARE(window.store().MyDictPath, opened);
    QTRY_VERIFY(!import.preview());
    QCOMPARE(read(fixture.path("Vocadrill/Export.txt")), copy);
    // Both keys leave the picked file with its exported bytes unchanged.
    QCOMPARE(read(picked), exported);
    QCOMPARE(boxes.texts, QStringList());
}

void TestTextImportDialog::importThreeTimesOpensEachCopy()
{
    QTemporaryDir outside;
    const QString picked = placeOutside(outside, corpusWords, "Words.txt");
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    FakeFilePicker* picker = fakePicker(window.FormOpenTxtDialog(), {picked, picked, picked});

    // The same file is imported three times; earlier copies stay, so the names gain suffixes:
    // "Words", "Words (1)", "Words (2)".
    for (const QString name : {"Words", "Words (1)", "Words (2)"}) {
        QVERIFY(window.execute("FromFile0"));
        const QString target = fixture.path("Vocadrill/" + name + ".txt");
        QCOMPARE(read(target), read(corpusWords));
        QCOMPARE(window.store().MyDictPath, target);
        QCOMPARE(window.store().MyDictSL.count(), 12);
        QCOMPARE(selected(window), name);
        QCOMPARE(window.findChild<QLabel*>("TextDict")->text(), name);
    }
    // The interface is in Russian; the preselected first entry shows every kind of word list and
    // deck.
    QCOMPARE(picker->calls.first().filter,
             QString("Списки слов и колоды (*.txt *.csv *.tsv *.apkg *.colpkg *.kvtml *.cards);;"
                     "Текстовые файлы (*.txt);;Файлы CSV и TSV (*.csv *.tsv);;Пакеты Anki (*.apkg "
                     "*.colpkg);;Словари KDE (*.kvtml);;Карточки Mnemosyne (*.cards);;Все файлы "
                     "(*.* *)"));
    // The first pick starts in the home folder, later picks start in the folder of the last picked
    // file, and that folder is saved as one line ending in CRLF in Data/TxtName.txt.
    QCOMPARE(picker->calls.first().startFolder, QDir::homePath());
    QCOMPARE(picker->calls.last().startFolder, outside.path());
    QCOMPARE(read(fixture.path("Data/TxtName.txt")), (outside.path() + "\r\n").toUtf8());
}

void TestTextImportDialog::cancelChangesNothing()
{
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", "cat = кошка\r\n");
    // With no paths the picker returns nothing, as a cancel does.
    fakePicker(window.FormOpenTxtDialog());
    QVERIFY(window.execute("FromFile0"));
    QCOMPARE(QDir(fixture.path("Vocadrill")).entryList(QDir::Files), QStringList{"Animals.txt"});
    QCOMPARE(window.store().MyDictPath, fixture.path("Vocadrill/Animals.txt"));
    // A cancel does not record a last folder either.
    QVERIFY(!QFileInfo::exists(fixture.path("Data/TxtName.txt")));
}

void TestTextImportDialog::fileWithoutCardsIsKeptAndReported()
{
    QTemporaryDir outside;
    const QString picked = placeOutside(
        outside, VOCADRILL_FIXTURES "/corpus/lines/only_noncard_lines.txt", "Headings.txt");
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", "cat = кошка\r\n");
    fakePicker(window.FormOpenTxtDialog(), {picked});
    BoxWatcher boxes;
    QVERIFY(window.execute("FromFile0"));

    // The only box is the no-cards message; the file is still copied and opened, with an empty
    // card list.
    QCOMPARE(boxes.texts, QStringList{window.messageText("msThereAreNoProperLinesInThisFile")});
    QCOMPARE(read(fixture.path("Vocadrill/Headings.txt")), read(picked));
    QCOMPARE(window.store().MyDictPath, fixture.path("Vocadrill/Headings.txt"));
    QVERIFY(window.store().MyDictSL.isEmpty());
    QCOMPARE(selected(window), QString("Headings"));
}

void TestTextImportDialog::failedCopyChangesNothing()
{
    QTemporaryDir outside;
    WindowFixture fixture;
    TFormVocadrill& window = fixture.startWith("Animals.txt", "cat = кошка\r\n");
    // This path is never created, so the copy into the dictionaries folder fails.
    fakePicker(window.FormOpenTxtDialog(), {outside.filePath("vanished.txt")});
    BoxWatcher boxes;
    QVERIFY(window.execute("FromFile0"));

    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains("vanished.txt"));
    QCOMPARE(QDir(fixture.path("Vocadrill")).entryList(QDir::Files), QStringList{"Animals.txt"});
    QCOMPARE(window.store().MyDictPath, fixture.path("Vocadrill/Animals.txt"));
    QCOMPARE(selected(window), QString("Animals"));
    // A failed copy does not record the picked file's folder.
    QVERIFY(!QFileInfo::exists(fixture.path("Data/TxtName.txt")));
}

void TestTextImportDialog::foldersSurviveRestartAndStayApart()
{
    QTemporaryDir texts;
    QTemporaryDir pictures;
    const QString words = placeOutside(texts, corpusWords, "Words.txt");
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::darkGreen);
    QVERIFY(tile.save(pictures.filePath("Leaves.jpg")));

    // One fixture spans both runs, so whatever the first run saves in its folders is there after
    // the restart.
    WindowFixture fixture;
    {
        TFormVocadrill& window = fixture.start();
        fakePicker(window.FormOpenTxtDialog(), {words});
        FakeFilePicker* picturePicker =
            fakePicker(window.FormOpenPictureDialog(), {pictures.filePath("Leaves.jpg")});
        QVERIFY(window.execute("FromFile0"));
        QVERIFY(window.execute("Top0"));
        QVERIFY(window.execute("FromFile00"));
        QCOMPARE(picturePicker->calls.first().filter,
                 QString("Рисунки (*.jpg *.jpeg *.png *.bmp);;Все файлы (*)"));
        QCOMPARE(picturePicker->calls.first().startFolder, QDir::homePath());
        // Ends the first run, so the second start reads what the first one saved.
        fixture.stop();
    }

    TFormVocadrill& window = fixture.start();
    FakeFilePicker* textPicker = fakePicker(window.FormOpenTxtDialog());
    FakeFilePicker* picturePicker = fakePicker(window.FormOpenPictureDialog());
    QVERIFY(window.execute("FromFile0"));
    QVERIFY(window.execute("Top0"));
    QVERIFY(window.execute("FromFile00"));
    // Each picker starts in its own last folder: texts for word lists and pictures for
    // backgrounds, not one shared folder.
    QCOMPARE(textPicker->calls.first().startFolder, texts.path());
    QCOMPARE(picturePicker->calls.first().startFolder, pictures.path());
    QCOMPARE(read(fixture.path("Data/BGName.txt")), (pictures.path() + "\r\n").toUtf8());
}

QTEST_MAIN(TestTextImportDialog)
#include "tst_textimportdialog.moc"
