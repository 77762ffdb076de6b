/*
 * Tests FileError's messages and the operation, path and reason carried by the errors that file
 * helpers throw. wording builds each error directly for every Operation and compares the text in
 * English and Russian. wordedInTheLanguageWhenAsked shows that the part naming what failed follows
 * the language selected when message() is called. failingCallsTellTheirOperationAndPath runs real
 * calls that fail inside a temporary folder holding a plain file. It catches the FileError they
 * throw and checks its operation, path, reason and the start of its message.
 */
#include "cards/DataPaths.h"
#include "cards/DictionaryOperations.h"
#include "cards/FileError.h"
#include "cards/TextFile.h"
#include "settings/BackgroundPictureFile.h"
#include "shell/InterfaceLanguage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using Operation = FileError::Operation;
using FailingCall = std::function<void(const QString& folder)>;
// Registered so a std::function can be a QTest data column.
Q_DECLARE_METATYPE(FailingCall)

namespace {

// The reasons a row can give: the system's message, none, or one of the program's own, which
// are worded in the language selected when the error is made.
enum class Reason
{
    System,
    None,
    NoPicture,
    TooLarge,
};

// Gives the reason string passed to FileError and expected back from reason(); the picture reason
// is built from 9000 × 600 against a limit of 8192, the numbers the expected messages spell out.
QString reasonText(Reason reason)
{
    switch (reason) {
    case Reason::System:
        return QStringLiteral("Permission denied");
    case Reason::None:
        return {};
    case Reason::NoPicture:
        return FileError::noPicture();
    case Reason::TooLarge:
        return FileError::pictureTooLarge(9000, 600, 8192);
    }
    // Reached only by a value outside the enum, which gets no reason.
    return {};
}

} // namespace

class TestFileError : public QObject
{
    Q_OBJECT

private slots:
    void wording_data();
    void wording();
    void wordedInTheLanguageWhenAsked();
    void failingCallsTellTheirOperationAndPath_data();
    void failingCallsTellTheirOperationAndPath();
};

void TestFileError::wording_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<QString>("message");

    const QString en = InterfaceLanguage::English;
    const QString ru = InterfaceLanguage::Russian;
    // The message form is the path, then what failed, then the reason, joined by colons.
    QTest::newRow("read, English")
        << en << Operation::Read << Reason::System
        << "/home/l/Dicts/a.txt: cannot read the file: Permission denied";
    QTest::newRow("read, Russian")
        << ru << Operation::Read << Reason::System
        << "/home/l/Dicts/a.txt: не удаётся прочитать файл: Permission denied";
    QTest::newRow("write, English")
        << en << Operation::Write << Reason::System
        << "/home/l/Dicts/a.txt: cannot write the file: Permission denied";
    QTest::newRow("write, Russian")
        << ru << Operation::Write << Reason::System
        << "/home/l/Dicts/a.txt: не удаётся записать файл: Permission denied";
    QTest::newRow("copy, English")
        << en << Operation::Copy << Reason::System
        << "/home/l/Dicts/a.txt: cannot copy the file: Permission denied";
    QTest::newRow("copy, Russian")
        << ru << Operation::Copy << Reason::System
        << "/home/l/Dicts/a.txt: не удаётся скопировать файл: Permission denied";
    QTest::newRow("move, English")
        << en << Operation::Move << Reason::System
        << "/home/l/Dicts/a.txt: cannot move the file: Permission denied";
    QTest::newRow("move, Russian")
        << ru << Operation::Move << Reason::System
        << "/home/l/Dicts/a.txt: не удаётся переместить файл: Permission denied";
    QTest::newRow("delete, English")
        << en << Operation::Delete << Reason::System
        << "/home/l/Dicts/a.txt: cannot delete the file: Permission denied";
    QTest::newRow("delete, Russian")
        << ru << Operation::Delete << Reason::System
        << "/home/l/Dicts/a.txt: не удаётся удалить файл: Permission denied";
    // A folder that cannot be made has no reason of its own: the message ends with what failed.
    QTest::newRow("folder, English") << en << Operation::CreateFolder << Reason::None
                                     << "/home/l/Dicts/a.txt: cannot create the folder";
    QTest::newRow("folder, Russian") << ru << Operation::CreateFolder << Reason::None
                                     << "/home/l/Dicts/a.txt: не удаётся создать папку";
    // The reason text comes from FileError::pictureTooLarge and is worded in the row's language,
    // as the operation is.
    QTest::newRow("picture too large, English")
        << en << Operation::ShowPicture << Reason::TooLarge
        << "/home/l/Dicts/a.txt: cannot show the picture: the picture is 9000 × 600 pixels, more "
           "than 8192 × 8192 allowed";
    QTest::newRow("picture too large, Russian")
        << ru << Operation::ShowPicture << Reason::TooLarge
        << "/home/l/Dicts/a.txt: не удаётся показать рисунок: рисунок размером 9000 × 600 "
           "пикселей, а допустимо не больше 8192 × 8192";
    QTest::newRow("no picture, English")
        << en << Operation::SavePicture << Reason::NoPicture
        << "/home/l/Dicts/a.txt: cannot save the picture: there is no "
           "picture";
    QTest::newRow("no picture, Russian")
        << ru << Operation::SavePicture << Reason::NoPicture
        << "/home/l/Dicts/a.txt: не удаётся сохранить рисунок: рисунка "
           "нет";
    // A file refused by the import is named as the learner picked it.
    QTest::newRow("not text, English") << en << Operation::ImportWordList << Reason::None
                                       << "a.txt is not a word list: it is not a text file";
    QTest::newRow("not text, Russian") << ru << Operation::ImportWordList << Reason::None
                                       << "«a.txt» — не список слов: это не текстовый файл";
}

