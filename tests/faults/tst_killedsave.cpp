#include "BigDictionary.h"
#include "OpenFiles.h"
#include "cards/DictionaryBackups.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <optional>

namespace {

constexpr qsizetype lineCount = 1000000;
constexpr qsizetype knownCount = 100000;

// VOCADRILL_KILLS asks for a longer run. The sanitizer build runs each save several times
// slower; there fewer kills check the same paths for memory faults.
int killCount()
{
    const int asked = qEnvironmentVariableIntValue("VOCADRILL_KILLS");
    if (asked > 0)
        return asked;
#if defined(__SANITIZE_ADDRESS__)
    return 6;
#else
    return 20;
#endif
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fileOf(const QStringList& lines)
{
    return BigDictionary::fileBytes(lines);
}

// The two files the learner changes, told apart by what they hold. The dictionary always holds
// its lines from some line on; the learnt list holds the known lines and the dictionary's lines
// before some line.
class Files
{
public:
    Files() : m_canonical(fileOf(BigDictionary::turned(lineCount, 0)))
    {
        m_lineSize = (m_canonical.size() - 3) / lineCount;
    }

    const QByteArray& canonical() const { return m_canonical; }

    // The line the dictionary starts at, when bytes are one complete save; -1 when they are not.
    qsizetype dictionaryStart(const QByteArray& bytes) const
    {
        const qsizetype body = bytes.size() - 3;
        if (!bytes.startsWith("\xEF\xBB\xBF") || body < 0 || body % m_lineSize != 0)
            return -1;
        const qsizetype start = lineCount - body / m_lineSize;
        return std::memcmp(bytes.constData() + 3,
                           m_canonical.constData() + 3 + start * m_lineSize, body) == 0
                   ? start
                   : -1;
    }

    // How many of the dictionary's first lines the learnt list holds, when it holds them and
    // the known lines, each once, and nothing else; -1 when it does not.
    static qsizetype learntUpTo(const QByteArray& bytes)
    {
        if (!bytes.startsWith("\xEF\xBB\xBF") || !bytes.endsWith("\r\n"))
            return -1;
        QList<bool> known(knownCount, false);
        QList<bool> words(lineCount, false);
        qsizetype knownSeen = 0;
        qsizetype wordsSeen = 0;
        qsizetype highest = -1;
        for (const QByteArray& line : bytes.sliced(3, bytes.size() - 5).split('\n')) {
            const QByteArray text = line.chopped(line.endsWith('\r') ? 1 : 0);
            const bool isKnown = text.startsWith("known");
            const qsizetype k = text.mid(isKnown ? 5 : 4, 7).toLongLong();
            const QString expected = isKnown ? BigDictionary::known(k) : BigDictionary::line(k);
            QList<bool>& seen = isKnown ? known : words;
            if (k >= seen.size() || seen[k] || text != expected.toUtf8())
                return -1;
            seen[k] = true;
            ++(isKnown ? knownSeen : wordsSeen);
            if (!isKnown)
                highest = std::max(highest, k);
        }
        return knownSeen == knownCount && wordsSeen == highest + 1 ? wordsSeen : -1;
    }

private:
    QByteArray m_canonical;
    qsizetype m_lineSize = 0;
};

// What one learner has saved, from its lines: each file must be the last save written or the
// one running, and the learnt list written before the dictionary.
struct Saved
{
    qsizetype learntAtStart = 0;
    qsizetype dictionary = 0;
    qsizetype learnt = 0;
    std::optional<qsizetype> running;

    void started(qsizetype dictionaryStart) { running = dictionaryStart; }
    void written()
    {
        dictionary = *running;
        learnt = std::max(learntAtStart, *running);
        running.reset();
    }
    bool dictionaryMayBe(qsizetype start) const
    {
        return start == dictionary || (running && start == *running);
    }
    // The running save first adds its learnt lines, and takes the lines taken back out only
    // after the dictionary holds them again.
    bool learntMayBe(qsizetype upTo) const
    {
        return upTo == learnt ||
               (running && (upTo == std::max(learnt, *running) ||
                            upTo == std::max(learntAtStart, *running)));
    }
};

// The next line the child prints, without its line end; empty when none came in time.
QByteArray nextLine(QProcess& child)
{
    while (!child.canReadLine() && child.waitForReadyRead(120000)) {
    }
    return child.readLine().trimmed();
}

// Whether one of the open files is a new file in the folder into, not yet under its name.
bool writingInto(const QStringList& open, const QString& into)
{
    return std::any_of(open.cbegin(), open.cend(), [&](const QString& target) {
        return target.startsWith(into) && target.endsWith(QLatin1String(" (deleted)")) &&
               !target.mid(into.size()).contains(u'/');
    });
}

// What the stopped learner was doing, from the files it held open and the files it left.
QString whereStopped(const QStringList& open, const QString& folder, const Saved& saved,
                     qsizetype dictionary, qsizetype learnt)
{
    const QString dictDir = folder + "/Vocadrill/";
    const QString learntDir = dictDir + "Learnt/";
    for (const QString& target : open) {
        if (target == learntDir + "Learnt.txt")
            return "reading the learnt list";
        if (target.startsWith(learntDir))
            return "writing the learnt list";
        if (target.startsWith(folder + "/Data/Backups/") || target == dictDir + "Big.txt")
            return "backing up the dictionary";
        if (target.startsWith(dictDir))
            return "writing the dictionary";
        if (target.startsWith(folder + "/Data/"))
            return "writing the settings or the progress";
        if (target.startsWith(folder + '/'))
            return "writing the pointer to the dictionary";
    }
    if (!saved.running)
        return "between saves";
    if (dictionary == *saved.running && dictionary != saved.dictionary)
        return "after the dictionary was written";
    if (learnt != saved.learnt)
        return "between the learnt list and the dictionary";
    return "merging the learnt list";
}

} // namespace

class TestKilledSave : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomMoments();
};

