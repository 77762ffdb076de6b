#include "ScheduleWorkload.h"

#include "cards/TextFile.h"

#include <QFileInfo>

Schedule scheduleWorkload(const QString& dictionaryPath, qsizetype cards)
{
    const QString dictionary = QFileInfo(dictionaryPath).fileName();
    QStringList lines = TextFile::readLines(dictionaryPath);
    for (qsizetype i = lines.size(); i < cards; ++i)
        lines.append(QStringLiteral("word %1 = слово %1").arg(i));
    const QDate today = QDate::currentDate();
    Schedule schedule;
    for (qsizetype i = 0; i < cards; ++i) {
        const ScheduleKey key{dictionary, lines[i]};
        const QDate learnt = today.addDays(-60 + i % 60);
        schedule.enter(key, learnt);
        schedule.review(key, learnt.addDays(3), ReviewScheduler::Rating::Good);
    }
    return schedule;
}
