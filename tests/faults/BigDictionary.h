#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A large dictionary made on the spot, every line distinct, so that a file of it tells which
// line stands first: line k is "word0000k = слово0000k". Used by the save-loop child and by
// the test that kills it.
namespace BigDictionary {

inline QString numbered(QStringView question, QStringView answer, qsizetype k)
{
    char16_t digits[7];
    for (int i = 6; i >= 0; --i, k /= 10)
        digits[i] = char16_t(u'0' + k % 10);
    const QStringView number(digits, 7);
    QString text;
    text.reserve(question.size() + answer.size() + 17);
    text += question;
    text += number;
    text += u" = ";
    text += answer;
    text += number;
    return text;
}

inline QString line(qsizetype k)
{
    return numbered(u"word", u"слово", k);
}

// Line k of a learnt list made up beside the dictionary: "known0000k = знаю0000k".
inline QString known(qsizetype k)
{
    return numbered(u"known", u"знаю", k);
}

// The lines turned so that line `first` stands first.
inline QStringList turned(qsizetype count, qsizetype first)
{
    QStringList lines;
    lines.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        lines.append(line((first + i) % count));
    return lines;
}

// The file the program writes for those lines: UTF-8 with a mark, CR LF after every line.
inline QByteArray fileBytes(const QStringList& lines)
{
    QByteArray bytes("\xEF\xBB\xBF");
    bytes.reserve(lines.size() * 28);
    for (const QString& l : lines)
        bytes += l.toUtf8() + "\r\n";
    return bytes;
}

} // namespace BigDictionary
