#pragma once

#include <QString>

// The text of one field of another program's note, as plain text: HTML read by Qt's own HTML
// reading (entities, line breaks, paragraphs, non-breaking spaces), sounds ("[sound:...]",
// <audio>) and pictures (<img>) left out and counted. Line breaks stay "\n"; DeckCards joins the lines.
class FieldText
{
public:
    // The longest field taken in, in characters; a note with a longer one is skipped.
    static constexpr qsizetype maxLength = 100'000;

    // Whether text reads as HTML: it holds a tag or a character entity.
    static bool looksLikeHtml(const QString& text);

    // The plain text of a field: HTML when html is set, else taken as it is.
    QString plain(const QString& field, bool html);

    int soundsDropped = 0;
    int picturesDropped = 0;
};
