/*
 * Speaks the cards' words by handing each one to a SpeechWorker that lives on this object's own
 * thread. The first say() checks that one of the listed engines is installed and that an audio
 * output exists, then creates the worker, moves it to the thread and connects its failure signals
 * back here. Later calls only queue the text to it. A missing engine or device goes through
 * fail(), which latches m_failed, so its message is emitted once and every later say() returns at
 * once; a failed word is reported each time and the voice stays usable.
 */
#include "speech/CardVoice.h"

#include "speech/SpeechWorker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTextToSpeech>

#include <algorithm>

QStringList CardVoice::systemEngines()
{
    return {QStringLiteral("speechd"), QStringLiteral("flite")};
}

bool CardVoice::hasAudioOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

CardVoice::CardVoice(const QStringList& engines, std::function<bool()> audioOutput, QObject* parent)
    : QObject(parent), m_engines(engines), m_audioOutput(std::move(audioOutput))
{
    m_thread.setObjectName(QStringLiteral("speech"));
}

CardVoice::~CardVoice()
{
    // Quitting ends the worker's event loop, and waiting keeps the destructor here until the
    // thread has stopped, so m_thread is never destroyed while running; a thread that never
    // started returns from both at once.
    m_thread.quit();
    m_thread.wait();
}

void CardVoice::say(const QString& text, SpeechLanguage language)
{
    // start() runs only while m_worker is null and not failed, so the worker and its thread are
    // created once at most.
    if (m_failed || (!m_worker && !start()))
        return;
    SpeechWorker* worker = m_worker;
    // The pointer, text and language are captured by value, so the queued call runs on the
    // worker's thread without reaching back into this object.
    QMetaObject::invokeMethod(worker, [worker, text, language] { worker->say(text, language); });
}

// The worker and its thread come on the first word said, so a run that says nothing opens
// neither the speech service nor the audio device.
bool CardVoice::start()
{
    const QStringList installed = QTextToSpeech::availableEngines();
    // Only the installed list is checked here; the slow opening of an engine happens later on the
    // worker.
    const bool anyEngine =
        std::any_of(m_engines.cbegin(), m_engines.cend(),
                    [&](const QString& name) { return installed.contains(name); });
    if (!anyEngine) {
        fail(tr("No speech engine is installed: the cards cannot be spoken"));
        return false;
    }
    if (!m_audioOutput()) {
        fail(tr("No audio device was found: the cards cannot be spoken"));
        return false;
    }
    m_worker = new SpeechWorker(m_engines);
    m_worker->moveToThread(&m_thread);
    // The worker has no parent, as moveToThread requires; it is deleted instead once the thread
    // finishes.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SpeechWorker::noEngine, this,
            [this] { fail(tr("No speech engine is installed: the cards cannot be spoken")); });
    connect(m_worker, &SpeechWorker::playbackFailed, this,
            [this] { fail(tr("No audio device was found: the cards cannot be spoken")); });
    // Not routed through fail(): one word's failure leaves m_failed clear, so the next say() still
    // reaches the worker.
    connect(m_worker, &SpeechWorker::wordFailed, this, [this](const QString& reason) {
        emit unavailable(reason.isEmpty() ? tr("This word could not be spoken")
                                          : tr("This word could not be spoken: %1").arg(reason));
    });
    m_thread.start();
    return true;
}

void CardVoice::fail(const QString& message)
{
    // Later failures, such as the worker's noEngine after a lost device, stay silent once one
    // message was given.
    if (m_failed)
        return;
    m_failed = true;
    emit unavailable(message);
}
