#include "BigDictionary.h"
#include "OpenFiles.h"
#include "cards/DictionaryBackups.h"

#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

QStringList lines(qsizetype from, qsizetype to)
{
    QStringList made;
    for (qsizetype k = from; k < to; ++k)
        made.append(BigDictionary::line(k));
    return made;
}

// The next line the child prints, without its line end; empty when it printed none in time.
QByteArray nextLine(QProcess& child)
{
    while (!child.canReadLine() && child.waitForReadyRead(60000)) {
    }
    return child.readLine().trimmed();
}

// The files the save writes, as they stand before the child starts: a dictionary of 100 lines
// and a learnt list of one.
struct Folder
{
    QTemporaryDir dir;
    const QByteArray dictionary = BigDictionary::fileBytes(lines(0, 100));
    const QByteArray learnt = BigDictionary::fileBytes({BigDictionary::known(0)});

    Folder()
    {
        write(dictPath(), dictionary);
        write(learntPath(), learnt);
    }
    QString dictPath() const { return dir.filePath("Vocadrill/Big.txt"); }
    QString learntPath() const { return dir.filePath("Vocadrill/Learnt/Learnt.txt"); }
};

} // namespace

class TestSaveFaults : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskFailsTheWrite();
    void folderDeletedDuringTheWrite();
};

// The child throws the first card out as learnt and adds lines, and its save on the worker
// runs under a file size limit (set with the shell's ulimit) that the dictionary outgrows: the
// write fails in the middle of the file. The learnt list, written before the dictionary, holds
// the card; the dictionary's file keeps every byte of the previous save. The failure is told
// once, and the save after the limit is lifted writes everything, the card in the learnt list
// alone.
void TestSaveFaults::fullDiskFailsTheWrite()
{
    Folder folder;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start("bash", {"-c", "ulimit -S -f 64 && exec \"$0\" failing \"$1\" 5000",
                         VOCADRILL_SAVECHILD, folder.dir.path()});
    QVERIFY(child.waitForStarted());

    const QByteArray failed = nextLine(child);
    QVERIFY2(failed.startsWith("failed "), failed.constData());
    QVERIFY2(failed.contains("Big.txt") && failed.contains("File too large"), failed.constData());
    QCOMPARE(nextLine(child), QByteArray("pending yes"));
    QCOMPARE(nextLine(child), QByteArray("memory intact"));
    const QByteArray card = BigDictionary::line(0).toUtf8();
    QCOMPARE(read(folder.dictPath()), folder.dictionary);
    QVERIFY(read(folder.learntPath()).contains(card));
    QCOMPARE(QDir(folder.dir.filePath("Vocadrill")).entryList(QDir::Files),
             QStringList{"Big.txt"});

    child.write("go\n");
    QCOMPARE(nextLine(child), QByteArray("saved"));
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAll(), QByteArray());
    QVERIFY(read(folder.dictPath()) == BigDictionary::fileBytes(lines(1, 5000)));
    QCOMPARE(read(folder.learntPath()),
             BigDictionary::fileBytes({BigDictionary::known(0), BigDictionary::line(0)}));

    const DictionaryBackups backups(folder.dir.filePath("Data/Backups"));
    const QStringList copies = backups.backupsOf("Big");
    QCOMPARE(copies.size(), 1);
    QCOMPARE(read(backups.folder() + u'/' + copies.first()), folder.dictionary);
}

// The dictionaries folder is deleted while the worker writes a 1,000,000-line dictionary into
// it: the child is stopped in the write, the folder removed, and the child let go. The failure
// is told once, memory keeps everything, and the next save makes the folder again and writes
// every card into one of its files.
void TestSaveFaults::folderDeletedDuringTheWrite()
{
    constexpr qsizetype count = 1000000;
    Folder folder;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(VOCADRILL_SAVECHILD, {"failing", folder.dir.path(), QString::number(count)});
    QVERIFY(child.waitForStarted());

    // The dictionary's new file, open for writing beside the old one.
    const QString dictDir = folder.dir.filePath("Vocadrill") + u'/';
    const auto writing = [&] {
        for (const QString& target : openFiles(pid_t(child.processId()))) {
            if (target.startsWith(dictDir) && !target.startsWith(dictDir + "Learnt/") &&
                target != folder.dictPath())
                return true;
        }
        return false;
    };
    // Looked for without a pause: the write lasts a fraction of a second.
    const QDeadlineTimer deadline(60000);
    while (!writing() && !deadline.hasExpired())
        QThread::yieldCurrentThread();
    QCOMPARE(::kill(pid_t(child.processId()), SIGSTOP), 0);
    QVERIFY(writing());
    QVERIFY(QDir(dictDir).removeRecursively());
    QCOMPARE(::kill(pid_t(child.processId()), SIGCONT), 0);

    const QByteArray failed = nextLine(child);
    QVERIFY2(failed.startsWith("failed ") && failed.contains("Big.txt"), failed.constData());
    QCOMPARE(nextLine(child), QByteArray("pending yes"));
    QCOMPARE(nextLine(child), QByteArray("memory intact"));

    child.write("go\n");
    QCOMPARE(nextLine(child), QByteArray("saved"));
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAll(), QByteArray());
    QVERIFY(read(folder.dictPath()) == BigDictionary::fileBytes(lines(1, count)));
    QCOMPARE(read(folder.learntPath()), BigDictionary::fileBytes({BigDictionary::line(0)}));
}

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
