#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {
const QByteArray ShowRequest = "show\n";
}

SingleInstance::SingleInstance(const QString& userKey, QObject* parent)
    : QObject(parent), m_path(serverPath(userKey))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverPath(const QString& userKey)
{
    // The runtime folder is the user's own; the temporary folder is shared, but the socket is made
    // for its user only and the name carries the user's number.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || QDir::isRelativePath(folder) || !QDir(folder).exists())
        folder = QDir::tempPath();
    const QByteArray digest = QCryptographicHash::hash(userKey.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("%1/quavel-orven-%2-%3").arg(folder).arg(::getuid()).arg(QString::fromLatin1(digest));
}

bool SingleInstance::anotherRuns(const QString& userKey)
{
    // Read, not taken: taking the lock writes it to disk, which costs the start more than this.
    qint64 pid = 0;
    QString host;
    QString application;
    if (!QLockFile(serverPath(userKey) + QStringLiteral(".lock")).getLockInfo(&pid, &host, &application))
        return false;
    if (host != QSysInfo::machineHostName())
        return true; // a home shared with another machine: its program may hold the book
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool SingleInstance::claim()
{
    m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0); // stale only when the start that took it is gone
    // The first start may hold the lock and not yet listen: ask again for a while.
    const QDeadlineTimer deadline(10000);
    while (true) {
        if (m_lock->tryLock(0)) {
            listen();
            return true;
        }
        if (m_lock->error() != QLockFile::LockFailedError)
            return true; // no lock can be taken here at all: start as if alone
        QLocalSocket socket;
        socket.connectToServer(m_path);
        if (socket.waitForConnected(1000)) {
            socket.write(ShowRequest);
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return false;
        }
        if (deadline.hasExpired())
            return true; // a holder that never answers: let the database decide
        QThread::msleep(50);
    }
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_path); // left by a start that crashed; we hold the lock
    if (!m_server->listen(m_path))
        return;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            const auto answer = [this, socket] {
                if (socket->readAll().contains(ShowRequest.trimmed()))
                    emit activationRequested();
            };
            connect(socket, &QLocalSocket::readyRead, this, answer);
            if (socket->bytesAvailable() > 0)
                answer();
        }
    });
}
