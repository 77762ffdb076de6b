/*
 * Builds a Schedule from text made in memory: one line per card through ScheduleLine, with two
 * Good reviews three days apart, and card lines padded with made-up words when the dictionary has
 * too few.
 */
#include "ScheduleWorkload.h"

#include "cards/TextFile.h"
#include "review/ScheduleFile.h"
#include "review/ScheduleLine.h"

#include <QFileInfo>

using ReviewScheduler::Rating;
using ReviewScheduler::Review;

Schedule scheduleWorkload(const QString& dictionaryPath, qsizetype cards)
{
    const QByteArray dictionary = QFileInfo(dictionaryPath).fileName().toUtf8();
    QStringList lines = TextFile::readLines(dictionaryPath);
    for (qsizetype i = lines.size(); i < cards; ++i)
        lines.append(QStringLiteral("word %1 = слово %1").arg(i));
    const QDate today = QDate::currentDate();
    QByteArray text("\xEF\xBB\xBF");
    for (qsizetype i = 0; i < cards; ++i) {
        // The learnt day cycles over the last 60 days: card 0 was learnt 60 days ago, card 59
        // yesterday, and card 60 again 60 days ago.
        const QDate learnt = today.addDays(-60 + i % 60);
        const Review reviews[] = {{learnt, Rating::Good, true}, {learnt.addDays(3), Rating::Good}};
        text += ScheduleLine::line(dictionary, lines[i].toUtf8(), reviews);
        text += "\r\n";
    }
    return Schedule(ScheduleFile::fromBytes(text));
}
