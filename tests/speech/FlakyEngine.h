#pragma once

#include <QMutex>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QVoice>

// A speech engine "flaky" built into the test: its first word of the run fails, as the speech
// service's words fail when the service has stopped; after that it notes the words it says.
class FlakyEngine : public QTextToSpeechEngine
{
    Q_OBJECT

public:
    using QTextToSpeechEngine::QTextToSpeechEngine;

    // The words said so far, by any engine of this kind on any thread.
    static QStringList said();

    QList<QLocale> availableLocales() const override { return {QLocale(QLocale::English)}; }
    QList<QVoice> availableVoices() const override
    {
        return {createVoice(QStringLiteral("Flaky"), QLocale(QLocale::English), QVoice::Female,
                            QVoice::Adult, {})};
    }
    void say(const QString& text) override;
    void stop(QTextToSpeech::BoundaryHint) override {}
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}
    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return QLocale(QLocale::English); }
    bool setLocale(const QLocale&) override { return true; }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return availableVoices().constFirst(); }
    bool setVoice(const QVoice&) override { return true; }
    QTextToSpeech::State state() const override { return m_state; }
    QTextToSpeech::ErrorReason errorReason() const override { return m_reason; }
    QString errorString() const override { return m_error; }

private:
    static inline QMutex s_mutex;
    static inline QStringList s_said;
    static inline int s_words = 0;

    QTextToSpeech::State m_state = QTextToSpeech::Ready;
    QTextToSpeech::ErrorReason m_reason = QTextToSpeech::ErrorReason::NoError;
    QString m_error;
};

class FlakyEnginePlugin : public QObject, public QTextToSpeechPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "FlakyEngine.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap&, QObject* parent,
                                                  QString*) const override
    {
        return new FlakyEngine(parent);
    }
};
