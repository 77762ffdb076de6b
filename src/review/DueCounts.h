#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

// How many cards of each dictionary fall due on each day, and how many cards there are in all:
// what the window shows of a schedule whose cards are not read into memory yet.
class DueCounts
{
public:
    // A card of the dictionary due on the Julian day.
    void add(QByteArrayView dictionary, qint32 due);
    // A card that waits for the drill.
    void addWaiting() { ++m_cards; }

    qsizetype dueOn(const QString& dictionary, QDate day) const;
    qsizetype cards() const { return m_cards; }

private:
    struct Dictionary
    {
        QString name;
        QMap<qint32, qsizetype> byDay;
    };

    QList<Dictionary> m_dictionaries;
    qsizetype m_cards = 0;
    // The cards of one dictionary come together: the one of the card before is tried first.
    QByteArray m_lastName;
    qsizetype m_last = -1;
};