void TestFileError::wording()
{
    QFETCH(QString, language);
    QFETCH(Operation, operation);
    QFETCH(Reason, reason);
    QFETCH(QString, message);
    // Selection must succeed before reasonText runs, because the program's own reasons are worded
    // when they are made.
    InterfaceLanguage interfaceLanguage;
    QVERIFY(interfaceLanguage.select(language));

    const QString path = QStringLiteral("/home/l/Dicts/a.txt");
    const FileError error(operation, path, reasonText(reason));
    QCOMPARE(error.message(), message);
    // what() carries the same text, which must decode back as UTF-8 for the Russian rows to match.
    QCOMPARE(QString::fromStdString(error.what()), message);
    QCOMPARE(error.operation(), operation);
    QCOMPARE(error.path(), path);
    // The reason is returned exactly as given.
    QCOMPARE(error.reason(), reasonText(reason));
}

// An error made on a worker thread may be shown after the learner changed the language: what
// failed is worded when the message is asked for, the reason stays as it was given.
void TestFileError::wordedInTheLanguageWhenAsked()
{
    InterfaceLanguage language;
    // Made before any language is selected, with a system reason that stays English under both
    // selections.
    const FileError error(Operation::Write, QStringLiteral("/d/a.txt"),
                          QStringLiteral("No space left on device"));
    QVERIFY(language.select(InterfaceLanguage::Russian));
    QCOMPARE(error.message(),
             QStringLiteral("/d/a.txt: не удаётся записать файл: No space left on device"));
    QVERIFY(language.select(InterfaceLanguage::English));
    QCOMPARE(error.message(),
             QStringLiteral("/d/a.txt: cannot write the file: No space left on device"));
}

void TestFileError::failingCallsTellTheirOperationAndPath_data()
{
    QTest::addColumn<FailingCall>("call");
    QTest::addColumn<Operation>("operation");
    // The failing path, relative to the test's folder, in which "plain" is a file.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("hasReason");

    // Adds one row, turning the relative path into a QString.
    const auto row = [](const char* name, FailingCall call, Operation operation, const char* path,
                        bool hasReason) {
        QTest::newRow(name) << call << operation << QString::fromUtf8(path) << hasReason;
    };
    row(
        "reading a missing file",
        [](const QString& folder) { TextFile::readLines(folder + "/missing.txt"); },
        Operation::Read, "missing.txt", true);
    // "plain" is a file, so nothing can be written at plain/a.
    row(
        "writing below a file",
        [](const QString& folder) { TextFile::writeBytes(folder + "/plain/a", "x"); },
        Operation::Write, "plain/a", true);
    // The copy reports the missing source, not the destination folder.
    row(
        "copying a missing dictionary",
        [](const QString& folder) { CopyDictionaryFile(folder + "/missing.txt", folder); },
        Operation::Copy, "missing.txt", true);
    // With a file as the program folder, the data folder cannot be created, and CreateFolder
    // carries no reason.
    row(
        "data folders below a file",
        [](const QString& folder) { PrepareDataFolders(folder + "/plain", folder + "/documents"); },
        Operation::CreateFolder, "plain/Data", false);
    // A null QImage gives the program's own no-picture reason.
    row(
        "saving no picture",
        [](const QString& folder) { BackgroundPictureFile::write(folder + "/Top.jpg", QImage()); },
        Operation::SavePicture, "Top.jpg", true);
    // A folder with content at the picture's path makes the delete fail.
    row(
        "deleting a folder as a picture",
        [](const QString& folder) {
            QDir(folder).mkpath("Top.jpg/inside");
            BackgroundPictureFile::remove(folder + "/Top.jpg");
        },
        Operation::Delete, "Top.jpg", true);
}

void TestFileError::failingCallsTellTheirOperationAndPath()
{
    QFETCH(FailingCall, call);
    QFETCH(Operation, operation);
    QFETCH(QString, path);
    QFETCH(bool, hasReason);
    QTemporaryDir folder;
    // The empty file "plain" makes the rows that go below it fail.
    QFile plain(folder.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    try {
        call(folder.path());
        // Reached only if the call returned without throwing.
        QFAIL("no FileError");
    } catch (const FileError& error) {
        QCOMPARE(error.operation(), operation);
        // The error's path is normalised with cleanPath before being compared with the joined
        // expected path.
        QCOMPARE(QDir::cleanPath(error.path()), folder.filePath(path));
        QCOMPARE(!error.reason().isEmpty(), hasReason);
        // Every message in these rows must begin with the path in native separators and ": ".
        QVERIFY2(error.message().startsWith(QDir::toNativeSeparators(error.path()) + ": "),
                 qPrintable(error.message()));
    }
}

QTEST_MAIN(TestFileError)
#include "tst_fileerror.moc"
