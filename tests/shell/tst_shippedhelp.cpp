/*
 * Checks the help texts and manual shipped in the data folder. The two help files must start with
 * the UTF-8 byte order mark, decode as UTF-8, end every line with CR LF, carry the same numbered
 * sections in both languages and name the current commands. The HTML manual must be UTF-8, marked
 * as Russian, and load nothing from outside itself. Raw bytes come through readData and lines
 * through the program's own TextFile reader.
 */
#include "cards/TextFile.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest>

namespace {

QByteArray readData(const QString& name)
{
    // A missing or unreadable file gives an empty array, so the byte checks fail on their first
    // startsWith instead of crashing.
    QFile file(QStringLiteral(VOCADRILL_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8);
    // The whole buffer is decoded at once and the text is discarded; only hasError matters, and it
    // is set by any malformed sequence.
    decoder.decode(bytes);
    return !decoder.hasError();
}

// The numbers of the sections ("1. ...", "2. ...") that head the help text's parts.
QStringList sectionNumbers(const QStringList& lines)
{
    // A heading is digits, a dot, one space and a non-space at the very start of the line: "12.
    // Words" yields "12", while "  2. x", "1.5" or "3.  x" yield nothing.
    static const QRegularExpression heading(QStringLiteral("^(\\d+)\\. \\S"));
    QStringList numbers;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = heading.match(line);
        if (match.hasMatch())
            numbers << match.captured(1);
    }
    return numbers;
}

} // namespace

class TestShippedHelp : public QObject
{
    Q_OBJECT

private slots:
    void helpFileIsMarkedUtf8WithCrLf_data();
    void helpFileIsMarkedUtf8WithCrLf();
    void bothLanguagesHaveTheSameSections();
    void helpNamesTheCommandsAsTheyAre_data();
    void helpNamesTheCommandsAsTheyAre();
    void manualIsSelfContained();
};

void TestShippedHelp::helpFileIsMarkedUtf8WithCrLf_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Russian") << "Help.txt";
    QTest::newRow("English") << "Help.En.txt";
}

void TestShippedHelp::helpFileIsMarkedUtf8WithCrLf()
{
    QFETCH(QString, name);
    const QByteArray bytes = readData(name);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(isUtf8(bytes));
    QVERIFY(bytes.endsWith("\r\n"));
    // Both counts equal to the number of CR LF pairs means no lone CR and no lone LF: "a\r\nb\n"
    // has two LFs but one pair and fails.
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));

    const QStringList lines = TextFile::readLines(QStringLiteral(VOCADRILL_DATA "/") + name);
    QVERIFY(lines.size() > 100);
    QVERIFY(lines.contains(QStringLiteral("    cat [kæt] = кошка // pet")));
}

void TestShippedHelp::bothLanguagesHaveTheSameSections()
{
    const QStringList russian =
        sectionNumbers(TextFile::readLines(QStringLiteral(VOCADRILL_DATA "/Help.txt")));
    const QStringList english =
        sectionNumbers(TextFile::readLines(QStringLiteral(VOCADRILL_DATA "/Help.En.txt")));
    // A floor on the count, so two files that both lost their headings cannot pass by comparing
    // two empty lists.
    QVERIFY(russian.size() > 5);
    QCOMPARE(russian, english);
}

void TestShippedHelp::helpNamesTheCommandsAsTheyAre_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QString>("outdated");
    QTest::newRow("Russian") << "Help.txt"
                             << QStringList{"Ctrl+Z", "«Вернуть»", "«Произнести»", "«Прогресс»",
                                            "«Повторить»"}
                             << "ни о чём не спрашивает.";
    QTest::newRow("English") << "Help.En.txt"
                             << QStringList{"Ctrl+Z", "\"Undo\"", "\"Say\"", "\"Progress\"",
                                            "\"Review\""}
                             << "asks no question.";
}

// The help names the undo key and the tiles and buttons that came with undo, speech, the
// progress view and the review, and no longer says that a deletion is final.
void TestShippedHelp::helpNamesTheCommandsAsTheyAre()
{
    QFETCH(QString, name);
    QFETCH(QStringList, named);
    QFETCH(QString, outdated);
    // The lines are joined so that each phrase can be searched across the whole text, whatever
    // line it sits on.
    const QString help = TextFile::readLines(QStringLiteral(VOCADRILL_DATA "/") + name).join(u'\n');
    for (const QString& text : named)
        QVERIFY2(help.contains(text), qPrintable(text));
    QVERIFY(!help.contains(outdated));
}

void TestShippedHelp::manualIsSelfContained()
{
    const QByteArray page = readData(QStringLiteral("Manual.html"));
    QVERIFY(page.startsWith("<!DOCTYPE html>"));
    QVERIFY(isUtf8(page));
    QVERIFY(page.contains("<meta charset=\"utf-8\">"));
    QVERIFY(page.contains("lang=\"ru\""));
    // No http or https address and no src attribute means the page pulls in no outside script,
    // picture or frame.
    QVERIFY(!page.contains("http:"));
    QVERIFY(!page.contains("https:"));
    QVERIFY(!page.contains("src="));
}

QTEST_MAIN(TestShippedHelp)
#include "tst_shippedhelp.moc"
