/*
 * Turns a deck's notes into card lines. cardLine picks the field of each role, sends a cloze
 * question through clozeOf, and passes every field through oneLine and withoutMarks before joining
 * "question = answer // comment [transcription]". cardLines, firstLines and tally all walk the
 * notes with cardLine; they differ only in which notes they take, how many lines they keep and
 * whether they count skip reasons. One static regular expression serves both clozeOf and filled.
 */
#include "decks/DeckCards.h"

#include <QRegularExpression>

#include <algorithm>

namespace DeckCards {

namespace {

bool isLineBreakOrControl(QChar c)
{
    // Control characters below 0x20 (tab included), the Unicode line and paragraph separators and
    // NEL (0x85) count here; any one of them sends a field down the longer path of oneLine.
    return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
           c.unicode() == 0x85;
}

// Whether the text has no space at its ends and none beside another: as simplified() leaves it.
bool isSimple(QStringView text)
{
    if (text.isEmpty())
        return true;
    if (text.front().isSpace() || text.back().isSpace())
        return false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        // A space other than U+0020, or any space that follows another, is something simplified()
        // would change; "a  b" fails at its second space.
        if (text[i].isSpace() && (text[i] != u' ' || text[i - 1].isSpace()))
            return false;
    }
    return true;
}

// Lines joined into one: after a stop by a space, otherwise by "; ". Most fields are one line
// already, and are taken as they are.
QString oneLine(const QString& text)
{
    // A field without breaks is returned unchanged when it is already simple, so the common case
    // builds no new string.
    if (std::none_of(text.cbegin(), text.cend(), isLineBreakOrControl))
        return isSimple(text) ? text : text.simplified();
    QString lines = text;
    // Every kind of line break becomes '\n' so that one split handles them all, and other control
    // characters, such as tabs, become spaces.
    for (QChar& c : lines) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == u'\r' ||
            c.unicode() == 0x85)
            c = u'\n';
        else if (c.unicode() < 0x20 && c != u'\n')
            c = u' ';
    }
    QString joined;
    for (QStringView line : QStringView(lines).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (!joined.isEmpty())
            joined += QStringView(u".;,:!?…").contains(joined.back()) ? QStringLiteral(" ")
                                                                      : QStringLiteral("; ");
        joined += line;
    }
    return joined.simplified();
}

// The card line's marks as look-alikes; a text without them is taken as it is.
QString withoutMarks(const QString& text)
{
    if (std::none_of(text.cbegin(), text.cend(),
                     [](QChar c) { return c == u'=' || c == u'[' || c == u']'; }) &&
        !text.contains(QLatin1String("//")))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'=')
            out += QChar(0xFF1D);
        else if (c == u'[')
            out += QChar(0xFF3B);
        else if (c == u']')
            out += QChar(0xFF3D);
        else if (c == u'/' && !out.isEmpty() && out.back() == u'/')
            out += QChar(0x2215);
        else
            out += c;
    }
    return out;
}

QString transcriptionText(const QString& field)
{
    QString text = oneLine(field);
    // Both "[ˈkæt]" and "/kæt/" give "ˈkæt". The size check keeps a lone "[" or "/" as it is, and
    // "[ ]" ends up empty, so no transcription is added.
    if (text.size() >= 2 && ((text.front() == u'[' && text.back() == u']') ||
                             (text.front() == u'/' && text.back() == u'/')))
        text = text.sliced(1, text.size() - 2).trimmed();
    return withoutMarks(text);
}

