/*
 * Matches field names against fixed lists of English and Russian names to give each field a kind,
 * then turns the kinds of a deck's fields into roles and tells a row of names from a row of data.
 * Matching is on the name simplified and lower-cased, so " Back  Extra" is a comment.
 */
#include "decks/FieldNames.h"

#include <QCoreApplication>

namespace FieldNames {

namespace {

enum class Kind
{
    None,
    Question,
    Answer,
    Comment,
    Transcription
};

// Field names as other programs and learners give them, in lower case, English and Russian.
Kind kindOf(const QString& name)
{
    static const QList<std::pair<Kind, QStringList>> names = {
        {Kind::Question,
         {"front", "question", "word", "term", "text", "expression", "foreign", "vocabulary",
          "original", "source", "q", "вопрос", "слово", "термин", "лицевая сторона"}},
        {Kind::Answer,
         {"back", "answer", "meaning", "translation", "definition", "native", "target", "a",
          "ответ", "перевод", "значение", "определение", "оборотная сторона"}},
        {Kind::Comment,
         {"comment", "comments", "note", "notes", "extra", "back extra", "example", "examples",
          "hint", "remark", "комментарий", "примечание", "примечания", "пример", "примеры"}},
        {Kind::Transcription,
         {"pronunciation", "transcription", "phonetic", "phonetics", "ipa", "reading",
          "произношение", "транскрипция"}},
    };
    const QString key = name.simplified().toLower();
    for (const auto& [kind, list] : names) {
        if (list.contains(key))
            return kind;
    }
    return Kind::None;
}

} // namespace

FieldRoles defaultRoles(const QStringList& names)
{
    FieldRoles roles{-1, -1, -1, -1};
    QList<Kind> kinds;
    for (const QString& name : names)
        kinds << kindOf(name);
    const auto first = [&kinds, &roles](Kind kind) -> int {
        for (int i = 0; i < int(kinds.size()); ++i) {
            if (kinds[i] == kind && i != roles.question && i != roles.answer)
                return i;
        }
        return -1;
    };
    roles.question = first(Kind::Question);
    roles.answer = first(Kind::Answer);
    roles.comment = first(Kind::Comment);
    roles.transcription = first(Kind::Transcription);
    // Fields of no known name take the roles left, question first.
    for (int* role : {&roles.question, &roles.answer}) {
        for (int i = 0; *role < 0 && i < int(names.size()); ++i) {
            if (i != roles.question && i != roles.answer && i != roles.comment &&
                i != roles.transcription)
                *role = i;
        }
    }
    if (roles.question < 0)
        roles.question = 0;
    // When no field is left, as for {"Notes"}, both fall to 0; with two fields or more the answer
    // falls to 1, even if that is the question as well.
    if (roles.answer < 0)
        roles.answer = names.size() > 1 ? 1 : 0;
    return roles;
}

bool isHeaderRow(const QStringList& fields)
{
    if (fields.size() < 2)
        return false;
    bool named = false;
    for (const QString& field : fields) {
        // Blank cells are allowed, but at least one must be a known name, so {"Front", "", "Back"}
        // is a header and {"Front", "dog"} is not.
        if (field.trimmed().isEmpty())
            continue;
        if (kindOf(field) == Kind::None)
            return false;
        named = true;
    }
    return named;
}

QStringList numbered(qsizetype count)
{
    QStringList names;
    for (qsizetype i = 1; i <= count; ++i)
        names << QCoreApplication::translate("DeckImport", "Field %1").arg(i);
    return names;
}

} // namespace FieldNames
