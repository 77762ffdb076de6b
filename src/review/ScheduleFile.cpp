#include "review/ScheduleFile.h"

#include "cards/FileError.h"
#include "cards/KeptAside.h"
#include "cards/TextFile.h"
#include "review/IntervalMemo.h"
#include "review/ScheduleLine.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

using namespace ReviewScheduler;

namespace ScheduleFile {

namespace {

const char ByteOrderMark[] = "\xEF\xBB\xBF";
// The file is counted a piece at a time, in one buffer.
constexpr qsizetype PieceBytes = 1 << 18;

QByteArray readAll(QFile& file)
{
    if (!file.seek(0))
        throw FileError(FileError::Operation::Read, file.fileName(), file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(FileError::Operation::Read, file.fileName(), file.errorString());
    return bytes;
}

// Counts the due cards of a file the program wrote, UTF-8 with a mark, as its cards would be
// read, without holding the file or its cards in memory: a long schedule costs the start little
// fresh memory, which is slow to come by. Nothing when the file has no mark. Throws FileError.
std::optional<DueCounts> countDue(QFile& file, qsizetype& unread)
{
    DueCounts counts;
    IntervalMemo memo;
    QList<Review> reviews;
    qsizetype lines = 0;
    unread = 0;
    const auto count = [&](QByteArrayView line) {
        if (ScheduleLine::blank(line))
            return;
        ScheduleLine::Fields fields;
        if (lines >= Schedule::MaxCards ||
            !ScheduleLine::read(line, fields, reviews, Schedule::MaxReviews)) {
            ++unread;
            return;
        }
        ++lines;
        if (reviews.last().rating == Rating::Again)
            counts.addWaiting();
        else
            counts.add(fields.dictionary, ScheduleLine::dueAfter(reviews, memo.interval(reviews)));
    };
    QByteArray bytes;
    bytes.reserve(2 * PieceBytes);
    bool first = true;
    for (;;) {
        const qsizetype kept = bytes.size();
        bytes.resize(kept + PieceBytes);
        const qint64 got = file.read(bytes.data() + kept, PieceBytes);
        if (got < 0)
            throw FileError(FileError::Operation::Read, file.fileName(), file.errorString());
        bytes.truncate(kept + got);
        if (first) {
            first = false;
            if (!bytes.startsWith(ByteOrderMark))
                return std::nullopt;
            bytes.remove(0, 3);
        }
        const bool atEnd = got == 0;
        // Whole lines: a CR LF cut in two makes an empty line, which counts for nothing.
        const qsizetype end =
            atEnd ? bytes.size() : std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r')) + 1;
        const qsizetype nul = QByteArrayView(bytes).first(end).indexOf('\0');
        ScheduleLine::forEachLine(QByteArrayView(bytes).first(nul >= 0 ? nul : end), count);
        if (atEnd || nul >= 0)
            break;
        bytes.remove(0, end);
    }
    return counts;
}

} // namespace

ScheduledCards fromBytes(const QByteArray& bytes, qsizetype* unread)
{
    // The program writes UTF-8 with a mark: its lines are kept as they are.
    if (bytes.startsWith(ByteOrderMark)) {
        if (std::optional<ScheduledCards> cards =
                ScheduledCards::fromUtf8(bytes, Schedule::MaxCards, Schedule::MaxReviews, unread))
            return *std::move(cards);
    }
    return *ScheduledCards::fromUtf8(TextFile::textOf(bytes).toUtf8(), Schedule::MaxCards,
                                     Schedule::MaxReviews, unread);
}

Read read(const QString& path, const QDateTime& now)
{
    Read result;
    if (!QFileInfo::exists(path))
        return result;
    // The file stays open for the cards' reading: a save puts a new file in its place, and
    // the open one is still the one that was counted.
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw FileError(FileError::Operation::Read, path, file->errorString());
    if (std::optional<DueCounts> counts = countDue(*file, result.unread))
        result.schedule =
            Schedule(*std::move(counts), [file] { return fromBytes(readAll(*file)); });
    else
        result.schedule = Schedule(fromBytes(readAll(*file), &result.unread));
    if (result.unread > 0)
        result.keptAs = KeptAside::keep(path, KeptAside::Way::Copy, now);
    return result;
}

void write(const QString& path, const ScheduledCards& cards)
{
    TextFile::writeBytes(path, cards.text());
}

} // namespace ScheduleFile
