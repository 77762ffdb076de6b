// How many word lists without a mark, in the 8-bit pages of their languages, read exactly right
// on an English UTF-8 locale, by size; and that UTF-8 and marked lists still read right. A
// second table does the same for the held-out lists, which the detection was not tuned on: runs
// of 5 and 10 lines from each, and each list whole.
// Usage: encoding_accuracy FIXTURES_FOLDER. Prints two Markdown tables; exits with 1 when a list
// in UTF-8 or with a mark reads wrong.

#include "cards/LegacyEncoding.h"
#include "cards/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringEncoder>
#include <QTextStream>

#include <cstdio>

#include <unicode/uversion.h>

namespace {

struct Source
{
    QString language;
    QString file;
    QByteArrayList pages;
};

// The word lists of a folder and their pages, from its pages.tsv.
QList<Source> sourcesIn(const QString& folder)
{
    QFile table(folder + QLatin1String("/pages.tsv"));
    if (!table.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(table.fileName()),
                     qPrintable(table.errorString()));
        std::exit(2);
    }
    QList<Source> sources;
    for (const QByteArray& row : table.readAll().split('\n').mid(1)) {
        const QByteArrayList cells = row.split('\t');
        if (cells.size() == 3)
            sources.append({QString::fromUtf8(cells[1]),
                            folder + u'/' + QString::fromUtf8(cells[0]),
                            cells[2].split(' ')});
    }
    return sources;
}

constexpr int Sizes[] = {5, 10, 20, 50, 100, 1000};
// For the held-out lists: 0 stands for the whole list.
constexpr int HeldOutSizes[] = {5, 10, 0};

const LegacyEncoding englishLocale{true, "windows-1252"};

// The lines of a source file (UTF-8, with or without a mark).
QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        std::exit(2);
    }
    return TextFile::splitLines(TextFile::textOf(file.readAll(), englishLocale));
}

// The lists of one size: windows of consecutive lines spread evenly over the source, wrapping
// at its end, so that a list longer than the source repeats it.
QList<QString> listsOf(const QStringList& lines, int size)
{
    if (size == 0)
        return {lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")};
    const int count = size >= 1000 ? 10 : std::min<int>(lines.size(), 100);
    QList<QString> lists;
    for (int i = 0; i < count; ++i) {
        const qsizetype offset = qsizetype(i) * lines.size() / count;
        QStringList list;
        for (int k = 0; k < size; ++k)
            list << lines[(offset + k) % lines.size()];
        lists << list.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    }
    return lists;
}

bool readsRight(const QByteArray& bytes, const QString& text)
{
    return TextFile::textOf(bytes, englishLocale) == text;
}

QByteArray utf16(const QString& text, QStringConverter::Encoding order)
{
    return QStringEncoder(order).encode(text);
}

// How many of the list's forms that need no guessing read wrong: UTF-8 with and without a
// mark, UTF-16 LE and BE with and without a mark.
int unguessedWrong(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const QByteArray le = utf16(text, QStringConverter::Utf16LE);
    const QByteArray be = utf16(text, QStringConverter::Utf16BE);
    const QList<QByteArray> forms{utf8, "\xEF\xBB\xBF" + utf8, le, "\xFF\xFE" + le,
                                  be,   "\xFE\xFF" + be};
    int wrong = 0;
    for (const QByteArray& form : forms)
        wrong += readsRight(form, text) ? 0 : 1;
    return wrong;
}

// Prints the table of the lists of a folder, by size; returns how many of their forms that need
// no guessing read wrong, or -1 when a page cannot hold a list.
template <std::size_t N> int printTable(QTextStream& out, const QString& folder, const int (&sizes)[N])
{
    out << "| Language | Page |";
    for (int size : sizes) {
        if (size == 0)
            out << " whole lists |";
        else
            out << ' ' << size << " lines |";
    }
    out << "\n|---|---|";
    for (std::size_t i = 0; i < N; ++i)
        out << "---|";
    out << '\n';

    // One row per language and page, whatever the number of its lists.
    QList<std::pair<QString, QByteArray>> rows;
    QHash<std::pair<QString, QByteArray>, QList<int>> right;
    QHash<std::pair<QString, QByteArray>, QList<int>> total;
    QList<int> rightBySize(N);
    QList<int> totalBySize(N);
    int unguessedFailures = 0;
    for (const Source& source : sourcesIn(folder)) {
        const QStringList lines = linesOf(source.file);
        for (const QByteArray& page : source.pages) {
            const std::pair row{source.language, page};
            if (!rows.contains(row)) {
                rows.append(row);
                right[row].resize(N);
                total[row].resize(N);
            }
            for (std::size_t s = 0; s < N; ++s) {
                const QList<QString> lists = listsOf(lines, sizes[s]);
                for (const QString& text : lists) {
                    QStringEncoder encoder(page.constData());
                    const QByteArray bytes = encoder.encode(text);
                    if (encoder.hasError()) {
                        std::fprintf(stderr, "%s cannot hold %s\n", page.constData(),
                                     qPrintable(source.file));
                        return -1;
                    }
                    const int readRight = readsRight(bytes, text) ? 1 : 0;
                    right[row][s] += readRight;
                    rightBySize[s] += readRight;
                    if (page == source.pages.first())
                        unguessedFailures += unguessedWrong(text);
                }
                total[row][s] += int(lists.size());
                totalBySize[s] += int(lists.size());
            }
        }
    }
    for (const auto& row : rows) {
        out << "| " << row.first << " | " << row.second << " |";
        for (std::size_t s = 0; s < N; ++s)
            out << ' ' << right[row][s] << '/' << total[row][s] << " |";
        out << '\n';
    }
    out << "| **All** | |";
    for (std::size_t s = 0; s < N; ++s)
        out << " **" << rightBySize[s] << '/' << totalBySize[s] << "** |";
    out << "\n";
    return unguessedFailures;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FIXTURES_FOLDER\n", argv[0]);
        return 2;
    }
    const QString wordlists = QString::fromLocal8Bit(argv[1]) + QLatin1String("/wordlists");
    QTextStream out(stdout);
    const int tuned = printTable(out, wordlists, Sizes);
    out << "\nHeld-out lists:\n\n";
    const int heldOut = printTable(out, wordlists + QLatin1String("/heldout"), HeldOutSizes);
    if (tuned < 0 || heldOut < 0)
        return 2;
    out << "\nUTF-8 and UTF-16 lists, marked or not, read wrong: " << tuned + heldOut << '\n';
    out << "ICU " << U_ICU_VERSION << '\n';
    return tuned + heldOut == 0 ? 0 : 1;
}
