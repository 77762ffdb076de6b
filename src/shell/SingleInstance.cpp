#include "shell/SingleInstance.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray activateMessage("activate\n");
const QByteArray importStart("import ");
// "import ", the path with every byte percent-encoded but letters, digits, "-._~/", and "\n".
constexpr qsizetype maxMessage = 7 + 3 * SingleInstance::MaxPathBytes + 1;

QByteArray importMessage(const QString& file)
{
    return importStart + QUrl::toPercentEncoding(QFileInfo(file).absoluteFilePath(), "/") + '\n';
}

enum class Received
{
    Wrong,
    Begun,
    Whole,
};

// What the bytes received so far are: the beginning of a message, a whole one, or neither.
Received judge(const QByteArray& bytes)
{
    if (activateMessage.startsWith(bytes))
        return bytes.size() == activateMessage.size() ? Received::Whole : Received::Begun;
    if (bytes.size() <= importStart.size())
        return importStart.startsWith(bytes) ? Received::Begun : Received::Wrong;
    if (!bytes.startsWith(importStart) || bytes.size() > maxMessage)
        return Received::Wrong;
    const bool ended = bytes.endsWith('\n');
    const QByteArrayView path =
        QByteArrayView(bytes).sliced(importStart.size(), bytes.size() - importStart.size() - ended);
    const bool encoded = std::all_of(path.begin(), path.end(), [](char c) {
        return QByteArrayView("-._~/%").contains(c) || (c >= 'a' && c <= 'z') ||
               (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    if (!encoded || (!path.isEmpty() && path.front() != '/'))
        return Received::Wrong;
    if (!ended)
        return bytes.size() < maxMessage ? Received::Begun : Received::Wrong;
    return path.isEmpty() ? Received::Wrong : Received::Whole;
}

// The user's private runtime folder (mode 0700), where no other user can put a socket of the
// same name first; empty when there is none.
QString runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// Whether the process at the other end of a local socket runs as this user.
bool peerIsThisUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == geteuid();
}

} // namespace

SingleInstance::SingleInstance(const QString& exeDir, QObject* parent) : QObject(parent)
{
    const QByteArray folder =
        QCryptographicHash::hash(exeDir.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString name =
        QStringLiteral("vocadrill-%1-%2").arg(geteuid()).arg(QLatin1String(folder));
    const QString runtime = runtimeFolder();
    m_name = runtime.isEmpty() ? name : runtime + u'/' + name;
}

bool SingleInstance::handOverToRunningCopy(const QString& file)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(500))
        return false;
    socket.write(file.isEmpty() ? activateMessage : importMessage(file));
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(MaxConnections);
    if (!m_server->listen(m_name)) {
        // A socket left by a copy that crashed: nobody answered on it, so take it over.
        QLocalServer::removeServer(m_name);
        m_server->listen(m_name);
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection())
            acceptConnection(socket);
    });
}

namespace {

void drop(QLocalSocket* socket)
{
    socket->abort();
    socket->deleteLater();
}

} // namespace

void SingleInstance::acceptConnection(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (m_open >= MaxConnections || !peerIsThisUser(socket->socketDescriptor())) {
        drop(socket);
        return;
    }
    ++m_open;
    connect(socket, &QObject::destroyed, this, [this] { --m_open; });
    socket->setReadBufferSize(maxMessage);
    QTimer::singleShot(m_timeoutMs, socket, [socket] { drop(socket); });

    // The bytes up to the first line end are the message; anything after it is dropped.
    auto received = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
        const QByteArray more = socket->read(maxMessage - received->size());
        const qsizetype end = more.indexOf('\n');
        *received += end < 0 ? more : more.first(end + 1);
        switch (judge(*received)) {
        case Received::Wrong:
            drop(socket);
            return;
        case Received::Begun:
            return;
        case Received::Whole:
            drop(socket);
            emit activationRequested();
            if (received->startsWith(importStart))
                emit importRequested(
                    QString::fromUtf8(QByteArray::fromPercentEncoding(received->sliced(
                        importStart.size(), received->size() - importStart.size() - 1))));
        }
    });
}
