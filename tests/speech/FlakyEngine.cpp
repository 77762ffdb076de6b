/*
 * A static counter shared by all instances makes only the first say() of the whole test run fail;
 * every later word is appended to the shared list under the same mutex.
 */
#include "FlakyEngine.h"

QStringList FlakyEngine::said()
{
    const QMutexLocker lock(&s_mutex);
    return s_said;
}

void FlakyEngine::say(const QString& text)
{
    bool fails = false;
    {
        const QMutexLocker lock(&s_mutex);
        fails = s_words++ == 0;
        if (!fails)
            s_said.append(text);
    }
    if (fails) {
        m_state = QTextToSpeech::Error;
        m_reason = QTextToSpeech::ErrorReason::Input;
        m_error = QStringLiteral("Text synthesizing failure.");
        emit stateChanged(m_state);
        emit errorOccurred(m_reason, m_error);
        return;
    }
    emit stateChanged(QTextToSpeech::Speaking);
    emit stateChanged(QTextToSpeech::Ready);
}
