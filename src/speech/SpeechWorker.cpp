/*
 * Owns the text-to-speech engine on the thread the worker is moved to, opening it on the first
 * say() and choosing a locale for each word. open() keeps at most one engine in m_speech. When
 * none of the listed engines opens, m_noEngine latches, noEngine is emitted once and later words
 * fail silently. A playback error only emits playbackFailed; any other error drops the engine, so
 * the next word opens a fresh one, and emits wordFailed.
 */
#include "speech/SpeechWorker.h"

#include <QTextToSpeech>

SpeechWorker::SpeechWorker(const QStringList& engines) : m_engines(engines) {}

QTextToSpeech* SpeechWorker::openEngine(const QStringList& engines, QObject* parent)
{
    const QStringList installed = QTextToSpeech::availableEngines();
    for (const QString& name : engines) {
        if (!installed.contains(name))
            continue;
        auto* speech = new QTextToSpeech(name, parent);
        // An engine counts only when it is not in the Error state and offers at least one voice; a
        // candidate that fails this is deleted before the next name is tried, in the order given.
        if (speech->state() != QTextToSpeech::Error && !speech->availableVoices().isEmpty())
            return speech;
        delete speech;
    }
    return nullptr;
}

std::optional<QLocale> SpeechWorker::localeFor(const QList<QLocale>& locales,
                                               QLocale::Language language)
{
    const QLocale own(language);
    // For Russian, the locale QLocale builds for the language alone is preferred when listed;
    // otherwise the first listed Russian locale is taken, and with none the result is empty.
    if (locales.contains(own))
        return own;
    for (const QLocale& locale : locales)
        if (locale.language() == language)
            return locale;
    return std::nullopt;
}

// An engine that failed on a word is dropped, so that the next word opens a fresh one: a speech
// service that stopped is started again.
bool SpeechWorker::open()
{
    if (m_speech)
        return true;
    // After no engine opened, no later word tries again.
    if (m_noEngine)
        return false;
    m_speech = openEngine(m_engines, this);
    if (!m_speech) {
        m_noEngine = true;
        emit noEngine();
        return false;
    }
    QTextToSpeech* speech = m_speech;
    connect(speech, &QTextToSpeech::errorOccurred, this,
            [this, speech](QTextToSpeech::ErrorReason reason, const QString& errorString) {
                if (reason == QTextToSpeech::ErrorReason::Playback) {
                    emit playbackFailed();
                    return;
                }
                if (m_speech == speech) {
                    m_speech = nullptr;
                    // deleteLater rather than delete, since the engine is still emitting the
                    // signal being handled.
                    speech->deleteLater();
                }
                emit wordFailed(errorString);
            });
    return true;
}

void SpeechWorker::say(const QString& text, SpeechLanguage language)
{
    if (!open())
        return;
    // Other keeps the engine's current locale; only Russian and English are mapped to a language.
    if (language != SpeechLanguage::Other) {
        const auto locale =
            localeFor(m_speech->availableLocales(),
                      language == SpeechLanguage::Russian ? QLocale::Russian : QLocale::English);
        // The locale is set only when it differs, and not at all when the engine lacks the
        // language, so the word is then said in the current voice.
        if (locale && *locale != m_speech->locale())
            m_speech->setLocale(*locale);
    }
    // The engine may have failed on the change of voice.
    if (m_speech)
        m_speech->say(text);
}
