/*
 * Keeps timestamped copies of dictionary files, one per dictionary per run, and prunes each
 * dictionary's copies down to Kept. beforeRewrite records every absolute path it has handled in
 * m_done. It copies the file under a free stamped name and then uses backupsOf to list that
 * dictionary's copies oldest first. The clock is passed in, so the stamps come from the caller.
 */
#include "cards/DictionaryBackups.h"

#include "cards/FileError.h"
#include "cards/FileNames.h"
#include "cards/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The fields run from year down to second, so comparing these strings orders copies by time.
const QString stampFormat = QStringLiteral("yyyy-MM-dd HH.mm.ss");

QString dictNameOf(const QString& dictPath)
{
    return QFileInfo(dictPath).completeBaseName();
}

} // namespace

DictionaryBackups::DictionaryBackups(QString folder, Clock clock)
    : m_folder(std::move(folder)), m_clock(std::move(clock))
{}

void DictionaryBackups::beforeRewrite(const QString& dictPath)
{
    // An absolute key makes different spellings of one path count once.
    const QString key = QFileInfo(dictPath).absoluteFilePath();
    if (m_done.contains(key))
        return;
    if (!QFileInfo(dictPath).isFile()) {
        // Nothing to keep; a file that appears later is not this run's to back up.
        m_done.insert(key);
        return;
    }
    if (!QDir().mkpath(m_folder))
        throw FileError(FileError::Operation::CreateFolder, m_folder);

    const QString name = dictNameOf(dictPath);
    const QString stem = m_folder + u'/' + name + u' ' + m_clock().toString(stampFormat);
    QString target = stem + QLatin1String(".txt");
    // Two copies in the same second clash, so the stem gets NumberedTxtName(stem, 2), then 3,
    // until the name is free.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = NumberedTxtName(stem, n);
    TextFile::copyFile(dictPath, target);
    // The path is marked only after the copy succeeds, so a failed copy is tried again at the next
    // rewrite.
    m_done.insert(key);

    QStringList copies = backupsOf(name);
    while (copies.size() > Kept)
        QFile::remove(m_folder + u'/' + copies.takeFirst());
}

QStringList DictionaryBackups::backupsOf(const QString& dictName) const
{
    static const QRegularExpression tail(
        QStringLiteral(R"(^ (\d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d)(?: \((\d+)\))?\.txt$)"));
    struct Copy
    {
        QString stamp;
        int n;
        QString file;
    };
    QList<Copy> copies;
    const QString prefix = dictName + u' ';
    const QStringList files = QDir(m_folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : files) {
        if (!file.startsWith(prefix))
            continue;
        // The slice keeps the space after the name. For a dictionary named "Words", copies of
        // "Words 2" leave " 2 …" here, which the pattern rejects.
        const QRegularExpressionMatch match = tail.match(QStringView(file).sliced(dictName.size()));
        if (match.hasMatch()) {
            // A copy without a number counts as 1, so it sorts before "(2)" from the same second.
            const int n = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
            copies.append({match.captured(1), n, file});
        }
    }
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.n < b.n;
    });
    QStringList names;
    for (const Copy& copy : copies)
        names.append(copy.file);
    return names;
}
