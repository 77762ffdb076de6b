#pragma once

#include "engine/EnginePorts.h"

#include <QObject>
#include <QStringList>
#include <QThread>

#include <functional>

class SpeechWorker;

// The voice that says the cards' words: the system's speech engines on a thread of their own,
// so that opening one never holds up the window. When the cards cannot be spoken at all (no
// engine, no audio device) it says why, once, and stays silent from then on; a word the engine
// fails on is told, and the next word is tried again.
class CardVoice : public QObject, public Speech
{
    Q_OBJECT

public:
    // The engines to try, in order: the speech service with its many languages, then the small
    // English one.
    static QStringList systemEngines();
    // Whether the system has an audio device to speak on.
    static bool hasAudioOutput();

    explicit CardVoice(const QStringList& engines = systemEngines(),
                       std::function<bool()> audioOutput = &hasAudioOutput,
                       QObject* parent = nullptr);
    ~CardVoice() override;

    void say(const QString& text, SpeechLanguage language) override;

signals:
    // Why the cards, or the word just asked for, cannot be spoken, in the interface language.
    void unavailable(const QString& message);

private:
    bool start();
    void fail(const QString& message);

    QStringList m_engines;
    std::function<bool()> m_audioOutput;
    QThread m_thread;
    SpeechWorker* m_worker = nullptr;
    bool m_failed = false;
};
