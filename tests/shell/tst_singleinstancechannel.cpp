/*
 * Exercises the local socket through which a later copy of the program reaches the running one.
 * Before each test and each data row, init builds a fresh SingleInstance listening in a new
 * temporary folder with a 100 ms connection timeout. Tests talk to it either as a raw QLocalSocket
 * or as a second SingleInstance, and count the activation and import signals with spies. The cases
 * cover exact matching of the message, messages split across writes, oversized and binary input,
 * path handover, the cap on open connections, and the permissions on the socket's folder.
 */
#include "shell/SingleInstance.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Connects to the running copy and sends the pieces one after the other; true when the
// connection was made. The running copy is left to end the connection.
bool send(QLocalSocket& client, const QString& name, const QList<QByteArray>& pieces)
{
    // Returns false only when the connection fails within 2 s; failed writes are not reported.
    // Each piece is flushed before the next is written. With no pieces, the client connects and
    // stays silent.
    client.connectToServer(name);
    if (!client.waitForConnected(2000))
        return false;
    for (const QByteArray& piece : pieces) {
        client.write(piece);
        client.waitForBytesWritten(2000);
    }
    return true;
}

} // namespace

class TestSingleInstanceChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void onlyTheMessageActivates_data();
    void onlyTheMessageActivates();
    void importCarriesItsPath_data();
    void importCarriesItsPath();
    void extraConnectionsAreDropped();
    void anotherUserCannotConnect();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<SingleInstance> m_running;
};

void TestSingleInstanceChannel::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // The server is built on the folder's path, so its socket lies inside the folder. The short
    // timeout lets silent connections end quickly, well inside the waits below.
    m_running = std::make_unique<SingleInstance>(m_folder->path());
    m_running->setConnectionTimeout(100);
    m_running->listen();
}

void TestSingleInstanceChannel::cleanup()
{
    // The server goes first, so its socket is closed before the folder holding it is removed.
    m_running.reset();
    m_folder.reset();
}

void TestSingleInstanceChannel::onlyTheMessageActivates_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<int>("activations");
    QTest::newRow("the message") << QList<QByteArray>{"activate\n"} << 1;
    QTest::newRow("the message in pieces") << QList<QByteArray>{"act", "iva", "te\n"} << 1;
    // One activation, because the connection is ended at the first complete message.
    QTest::newRow("the message twice") << QList<QByteArray>{"activate\nactivate\n"} << 1;
    QTest::newRow("nothing") << QList<QByteArray>{} << 0;
    QTest::newRow("half the message") << QList<QByteArray>{"activ"} << 0;
    QTest::newRow("a wrong letter") << QList<QByteArray>{"activatE\n"} << 0;
    QTest::newRow("a wrong start") << QList<QByteArray>{"\nactivate\n"} << 0;
    QTest::newRow("a megabyte") << QList<QByteArray>{QByteArray(1 << 20, 'a')} << 0;
    QTest::newRow("binary") << QList<QByteArray>{QByteArray("\0\xff\x80\r\n", 5)} << 0;
    // Import rows count only activationRequested: a valid import also activates once, and the
    // trailing activate in the next row comes after the connection has already ended. A path must
    // be absolute, non-empty and percent-encoded.
    QTest::newRow("an import") << QList<QByteArray>{"import /home/a%20b.apkg\n"} << 1;
    QTest::newRow("an import in pieces")
        << QList<QByteArray>{"imp", "ort /home/", "a.apkg\nactivate\n"} << 1;
    QTest::newRow("an import without a path") << QList<QByteArray>{"import \n"} << 0;
    QTest::newRow("a relative path") << QList<QByteArray>{"import a.apkg\n"} << 0;
    QTest::newRow("a byte left unencoded") << QList<QByteArray>{"import /home/a b.apkg\n"} << 0;
    QTest::newRow("a path too long")
        << QList<QByteArray>{"import /" + QByteArray(3 * SingleInstance::MaxPathBytes, 'a') + "\n"}
        << 0;
}

