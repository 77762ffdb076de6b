#include "FlakyEngine.h"
#include "speech/CardVoice.h"
#include "speech/SpeechWorker.h"

#include <QSignalSpy>
#include <QTextToSpeech>
#include <QtTest>
#include <QVoice>

Q_IMPORT_PLUGIN(FlakyEnginePlugin)

// The system's voice: the engines it opens, the locale it picks for a language, and what it
// says when it cannot speak.
class TestCardVoice : public QObject
{
    Q_OBJECT

private slots:
    void withoutAnEngineItSaysSoOnce();
    void aFailedWordIsToldAndTheNextIsSaid();
    void localeOfALanguage_data();
    void localeOfALanguage();
    void englishEngineHasAnEnglishVoice();
    void russianIsSpokenAfterTheSetUp();
};

void TestCardVoice::withoutAnEngineItSaysSoOnce()
{
    CardVoice voice({QStringLiteral("no-such-engine")});
    QSignalSpy unavailable(&voice, &CardVoice::unavailable);
    voice.say(QStringLiteral("cat"), SpeechLanguage::English);
    voice.say(QStringLiteral("кошка"), SpeechLanguage::Russian);
    QCOMPARE(unavailable.size(), 1);
    QCOMPARE(unavailable.first().first().toString(),
             QString("No speech engine is installed: the cards cannot be spoken"));
}

// The engine fails on the first word: the learner is told why, and the next words are said.
void TestCardVoice::aFailedWordIsToldAndTheNextIsSaid()
{
    CardVoice voice({QStringLiteral("flaky")}, [] { return true; });
    QSignalSpy told(&voice, &CardVoice::unavailable);
    voice.say(QStringLiteral("cat"), SpeechLanguage::English);
    QTRY_COMPARE(told.size(), 1);
    QCOMPARE(told.first().first().toString(),
             QString("This word could not be spoken: Text synthesizing failure."));
    voice.say(QStringLiteral("dog"), SpeechLanguage::English);
    voice.say(QStringLiteral("bird"), SpeechLanguage::English);
    QTRY_COMPARE(FlakyEngine::said(), (QStringList{"dog", "bird"}));
    QCOMPARE(told.size(), 1);
}

void TestCardVoice::localeOfALanguage_data()
{
    QTest::addColumn<QList<QLocale>>("locales");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("chosen");
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale ukrainian(QLocale::Ukrainian, QLocale::Ukraine);
    QTest::newRow("the language's own locale first")
        << QList<QLocale>{british, american, russian} << int(QLocale::English) << "en_US";
    QTest::newRow("else the first of the language")
        << QList<QLocale>{ukrainian, british} << int(QLocale::English) << "en_GB";
    QTest::newRow("Russian") << QList<QLocale>{american, russian} << int(QLocale::Russian)
                             << "ru_RU";
    QTest::newRow("no voice of the language")
        << QList<QLocale>{american, ukrainian} << int(QLocale::Russian) << "";
}

void TestCardVoice::localeOfALanguage()
{
    QFETCH(QList<QLocale>, locales);
    QFETCH(int, language);
    QFETCH(QString, chosen);
    const auto locale = SpeechWorker::localeFor(locales, QLocale::Language(language));
    QCOMPARE(locale ? locale->name() : QString(), chosen);
}

// The real module with the small English engine, which opens at once and needs no service.
void TestCardVoice::englishEngineHasAnEnglishVoice()
{
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
        QSKIP("The flite speech engine is not installed");
    QObject owner;
    QTextToSpeech* speech = SpeechWorker::openEngine({QStringLiteral("flite")}, &owner);
    QVERIFY(speech);
    const auto locale = SpeechWorker::localeFor(speech->availableLocales(), QLocale::English);
    QVERIFY(locale);
    speech->setLocale(*locale);
    QCOMPARE(speech->voice().locale().language(), QLocale::English);
}

// The engines the program opens, as the set-up installs them, have a Russian voice: the speech
// service with its espeak-ng module (flite speaks English only).
void TestCardVoice::russianIsSpokenAfterTheSetUp()
{
    QObject owner;
    QTextToSpeech* speech = SpeechWorker::openEngine(CardVoice::systemEngines(), &owner);
    QVERIFY2(speech, "no speech engine opens");
    const auto locale = SpeechWorker::localeFor(speech->availableLocales(), QLocale::Russian);
    QVERIFY2(locale, qPrintable("no Russian voice in the engine " + speech->engine()));
    speech->setLocale(*locale);
    QCOMPARE(speech->voice().locale().language(), QLocale::Russian);
}

QTEST_MAIN(TestCardVoice)
#include "tst_cardvoice.moc"
