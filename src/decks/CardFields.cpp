#include "decks/CardFields.h"

#include "cards/CardLine.h"

#include <QStringList>

namespace {

// The comment of one side: what follows its first "//" once the bracket groups
// are cut out.
QString commentOf(const QString &side) {
  QString text = side;
  QString groups;
  CutAllBrackets(text, groups);
  const qsizetype start = text.indexOf(QLatin1String("//"));
  return start < 0 ? QString()
                   : NormalizeSpaces(QStringView(text).sliced(start + 2));
}

} // namespace

CardFields CardFields::of(const QString &line) {
  CardFields fields{QuestionOf(line), AnswerOf(line), {}, {}};
  QStringList comments;
  for (const QString &side : {QuestionPart(line), AnswerPart(line)})
    if (const QString comment = commentOf(side); !comment.isEmpty())
      comments << comment;
  fields.comment = comments.join(QLatin1String("; "));
  // PhoneticOf joins the groups as "[a], [b]".
  QString groups = PhoneticOf(line);
  if (!groups.isEmpty())
    fields.transcription =
        groups.sliced(1, groups.size() - 2)
            .replace(QLatin1String("], ["), QLatin1String(", "));
  return fields;
}
