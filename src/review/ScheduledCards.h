#pragma once

#include "review/ReviewScheduler.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <limits>
#include <optional>
#include <utility>

// A card of the schedule: its dictionary's file name and its line as it was learnt.
using ScheduleKey = std::pair<QString, QString>;

// The schedule's cards, kept compact: each is its line of the file, as UTF-8 bytes, with the day
// it is due. The lines read from the file stay in the file's text and are parsed again only when
// a card's reviews are asked for; a card that changes gets a line of its own. The cards are in
// the order of their keys (of the bytes of the dictionary, then of the card's line), which the
// file is written in, so that a card is found by halving and a dictionary's cards are together.
// Implicitly shared, so that a save takes them without a copy.
class ScheduledCards
{
public:
    // The due day of a card that waits for the drill.
    static constexpr qint32 NeverDue = std::numeric_limits<qint32>::max();

    ScheduledCards() = default;
    // The cards of the lines of UTF-8 text, a byte-order mark and CR LF, CR or LF line ends
    // allowed, and a NUL ending the text; nothing when the text is not valid UTF-8. A line that
    // does not read, and one beyond maxCards or longer than a line the program writes, is skipped
    // and counted in unread; of two lines of one card, the later is kept.
    static std::optional<ScheduledCards> fromUtf8(const QByteArray& text, qsizetype maxCards,
                                                  qsizetype maxReviews,
                                                  qsizetype* unread = nullptr);

    qsizetype size() const { return m_cards.size(); }
    bool isEmpty() const { return m_cards.isEmpty(); }

    // Where the card is, or where it would go, and whether it is there.
    std::pair<qsizetype, bool> find(QByteArrayView dictionary, QByteArrayView card) const;
    // The places of the dictionary's cards, from the first to past the last.
    std::pair<qsizetype, qsizetype> dictionary(QByteArrayView dictionary) const;

    ScheduleKey key(qsizetype at) const;
    // The card's line in the dictionary, as UTF-8 bytes.
    QByteArrayView card(qsizetype at) const;
    QList<ReviewScheduler::Review> reviews(qsizetype at) const;
    // The Julian day it is due, or NeverDue.
    qint32 due(qsizetype at) const { return m_cards[at].due; }

    // Sets the card at, or inserts it there, or removes it.
    void set(qsizetype at, QByteArray line, qint32 due);
    void insert(qsizetype at, QByteArray line, qint32 due);
    void remove(qsizetype at) { m_cards.remove(at); }

    // The file's text: every card's line ended by CR LF, after a UTF-8 byte-order mark.
    QByteArray text() const;

private:
    struct Card
    {
        // The line, in the file's text while it is as read.
        QByteArray line;
        qint32 cardStart = 0;
        qint32 reviewsStart = 0;
        qint32 due = NeverDue;

        QByteArrayView dictionary() const { return QByteArrayView(line).first(cardStart - 1); }
        QByteArrayView card() const
        {
            return QByteArrayView(line).sliced(cardStart, reviewsStart - 1 - cardStart);
        }
    };
    static Card cardOf(QByteArray line, qint32 due);
    static bool keyLess(QByteArrayView dictionary, QByteArrayView card,
                        QByteArrayView otherDictionary, QByteArrayView otherCard);

    // The file's text that the lines as read are in.
    QByteArray m_text;
    QList<Card> m_cards;
};
