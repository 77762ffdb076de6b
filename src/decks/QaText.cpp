/*
 * Parses SuperMemo Q&A text into a deck with a question field and an answer field. read first
 * checks that the first non-blank line starts with "Q:" and that an "A:" line follows, and returns
 * nothing otherwise. It then walks the lines with side marking the side being filled (-1 none, 0
 * question, 1 answer), appends each line to that side and passes each finished pair to NoteFields,
 * which decides HTML by how each field looks.
 */
#include "decks/QaText.h"

#include "cards/TextFile.h"
#include "decks/NoteFields.h"

#include <QCoreApplication>

namespace QaText {

namespace {

bool startsWith(QStringView line, QChar letter)
{
    // The line's letter is upper-cased before comparing, so "q:" also counts; the letter passed
    // must be upper case.
    return line.size() >= 2 && line[0].toUpper() == letter && line[1] == u':';
}

} // namespace

std::optional<Deck> read(const QString& text)
{
    const QList<QStringView> lines = TextFile::lineViews(text);
    qsizetype first = 0;
    while (first < lines.size() && lines[first].trimmed().isEmpty())
        ++first;
    if (first >= lines.size() || !startsWith(lines[first].trimmed(), u'Q'))
        return std::nullopt;
    // Any "A:" line at or after the first "Q:" is enough, whichever note it belongs to.
    const bool hasAnswer = std::any_of(lines.cbegin() + first, lines.cend(), [](QStringView l) {
        return startsWith(l.trimmed(), u'A');
    });
    if (!hasAnswer)
        return std::nullopt;
    Deck deck;
    deck.format = QString::fromLatin1(QT_TRANSLATE_NOOP("DeckImport", "SuperMemo Q&A text"));
    deck.fieldNames = QStringList{QCoreApplication::translate("DeckImport", "Question"),
                                  QCoreApplication::translate("DeckImport", "Answer")};
    {
        NoteFields notes(deck);
        QStringList sides{QString(), QString()};
        int side = -1;
        const auto endNote = [&] {
            if (side >= 0)
                notes.add(sides, 0, NoteFields::Html::ByLook);
            sides = QStringList{QString(), QString()};
            side = -1;
        };
        // A side's lines each start with its letter or follow its first line.
        const auto append = [&sides](int to, QStringView text) {
            if (!sides[to].isEmpty())
                sides[to] += u'\n';
            sides[to] += text.trimmed().toString();
        };
        for (qsizetype i = first; i < lines.size(); ++i) {
            const QStringView line = lines[i].trimmed();
            if (startsWith(line, u'Q')) {
                // Further "Q:" lines while the question is being filled continue the same
                // question; a "Q:" after an answer or after a blank line starts a new note.
                if (side != 0)
                    endNote();
                side = 0;
                append(0, line.sliced(2));
            } else if (startsWith(line, u'A') && side >= 0) {
                side = 1;
                append(1, line.sliced(2));
            } else if (line.isEmpty()) {
                // A blank line ends a note only after its answer has started: "Q: a", blank line,
                // "A: b" is still one note.
                if (side == 1)
                    endNote();
            } else if (side >= 0) {
                append(side, line);
            }
        }
        // Ends the last note; a note without an answer is still added unless all its fields are
        // empty.
        endNote();
    }
    return deck;
}

} // namespace QaText