const QRegularExpression& clozePattern()
{
    // Group 1 is the word and the optional group 2 is the hint. The lazy quantifiers stop at the
    // first "::" or "}}", and DotMatchesEverythingOption lets a gap span lines, because the field
    // has not been joined into one line yet.
    static const QRegularExpression pattern(
        QStringLiteral("\\{\\{c\\d+::(.*?)(?:::(.*?))?\\}\\}"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

struct Cloze
{
    QString question;
    QString answer;
};

// The text with its gaps, and the words left out; nothing is left out of a text without gaps.
Cloze clozeOf(const QString& text)
{
    Cloze cloze;
    QStringList words;
    qsizetype from = 0;
    auto it = clozePattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The text between the previous gap and this one is copied unchanged; from is where the
        // last match ended.
        cloze.question += QStringView(text).sliced(from, match.capturedStart() - from);
        const QString hint = match.captured(2).trimmed();
        // "The {{c1::cat::animal}} sat" gives the question "The ...(animal) sat" and the answer
        // "cat".
        cloze.question += hint.isEmpty() ? QStringLiteral("...") : "...(" + hint + u')';
        words << match.captured(1).trimmed();
        from = match.capturedEnd();
    }
    cloze.question += QStringView(text).sliced(from);
    // Empty gaps add no word, so the answer never holds ", , ".
    words.removeAll(QString());
    cloze.answer = words.join(QStringLiteral(", "));
    return cloze;
}

// A field's text with any cloze marks filled in.
QString filled(const QString& text)
{
    // A substring test spares the regular expression for most fields.
    if (!text.contains(QLatin1String("{{c")))
        return text;
    QString out = text;
    // "\\1" puts each gap's word in its place and drops the hint.
    out.replace(clozePattern(), QStringLiteral("\\1"));
    return out;
}

QString fieldOf(const DeckNote& note, int index)
{
    // A role of -1, or an index past the note's fields, gives an empty text.
    return index >= 0 ? note.fields.value(index) : QString();
}

} // namespace

QString sideText(const QString& field)
{
    return withoutMarks(oneLine(field));
}

std::optional<QString> cardLine(const DeckNote& note, const FieldRoles& roles,
                               const char** skipReason)
{
    const QString questionField = fieldOf(note, roles.question);
    QString question;
    QString answer;
    QStringList comment;
    // A field with "{{c" but no complete gap takes the plain path below.
    if (questionField.contains(QLatin1String("{{c")) &&
        clozePattern().match(questionField).hasMatch()) {
        const Cloze cloze = clozeOf(questionField);
        question = sideText(cloze.question);
        answer = sideText(cloze.answer);
        // When both roles name the same field, that field is already the question, so it is not
        // repeated in the comment.
        if (roles.answer != roles.question)
            comment << sideText(filled(fieldOf(note, roles.answer)));
    } else {
        question = sideText(questionField);
        answer = sideText(filled(fieldOf(note, roles.answer)));
    }
    const auto skip = [skipReason](const char* reason) {
        if (skipReason)
            *skipReason = reason;
        return std::nullopt;
    };
    if (question.isEmpty())
        return skip(QT_TRANSLATE_NOOP("DeckImport", "no question"));
    if (answer.isEmpty())
        return skip(QT_TRANSLATE_NOOP("DeckImport", "no answer"));
    // The comment role's text comes after the cloze's answer field. Empty entries are removed
    // below, so neither one adds a stray "; ".
    comment << sideText(filled(fieldOf(note, roles.comment)));
    comment.removeAll(QString());
    QString line = question + QLatin1String(" = ") + answer;
    if (!comment.isEmpty())
        line += QLatin1String(" // ") + comment.join(QLatin1String("; "));
    const QString transcription = transcriptionText(fieldOf(note, roles.transcription));
    if (!transcription.isEmpty())
        line += QLatin1String(" [") + transcription + u']';
    return line;
}

QStringList cardLines(const Deck& deck, const FieldRoles& roles, int deckIndex,
                      QMap<QString, int>* skipped)
{
    QStringList lines;
    lines.reserve(deck.notes.size());
    for (const DeckNote& note : deck.notes) {
        // Notes of other decks are passed over without being counted as skipped.
        if (deckIndex >= 0 && note.deck != deckIndex)
            continue;
        const char* reason = nullptr;
        if (std::optional<QString> line = cardLine(note, roles, &reason))
            lines << std::move(*line);
        else if (skipped)
            ++(*skipped)[QString::fromLatin1(reason)];
    }
    return lines;
}

QStringList firstLines(const Deck& deck, const FieldRoles& roles, qsizetype count,
                       qsizetype notes)
{
    QStringList lines;
    // Only the first notes notes are looked at, so the work stays bounded even when many are
    // skipped; fewer than count lines can result.
    const qsizetype end = std::min(notes, deck.notes.size());
    for (qsizetype i = 0; i < end && lines.size() < count; ++i) {
        if (std::optional<QString> line = cardLine(deck.notes.at(i), roles))
            lines << std::move(*line);
    }
    return lines;
}

Tally tally(const Deck& deck, const FieldRoles& roles, qsizetype firstCount,
            const std::function<bool()>& stopped)
{
    Tally made;
    // How many notes go between two looks at whether the count is still wanted.
    constexpr qsizetype notesBetweenLooks = 1024;
    for (qsizetype i = 0; i < deck.notes.size(); ++i) {
        // stopped is asked at i = 0, 1024, 2048 and so on. When it holds, cards and skipped cover
        // only the notes seen so far.
        if (i % notesBetweenLooks == 0 && stopped && stopped())
            return made;
        const char* reason = nullptr;
        if (std::optional<QString> line = cardLine(deck.notes.at(i), roles, &reason)) {
            if (made.first.size() < firstCount)
                made.first << std::move(*line);
            ++made.cards;
        } else {
            // cardLine sets reason whenever it returns nothing, so each skipped note is counted
            // under a real reason.
            ++made.skipped[QString::fromLatin1(reason)];
        }
    }
    return made;
}

} // namespace DeckCards
