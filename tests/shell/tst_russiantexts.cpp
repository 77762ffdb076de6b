#include "shell/InterfaceLanguage.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <QXmlStreamReader>

namespace {

struct SourceText
{
    QString context;
    QString english;
    QString where;
};

struct Extraction
{
    QList<SourceText> texts;
    // What lupdate said about texts it could not take, one line each.
    QStringList complaints;
};

// Every text of the program's sources marked for translation: tr(), QCoreApplication::translate()
// and the QT_TR_NOOP / QT_TRANSLATE_NOOP marks, as lupdate reads them.
Extraction extractTexts()
{
    Extraction extraction;
    QTemporaryDir folder;
    const QString ts = folder.filePath(QStringLiteral("texts.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VOCADRILL_LUPDATE),
                  {QStringLiteral("-recursive"), QStringLiteral(VOCADRILL_SOURCES),
                   QStringLiteral("-ts"), ts});
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0) {
        extraction.complaints << QStringLiteral("lupdate did not run: ") +
                                     QString::fromLocal8Bit(lupdate.readAll());
        return extraction;
    }
    // lupdate names the file and line of each text it could not take, such as a QT_TR_NOOP
    // outside a class, whose text would then escape this check.
    static const QRegularExpression complaint(QStringLiteral(R"(^\S+:\d+: )"));
    for (const QString& line : QString::fromLocal8Bit(lupdate.readAll()).split(u'\n'))
        if (complaint.match(line).hasMatch())
            extraction.complaints << line;

    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        extraction.complaints << QStringLiteral("no file from lupdate");
        return extraction;
    }
    QXmlStreamReader xml(&file);
    QString context;
    SourceText text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            text = {context, {}, {}};
        } else if (xml.name() == u"location") {
            text.where =
                QDir(QStringLiteral(VOCADRILL_SOURCES))
                    .relativeFilePath(QDir::cleanPath(
                        QDir(folder.path())
                            .absoluteFilePath(
                                xml.attributes().value(QLatin1String("filename")).toString()))) +
                u':' + xml.attributes().value(QLatin1String("line")).toString();
        } else if (xml.name() == u"source") {
            text.english = xml.readElementText();
            extraction.texts << text;
        }
    }
    if (xml.hasError())
        extraction.complaints << xml.errorString();
    return extraction;
}

// The numbers of the %1 ... %99 a text takes, sorted, each as often as it occurs.
QList<int> placeholders(const QString& text)
{
    static const QRegularExpression mark(QStringLiteral(R"(%(\d{1,2}))"));
    QList<int> numbers;
    for (const QRegularExpressionMatch& match : mark.globalMatch(text))
        numbers << match.captured(1).toInt();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Every text the widgets of a window hold: captions, tips, items, tabs and placeholders, each
// under the widget's name and what it is, so that two languages can be laid side by side.
QMap<QString, QString> widgetTexts(QWidget& window)
{
    QMap<QString, QString> texts;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const auto note = [&texts, widget](const char* what, const QString& text) {
            if (!text.isEmpty())
                texts.insert(QStringLiteral("%1 %2 (%3)")
                                 .arg(widget->objectName(), QLatin1String(what))
                                 .arg(quintptr(widget), 0, 16),
                             text);
        };
        note("tip", widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            note("text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            note("text", button->text());
        if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i)
                note(qPrintable(QStringLiteral("item %1").arg(i)), box->itemText(i));
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i) {
                note(qPrintable(QStringLiteral("tab %1").arg(i)), tabs->tabText(i));
                note(qPrintable(QStringLiteral("tab tip %1").arg(i)), tabs->tabToolTip(i));
            }
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            note("placeholder", line->placeholderText());
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
            note("placeholder", edit->placeholderText());
    }
    return texts;
}

} // namespace

class TestRussianTexts : public QObject
{
    Q_OBJECT

private slots:
    void lupdateTakesEveryMarkedText();
    void everyTextHasARussianRow_data();
    void everyTextHasARussianRow();
    void everyTextOfTheWindowReadsInRussian();
};

void TestRussianTexts::lupdateTakesEveryMarkedText()
{
    const Extraction extraction = extractTexts();
    QVERIFY2(extraction.complaints.isEmpty(), qPrintable(extraction.complaints.join(u'\n')));
    // The sources hold texts: an extraction that finds none has read nothing.
    QVERIFY(!extraction.texts.isEmpty());
}

void TestRussianTexts::everyTextHasARussianRow_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("english");
    for (const SourceText& text : extractTexts().texts)
        QTest::addRow("%s %s", qPrintable(text.where), qPrintable(text.english))
            << text.context << text.english;
}

// The Russian text exists and takes the same arguments as the English one, so that no number
// or name of a message is lost in Russian.
void TestRussianTexts::everyTextHasARussianRow()
{
    QFETCH(QString, context);
    QFETCH(QString, english);
    InterfaceLanguage language;
    QVERIFY(language.select(InterfaceLanguage::Russian));
    const QString russian =
        language.translate(context.toUtf8().constData(), english.toUtf8().constData());
    QVERIFY2(!russian.isEmpty(), "no Russian row");
    QCOMPARE(placeholders(russian), placeholders(english));
}

// A text the window shows without marking it, such as an action's caption, is found here: every
// text of every widget that has words in English has Russian words in Russian.
void TestRussianTexts::everyTextOfTheWindowReadsInRussian()
{
    // The same in both languages: the program's name and version, the language buttons, the
    // close cross, the bold and italic boxes, the right-to-left box and the sample texts of the
    // view editor's preview.
    const QStringList same{"Vocadrill 1.2.4", "Vocadrill", "En",      "Ru", "x", "B", "I", "RTL",
                           "Question",        "Answer",    "Phonetic"};
    static const QRegularExpression letter(QStringLiteral(R"(\p{L})"));
    static const QRegularExpression cyrillic(QStringLiteral(R"(\p{Cyrillic})"));
    WindowFixture fixture;
    TFormVocadrill& window = fixture.start();
    QVERIFY(window.language().select(InterfaceLanguage::English));
    const QMap<QString, QString> english = widgetTexts(window);
    QVERIFY(window.language().select(InterfaceLanguage::Russian));
    const QMap<QString, QString> russian = widgetTexts(window);
    QCOMPARE(russian.keys(), english.keys());
    QStringList untranslated;
    for (auto text = english.cbegin(); text != english.cend(); ++text)
        if (text->contains(letter) && !same.contains(*text) &&
            !russian.value(text.key()).contains(cyrillic))
            untranslated << text.key() + u' ' + *text;
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
    // The walk reached the window's texts, the hidden message labels among them.
    QVERIFY(english.values().contains(QStringLiteral("Dictionaries")));
    QVERIFY(english.values().contains(QStringLiteral("Not vocabula!")));
}

QTEST_MAIN(TestRussianTexts)
#include "tst_russiantexts.moc"
