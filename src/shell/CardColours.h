#pragma once

#include <QObject>
#include <QString>

class CardScreen;
class SettingsScreen;
class WindowMessages;
struct ColourChoice;

// The card screen's colours as the learner chose them on the settings' page "View": the view's
// own, or the desktop's. The choice is read from its file at start, and a new one is applied at
// once and kept in the file.
class CardColours : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        const WindowMessages& messages;
        SettingsScreen& settings;
        CardScreen& card;
        QString path; // the colour choice's file
    };

    CardColours(const Parts& parts, QObject* parent);

private:
    void keep(const ColourChoice& choice);

    Parts m_parts;
};
