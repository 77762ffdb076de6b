#include "shell/CardColours.h"

#include "appearance/SettingsScreen.h"
#include "cardscreen/CardScreen.h"
#include "cards/FileError.h"
#include "settings/ColourChoice.h"
#include "shell/WindowMessages.h"

CardColours::CardColours(const Parts& parts, QObject* parent) : QObject(parent), m_parts(parts)
{
    const ColourChoice choice = readColourChoice(m_parts.path);
    m_parts.settings.showColourChoice(choice);
    m_parts.card.setSystemColours(choice.SystemColours);
    connect(&m_parts.settings, &SettingsScreen::colourChoiceChanged, this, &CardColours::keep);
}

// The choice holds for this run even when its file cannot be written; the learner is told why
// it will not hold for the next.
void CardColours::keep(const ColourChoice& choice)
{
    m_parts.card.setSystemColours(choice.SystemColours);
    try {
        writeColourChoice(m_parts.path, choice);
    } catch (const FileError& error) {
        m_parts.messages.MyMessage(error.message());
    }
}