// A learner throws cards out as learnt and takes some back while the save runs on its worker,
// over a 1,000,000-line dictionary and a 100,000-line learnt list, and is killed with SIGKILL
// at a random moment of a save, many times. After every kill each file must be one complete
// save, the last one written or the one running, and every card must be in the dictionary or
// in the learnt list; the next learner goes on from the files as they are.
void TestKilledSave::killedAtRandomMoments()
{
    QTemporaryDir folder;
    const QString dictPath = folder.filePath("Vocadrill/Big.txt");
    const QString learntPath = folder.filePath("Vocadrill/Learnt/Learnt.txt");
    const Files files;
    QVERIFY(QDir().mkpath(folder.filePath("Vocadrill/Learnt")));
    {
        QFile dictionary(dictPath);
        QVERIFY(dictionary.open(QIODevice::WriteOnly));
        dictionary.write(files.canonical());
        QStringList known;
        for (qsizetype k = 0; k < knownCount; ++k)
            known.append(BigDictionary::known(k));
        QFile learnt(learntPath);
        QVERIFY(learnt.open(QIODevice::WriteOnly));
        learnt.write(fileOf(known));
    }

    QProcess server;
    server.start(VOCADRILL_SAVECHILD, {"serve", folder.path(), QString::number(lineCount)});
    QVERIFY(server.waitForStarted());
    QCOMPARE(nextLine(server), QByteArray("ready"));

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const int kills = killCount();
    qsizetype dictionary = 0;
    qsizetype learnt = 0;
    qint64 lastSave = 0;
    qint64 longestSave = 0;
    int cardsInBoth = 0;
    QMap<QString, int> stops;
    for (int kill = 0; kill < kills; ++kill) {
        server.write(QByteArray::number(dictionary) + ' ' +
                     QByteArray::number(random.generate()) + '\n');
        const QByteArray started = nextLine(server);
        QVERIFY2(started.startsWith("learner "), started.constData());
        const pid_t learner = pid_t(started.mid(8).toInt());

        Saved saved{learnt, dictionary, learnt, {}};
        QElapsedTimer saveTime;
        int savesStarted = 0;
        const auto follow = [&](const QByteArray& line) {
            if (line.startsWith("save ")) {
                saved.started(line.mid(5).toLongLong());
                ++savesStarted;
                saveTime.start();
                return true;
            }
            if (line != "saved" || !saved.running)
                return false;
            saved.written();
            lastSave = saveTime.elapsed();
            longestSave = std::max(longestSave, lastSave);
            return true;
        };
        // One kill in three comes while the learnt list's new file is written, one while the
        // dictionary's is, after the learnt list took its name, and one at a random moment of
        // the first or second save, the first of which makes the backup.
        if (kill % 3 < 2) {
            const QString into = folder.filePath(kill % 3 == 0 ? "Vocadrill/Learnt/" : "Vocadrill/");
            const QDeadlineTimer patience(60000);
            while (!writingInto(openFiles(learner), into) && !patience.hasExpired()) {
            }
        } else {
            const int inSave = lastSave == 0 ? 2 : 1 + int(random.bounded(2));
            while (savesStarted < inSave) {
                const QByteArray line = nextLine(server);
                QVERIFY2(follow(line), line.constData());
            }
            const QDeadlineTimer moment(random.bounded(int(lastSave * 6 / 5) + 1));
            while (!moment.hasExpired()) {
                server.waitForReadyRead(int(moment.remainingTime()));
                while (server.canReadLine()) {
                    const QByteArray line = server.readLine().trimmed();
                    QVERIFY2(follow(line), line.constData());
                }
            }
        }
        QCOMPARE(::kill(learner, SIGSTOP), 0);
        // Stopped, its open files tell where it was; the kill finds it in the same place.
        const QStringList open = openFiles(learner);
        QCOMPARE(::kill(learner, SIGKILL), 0);
        for (QByteArray line = nextLine(server); line != "ended"; line = nextLine(server))
            QVERIFY2(follow(line), line.constData());

        const qsizetype foundDictionary = files.dictionaryStart(read(dictPath));
        const qsizetype foundLearnt = Files::learntUpTo(read(learntPath));
        const QString where = QStringLiteral("kill %1 (seed %2), dictionary from line %3, learnt "
                                             "up to %4, saved %5/%6, running %7")
                                  .arg(kill)
                                  .arg(seed)
                                  .arg(foundDictionary)
                                  .arg(foundLearnt)
                                  .arg(saved.dictionary)
                                  .arg(saved.learnt)
                                  .arg(saved.running.value_or(-1));
        QVERIFY2(saved.dictionaryMayBe(foundDictionary), qPrintable(where));
        QVERIFY2(saved.learntMayBe(foundLearnt), qPrintable(where));
        // Every card in one of the files: the dictionary's lines before its first are learnt.
        QVERIFY2(foundDictionary <= foundLearnt, qPrintable(where));
        cardsInBoth += int(foundLearnt - foundDictionary);
        ++stops[whereStopped(open, folder.path(), saved, foundDictionary, foundLearnt)];
        dictionary = foundDictionary;
        learnt = foundLearnt;
    }
    server.closeWriteChannel();
    QVERIFY(server.waitForFinished());

    const DictionaryBackups backups(folder.filePath("Data/Backups"));
    const QStringList copies = backups.backupsOf("Big");
    QVERIFY(copies.size() <= DictionaryBackups::Kept);
    for (const QString& copy : copies)
        QVERIFY2(files.dictionaryStart(read(backups.folder() + u'/' + copy)) >= 0,
                 qPrintable(copy));
    QStringList landed;
    for (auto stop = stops.cbegin(); stop != stops.cend(); ++stop)
        landed.append(QStringLiteral("%1 %2").arg(stop.value()).arg(stop.key()));
    qInfo("%d kills survived (seed %u), none lost a card; the longest save took %lld ms; "
          "stopped: %s; cards found in both files: %d; %lld backups, all whole",
          kills, seed, longestSave, qPrintable(landed.join(QStringLiteral(", "))), cardsInBoth,
          qsizetype(copies.size()));
}

QTEST_GUILESS_MAIN(TestKilledSave)
#include "tst_killedsave.moc"
