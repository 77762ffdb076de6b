/*
 * Gives the learning engine its ways out to the window. It implements each port interface
 * privately and hands itself out through ports(): clipboard, learnt sound, message texts and
 * boxes, input timers, screens and speech. Messages go through the window's WindowMessages; speech
 * goes to the owned CardVoice until setVoice replaces it.
 */
#include "shell/WindowPorts.h"

#include "cards/RandomSource.h"
#include "shell/WindowMessages.h"
#include "speech/CardVoice.h"
#include "widgets/ActionList.h"
#include "widgets/MessageBoxes.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QSoundEffect>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

WindowPorts::WindowPorts(const Parts& parts)
    : m_parts(parts), m_cardVoice(std::make_unique<CardVoice>()), m_voice(m_cardVoice.get())
{
    // The window is the connection's context, so the connection ends when the window is destroyed.
    QObject::connect(m_cardVoice.get(), &CardVoice::unavailable, &m_parts.window,
                     [this](const QString& message) { m_parts.messages.MyMessage(message); });
}

WindowPorts::~WindowPorts() = default;

EnginePorts WindowPorts::ports()
{
    // The same object fills six slots, each through a different private base; the hint pause and
    // the program's random source fill the other two.
    return {*this, *this, *this, m_hintPause, programRandom(), *this, *this, *this};
}

void WindowPorts::setVoice(Speech& voice)
{
    // Only the pointer is kept, so the voice passed must outlive this object or be replaced first.
    m_voice = &voice;
}

QString WindowPorts::TextFromClipboard()
{
    return QGuiApplication::clipboard()->text();
}

void WindowPorts::TextToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void WindowPorts::Vibrate(const QString& soundPath)
{
    // Made on first use, so a run without learnt cards never opens the audio device.
    if (!m_sound) {
        // The source is set once, so later calls with another path still play the first sound.
        m_sound = std::make_unique<QSoundEffect>();
        m_sound->setSource(QUrl::fromLocalFile(soundPath));
    }
    m_sound->play();
}

QString WindowPorts::text(Message message)
{
    return m_parts.messages.messageText(messageLabelName(message));
}

void WindowPorts::showModal(const QString& text)
{
    MessageBoxes::showMessage(&m_parts.window, text);
}

void WindowPorts::MyMessage(const QString& text)
{
    m_parts.messages.MyMessage(text);
}

bool WindowPorts::waitAfterZoomRunning()
{
    return m_parts.tmWaitAfterZoom.isActive();
}

void WindowPorts::restartGesture()
{
    m_parts.tmGesture.start();
}

void WindowPorts::hideActions()
{
    m_parts.actionsPanel.hide();
}

void WindowPorts::showDictionaries()
{
    // Full-screen mode is left by running its toggle operation, so the action's state and the
    // layers change together before the tab switches.
    if (m_parts.actions.action(Operation::FullScreen)->isChecked())
        m_parts.actions.execute(Operation::FullScreen);
    m_parts.tabs.setCurrentWidget(&m_parts.dictionariesTab);
}

void WindowPorts::say(const QString& text, SpeechLanguage language)
{
    m_voice->say(text, language);
}
