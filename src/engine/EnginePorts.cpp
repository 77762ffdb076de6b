/*
 * Maps each message to the object name of its label, and picks a speech language for a text from
 * the scripts of its letters.
 */
#include "engine/EnginePorts.h"

QString messageLabelName(Message message)
{
    switch (message) {
    case Message::SelectDictionaryToLearn:
        return QStringLiteral("msSelectDictionaryToLearn");
    case Message::NoWordsInDictionary:
        return QStringLiteral("msNoWordsInDictionary");
    case Message::CardNotInDictionary:
        return QStringLiteral("msCardNotInDictionary");
    }
    // A value outside the enum gets an empty name.
    return {};
}

SpeechLanguage speechLanguageOf(QStringView text)
{
    qsizetype cyrillic = 0;
    qsizetype latin = 0;
    for (const QChar c : text) {
        if (!c.isLetter())
            continue;
        if (c.script() == QChar::Script_Cyrillic)
            ++cyrillic;
        else if (c.script() == QChar::Script_Latin)
            ++latin;
    }
    // Non-letters are skipped; a tie goes to English when any Latin letter is present, as with two
    // letters of each script.
    if (cyrillic > latin)
        return SpeechLanguage::Russian;
    if (latin > 0)
        return SpeechLanguage::English;
    return SpeechLanguage::Other;
}