// Whatever a connection sends, the running copy ends it by itself: at the message, at the first
// wrong byte, or when it has waited long enough.
void TestSingleInstanceChannel::onlyTheMessageActivates()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(int, activations);
    QSignalSpy raised(m_running.get(), &SingleInstance::activationRequested);
    QLocalSocket client;
    QSignalSpy ended(&client, &QLocalSocket::disconnected);
    QVERIFY(send(client, m_running->serverName(), pieces));
    // The server may already have closed the connection during send; otherwise the disconnect must
    // come from the server, because the client never closes.
    if (client.state() != QLocalSocket::UnconnectedState)
        QVERIFY(ended.wait(5000));
    // Polls until the server has released its side as well, so that every signal it would emit has
    // already been counted.
    QTRY_COMPARE(m_running->openConnections(), 0);
    QCOMPARE(raised.count(), activations);
}

void TestSingleInstanceChannel::importCarriesItsPath_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/home/learner/Words.apkg"
                           << "/home/learner/Words.apkg";
    QTest::newRow("spaces, Cyrillic, a percent sign and a line break")
        << "/home/learner/Слова 100%\n.kvtml"
        << "/home/learner/Слова 100%\n.kvtml";
    QTest::newRow("relative, from the working folder")
        << "Words.apkg" << QDir::current().absoluteFilePath("Words.apkg");
}

// A later copy started with a file hands its absolute path over whole; the running copy comes
// to the front and then imports it.
void TestSingleInstanceChannel::importCarriesItsPath()
{
    QFETCH(QString, file);
    QSignalSpy raised(m_running.get(), &SingleInstance::activationRequested);
    QSignalSpy imported(m_running.get(), &SingleInstance::importRequested);
    SingleInstance second(m_folder->path());
    QVERIFY(second.handOverToRunningCopy(file));
    QVERIFY(imported.wait(5000));
    // An import also brings the running copy to the front, so exactly one activation comes with
    // it.
    QCOMPARE(raised.count(), 1);
    QCOMPARE(imported.count(), 1);
    QTEST(imported.first().first().toString(), "path");
}

void TestSingleInstanceChannel::extraConnectionsAreDropped()
{
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    // Three times the cap of silent clients are kept alive in the vector. The server must never
    // hold more than MaxConnections at once, must drop them all once the timeout passes, and must
    // then still accept a normal handover.
    for (int i = 0; i < 3 * SingleInstance::MaxConnections; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        QVERIFY(send(*silent.back(), m_running->serverName(), {}));
    }
    QTRY_VERIFY(m_running->openConnections() > 0);
    QVERIFY(m_running->openConnections() <= SingleInstance::MaxConnections);
    QTRY_COMPARE(m_running->openConnections(), 0);

    QSignalSpy raised(m_running.get(), &SingleInstance::activationRequested);
    SingleInstance second(m_folder->path());
    QVERIFY(second.handOverToRunningCopy());
    QVERIFY(raised.wait(5000));
}

// The socket lies in a folder only its user may enter.
void TestSingleInstanceChannel::anotherUserCannotConnect()
{
    // Switching to another user needs root. python3 is looked up only in /usr/bin.
    if (geteuid() != 0)
        QSKIP("needs root to run a client as another user");
    const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    if (QStandardPaths::findExecutable("setpriv").isEmpty() || python.isEmpty())
        QSKIP("needs setpriv and the system's python3");
    QSignalSpy raised(m_running.get(), &SingleInstance::activationRequested);
    QProcess client;
    // The script runs as another user and group with no supplementary groups. It prints
    // "connected", or "refused" followed by the errno of the failed connect, and sends the message
    // if it got through.
    client.start("setpriv",
                 {"--reuid=65534", "--regid=65534", "--clear-groups", python, "-c",
                  "import socket, sys\n"
                  "s = socket.socket(socket.AF_UNIX)\n"
                  "try:\n"
                  "    s.connect(sys.argv[1]); s.sendall(b'activate\\n'); print('connected')\n"
                  "except OSError as e:\n"
                  "    print('refused', e.errno)\n",
                  m_running->serverName()});
    QVERIFY(client.waitForFinished(10000));
    QCOMPARE(client.readAllStandardOutput().trimmed(), QByteArray("refused 13"));
    // Pending events are processed first, so an accepted connection would already have raised its
    // signal before the count is checked.
    QTest::qWait(0);
    QCOMPARE(raised.count(), 0);
}

QTEST_GUILESS_MAIN(TestSingleInstanceChannel)
#include "tst_singleinstancechannel.moc"
