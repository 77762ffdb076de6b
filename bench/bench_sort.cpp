// Sorting and mixing a dictionary, against sorting the collation keys of the same lines.

#include "BenchTable.h"
#include "cards/Collation.h"
#include "cards/RandomSource.h"
#include "cards/SortAndMix.h"
#include "cards/TextFile.h"

#include <QCollatorSortKey>
#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int Repetitions = 7;
const char* const Sizes[] = {"10k", "100k", "1m"};

const QStringList& dictionary(const std::string& size)
{
    static std::map<std::string, QStringList> lines;
    QStringList& list = lines[size];
    if (list.isEmpty())
        list = TextFile::readLines(
            QString::fromStdString(BenchTable::workload("big_" + size + ".txt")));
    return list;
}

// Each iteration sorts a fresh copy whose lines are not shared, as after opening the file.
QStringList unsharedCopy(const QStringList& lines)
{
    QStringList copy;
    copy.reserve(lines.size());
    for (const QString& line : lines)
        copy.append(QString(line.constData(), line.size()));
    return copy;
}

// Each part of a turn sorts or mixes a fresh copy of the lines and returns its time in seconds.
double sortLines(const std::string& size)
{
    QStringList lines = unsharedCopy(dictionary(size));
    BenchTable::Stopwatch watch;
    watch.start();
    SortLines(lines);
    return watch.elapsed();
}

double mixLines(const std::string& size)
{
    SeededRandom random(1);
    QStringList lines = unsharedCopy(dictionary(size));
    BenchTable::Stopwatch watch;
    watch.start();
    MixLines(lines, random);
    return watch.elapsed();
}

// Build the collation key of every line with QCollator, then sort the keys.
double sortFloor(const std::string& size)
{
    const QCollator& collator = Collation::caseSensitive();
    const QStringList lines = unsharedCopy(dictionary(size));
    std::vector<QCollatorSortKey> keys;
    BenchTable::Stopwatch watch;
    watch.start();
    keys.reserve(lines.size());
    for (const QString& line : lines)
        keys.push_back(collator.sortKey(line));
    std::sort(keys.begin(), keys.end(),
              [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a < b; });
    return watch.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Collation::setCollationLocale(QLocale(QLocale::English));
    std::vector<BenchTable::Row> rows;
    std::vector<BenchTable::Row> mixRows;
    for (const std::string size : Sizes) {
        // Each repetition runs the work and its floor one right after the other, in turns first.
        const auto add = [&](const std::string& name, double (*work)(const std::string&)) {
            BenchTable::addInTurns(
                name + "/" + size,
                {[work, size] {
                     return BenchTable::Counters{{"figure_ns", work(size) * 1e9}};
                 },
                 [size] {
                     return BenchTable::Counters{{"floor_ns", sortFloor(size) * 1e9}};
                 }},
                Repetitions);
        };
        add("sort", sortLines);
        add("mix", mixLines);
        const double target = size == "1m" ? 1.5 : 0;
        rows.push_back({"SortLines, " + BenchTable::label(size) + " lines",
                        "sort/" + size + "#figure_ns", "sort/" + size + "#floor_ns", target});
        mixRows.push_back({"MixLines, " + BenchTable::label(size) + " lines",
                           "mix/" + size + "#figure_ns", "mix/" + size + "#floor_ns", target});
    }
    rows.insert(rows.end(), mixRows.begin(), mixRows.end());
    return BenchTable::run(argc, argv, rows);
}
