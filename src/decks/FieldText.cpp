/*
 * Strips a note field of another program to plain text. Anki's "[sound:...]" tags go from every
 * field; in HTML, <audio> and <img> tags go too, each removal counted on the FieldText object, and
 * the rest is rendered to plain text by QTextDocument.
 */
#include "decks/FieldText.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace {

const QRegularExpression& soundTag()
{
    static const QRegularExpression pattern(QStringLiteral("\\[sound:[^\\]]*\\]"));
    return pattern;
}

const QRegularExpression& audioTag()
{
    static const QRegularExpression pattern(
        QStringLiteral("<audio\\b[^>]*>(?:.*?</audio\\s*>)?"),
        QRegularExpression::CaseInsensitiveOption |
            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

const QRegularExpression& pictureTag()
{
    static const QRegularExpression pattern(QStringLiteral("<img\\b[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

int removeAll(QString& text, const QRegularExpression& pattern)
{
    int removed = 0;
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch match = pattern.match(text, from);
        if (!match.hasMatch())
            return removed;
        text.remove(match.capturedStart(), match.capturedLength());
        // The next search starts where the removed tag began, as the text after it has moved
        // there.
        from = match.capturedStart();
        ++removed;
    }
}

} // namespace

bool FieldText::looksLikeHtml(const QString& text)
{
    static const QRegularExpression markup(
        QStringLiteral("<(?:[A-Za-z][A-Za-z0-9]*(?:\\s[^<>]*)?/?|/[A-Za-z][A-Za-z0-9]*\\s*)>|"
                       "&(?:[A-Za-z]+|#[0-9]+|#[xX][0-9A-Fa-f]+);"));
    return markup.match(text).hasMatch();
}

QString FieldText::plain(const QString& field, bool html)
{
    QString text = field;
    if (text.contains(u'['))
        soundsDropped += removeAll(text, soundTag());
    // Without html the text is kept as it is, line breaks and spacing included.
    if (!html)
        return text;
    // HTML without tags or entities only has its whitespace collapsed, without building a
    // document.
    if (!text.contains(u'<') && !text.contains(u'&'))
        return text.simplified();
    // The counts add up over every call on the same object.
    soundsDropped += removeAll(text, audioTag());
    picturesDropped += removeAll(text, pictureTag());
    QTextDocument document;
    document.setHtml(text);
    QString plainText = document.toPlainText();
    plainText.replace(QChar::Nbsp, u' ');
    return plainText;
}
