/*
 * Reads the schedule's text into cards whose lines point into that text, finds them by halving
 * over their keys, and writes them back. fromUtf8 skips a byte-order mark and stops at a NUL. It
 * reads each line with ScheduleLine and works out its due day. It sorts and drops repeated cards
 * only when the lines came out of order. set and insert give a card a line of its own at a place
 * the caller gives, so the order holds only when that place comes from find. reviews parses a
 * card's reviews again each time, and text joins the lines back after the mark.
 */
#include "review/ScheduledCards.h"

#include "review/IntervalMemo.h"
#include "review/ScheduleLine.h"

#include <algorithm>

using namespace ReviewScheduler;

namespace {

// fromUtf8 slices these three bytes off with sliced(3), and text counts them in its starting size
// of 3.
const char ByteOrderMark[] = "\xEF\xBB\xBF";

} // namespace

// Orders by the dictionary's bytes first and by the card's line only on a tie, so the cards of one
// dictionary lie together: every card of A.txt comes before any card of B.txt, whatever their
// lines.
bool ScheduledCards::keyLess(QByteArrayView dictionary, QByteArrayView card,
                             QByteArrayView otherDictionary, QByteArrayView otherCard)
{
    const int order = dictionary.compare(otherDictionary);
    return order != 0 ? order < 0 : card < otherCard;
}

ScheduledCards::Card ScheduledCards::cardOf(QByteArray line, qint32 due)
{
    // The line must hold two tabs: for "a\tb\tc", cardStart is 2 and reviewsStart is 4, so
    // dictionary() is "a" and card() is "b".
    const qint32 cardStart = qint32(line.indexOf('\t') + 1);
    const qint32 reviewsStart = qint32(line.lastIndexOf('\t') + 1);
    return {std::move(line), cardStart, reviewsStart, due};
}

std::optional<ScheduledCards> ScheduledCards::fromUtf8(const QByteArray& text, qsizetype maxCards,
                                                       qsizetype maxReviews, qsizetype* unread)
{
    // The mark is skipped only for reading; m_text keeps the whole text, and the cards' views
    // point past the mark.
    QByteArrayView body(text);
    if (body.startsWith(ByteOrderMark))
        body = body.sliced(3);
    // The bytes after a NUL are not read, but they too must be UTF-8.
    if (!body.isValidUtf8())
        return std::nullopt;
    // For "x\0y" only "x" is read.
    const qsizetype nul = body.indexOf('\0');
    if (nul >= 0)
        body = body.first(nul);
    ScheduledCards cards;
    // The cards' lines are made with fromRawData on the bytes of text, so m_text holds a share of
    // that same buffer to keep them alive as long as the cards.
    cards.m_text = text;
    QList<Card>& list = cards.m_cards;
    IntervalMemo memo;
    QList<Review> reviews;
    qsizetype notRead = 0;
    // Stays true while each card's key is strictly above the one before, so a file in key order
    // skips the sort.
    bool ordered = true;
    const auto less = [](const Card& a, const Card& b) {
        return keyLess(a.dictionary(), a.card(), b.dictionary(), b.card());
    };
    ScheduleLine::forEachLine(body, [&](QByteArrayView line) {
        if (ScheduleLine::blank(line))
            return;
        ScheduleLine::Fields fields;
        // Lines past maxCards are counted rather than ending the loop, so unread counts every line
        // that was skipped.
        if (list.size() >= maxCards || !ScheduleLine::read(line, fields, reviews, maxReviews)) {
            ++notRead;
            return;
        }
        // read returning true means there is at least one review, so last() exists. A card whose
        // last review is Again waits for the drill; any other card is due by its reviews and the
        // interval after them.
        const qint32 due = reviews.last().rating == Rating::Again
                               ? NeverDue
                               : ScheduleLine::dueAfter(reviews, memo.interval(reviews));
        Card card{QByteArray::fromRawData(line.data(), line.size()),
                  qint32(fields.card.data() - line.data()),
                  qint32(fields.reviews.data() - line.data()), due};
        // An equal key also clears ordered, so a repeated card brings on the sort and the dropping
        // of repeats.
        if (ordered && !list.isEmpty() && !less(list.last(), card))
            ordered = false;
        list.append(std::move(card));
    });
    // A file written by hand may be in any order, and may hold a card twice.
    if (!ordered) {
        // stable_sort keeps the lines of one key in file order, so the file's later line of a card
        // comes last among them.
        std::stable_sort(list.begin(), list.end(), less);
        qsizetype kept = 0;
        // An entry is kept only when the next one has a greater key, so of a run of equal keys
        // only the last stays: keys A, B, B (the second B later in the file) keep A and the second
        // B.
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i + 1 < list.size() && !less(list[i], list[i + 1]))
                continue;
            if (kept != i)
                list[kept] = std::move(list[i]);
            ++kept;
        }
        list.resize(kept);
    }
    if (unread)
        *unread = notRead;
    return cards;
}

