#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One note of a deck: its fields as plain text, in the order of Deck::fieldNames, and the deck
// it belongs to, an index into Deck::deckNames.
struct DeckNote
{
    QStringList fields;
    int deck = 0;

    bool operator==(const DeckNote&) const = default;
};

// Which fields make a card's question, answer, comment and transcription: indices into
// Deck::fieldNames, -1 for none.
struct FieldRoles
{
    int question = 0;
    int answer = 1;
    int comment = -1;
    int transcription = -1;

    bool operator==(const FieldRoles&) const = default;
};

// A deck of another program as read, before anything becomes a card line.
struct Deck
{
    // The format's name, e.g. "Anki package": in English, marked for the context "DeckImport"
    // where it is not a name alone ("TSV", "KVTML").
    QString format;
    QStringList fieldNames;
    // At least one; the default dictionary name is deckNames[0] (or the file's base name).
    QStringList deckNames;
    QList<DeckNote> notes;
    // The default roles, from the field names and the format.
    FieldRoles roles;
    // Why notes were skipped, the reason in English (marked for the context "DeckImport"), with
    // how many notes each.
    QMap<QString, int> skipped;
    // Sounds and pictures left out of the fields.
    int soundsDropped = 0;
    int picturesDropped = 0;
};