std::pair<qsizetype, bool> ScheduledCards::find(QByteArrayView dictionary,
                                                QByteArrayView card) const
{
    // The value 0 is ignored: the comparison sets each card's key against the one sought, giving
    // the first card not below it.
    const auto at = std::lower_bound(m_cards.cbegin(), m_cards.cend(), 0, [&](const Card& c, int) {
        return keyLess(c.dictionary(), c.card(), dictionary, card);
    });
    // The card is there only when the card at that place has exactly this key; otherwise the place
    // is where insert keeps the order.
    const bool found = at != m_cards.cend() && at->dictionary() == dictionary && at->card() == card;
    return {at - m_cards.cbegin(), found};
}

std::pair<qsizetype, qsizetype> ScheduledCards::dictionary(QByteArrayView dictionary) const
{
    // The dictionary's cards form one run, because keyLess orders by dictionary first. lower_bound
    // finds the run's start, and upper_bound, from there, finds its end. A dictionary with no
    // cards gives two equal places.
    const auto first =
        std::lower_bound(m_cards.cbegin(), m_cards.cend(), dictionary,
                         [](const Card& c, QByteArrayView name) { return c.dictionary() < name; });
    const auto last =
        std::upper_bound(first, m_cards.cend(), dictionary,
                         [](QByteArrayView name, const Card& c) { return name < c.dictionary(); });
    return {first - m_cards.cbegin(), last - m_cards.cbegin()};
}

ScheduleKey ScheduledCards::key(qsizetype at) const
{
    const Card& c = m_cards[at];
    return {QString::fromUtf8(c.dictionary()), QString::fromUtf8(c.card())};
}

QByteArrayView ScheduledCards::card(qsizetype at) const
{
    return m_cards[at].card();
}

QList<Review> ScheduledCards::reviews(qsizetype at) const
{
    const Card& c = m_cards[at];
    QList<Review> reviews;
    // The reviews are parsed from the line again on each call, with no limit on their count.
    ScheduleLine::readReviews(QByteArrayView(c.line).sliced(c.reviewsStart), reviews,
                              std::numeric_limits<qsizetype>::max());
    return reviews;
}

void ScheduledCards::set(qsizetype at, QByteArray line, qint32 due)
{
    // The card now owns its line and no longer points into m_text.
    m_cards[at] = cardOf(std::move(line), due);
}

void ScheduledCards::insert(qsizetype at, QByteArray line, qint32 due)
{
    m_cards.insert(at, cardOf(std::move(line), due));
}

QByteArray ScheduledCards::text() const
{
    // Three bytes for the mark and two for each CR LF, so the text is allocated once.
    qsizetype size = 3;
    for (const Card& c : m_cards)
        size += c.line.size() + 2;
    QByteArray text;
    text.reserve(size);
    text.append(ByteOrderMark);
    for (const Card& c : m_cards)
        text.append(c.line).append("\r\n");
    return text;
}
