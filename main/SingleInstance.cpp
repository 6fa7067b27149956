#include "SingleInstance.h"

#include "PrivateFolder.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <unistd.h>

namespace {
const QByteArray ShowRequest = "show\n";
const QByteArray ShownAnswer = "shown\n";
}

SingleInstance::SingleInstance(const QString& userKey, QObject* parent)
    : QObject(parent), m_path(serverPath(userKey))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverPath(const QString& userKey)
{
    // The lock and the socket live in a folder of the user's own: the runtime folder, or else one
    // made for the user alone in the shared temporary folder. In a folder others may write to,
    // another user could hold the lock and answer in the running program's place, and so keep this
    // user's program from ever starting; when no such folder can be had, there is no lock at all.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!IsOwnPrivateFolder(folder))
        folder = UserTemporaryFolder();
    if (folder.isEmpty())
        return {};
    const QByteArray digest = QCryptographicHash::hash(userKey.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("%1/quavel-orven-%2-%3").arg(folder).arg(::getuid()).arg(QString::fromLatin1(digest));
}

bool SingleInstance::tryClaim()
{
    if (m_claimed)
        return true;
    if (m_path.isEmpty())
        return m_claimed = true; // no safe place for a lock: start as if alone
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
        m_lock->setStaleLockTime(0); // stale only when the start that took it is gone
    }
    // No lock can be taken here at all: start as if alone.
    m_claimed = m_lock->tryLock(0) || m_lock->error() != QLockFile::LockFailedError;
    return m_claimed;
}

bool SingleInstance::claimed() const
{
    return m_claimed;
}

SingleInstance::Claim SingleInstance::claim(int answerMilliseconds)
{
    // The running start may hold the lock and not listen yet, or be busy starting up: it is asked
    // again and waited for until the time is up. One that ends meanwhile leaves the lock free.
    const QDeadlineTimer deadline(answerMilliseconds);
    while (!tryClaim()) {
        QLocalSocket socket;
        socket.connectToServer(m_path);
        if (socket.waitForConnected(int(qMin<qint64>(1000, deadline.remainingTime())))) {
            socket.write(ShowRequest);
            QByteArray answer;
            while (!answer.contains(ShownAnswer) && !deadline.hasExpired()
                   && socket.state() == QLocalSocket::ConnectedState
                   && socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                answer += socket.readAll();
            if (answer.contains(ShownAnswer))
                return Claim::HandedOver;
        }
        if (deadline.hasExpired())
            return Claim::NoAnswer;
        QThread::msleep(50);
    }
    return Claim::Claimed;
}

void SingleInstance::answerLaterStarts()
{
    if (!m_claimed || m_server || m_path.isEmpty())
        return;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_path); // left by a start that crashed; we hold the lock
    if (!m_server->listen(m_path))
        return;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            const auto answer = [this, socket] {
                if (!socket->readAll().contains(ShowRequest.trimmed()))
                    return;
                emit activationRequested();
                socket->write(ShownAnswer);
                socket->flush();
            };
            connect(socket, &QLocalSocket::readyRead, this, answer);
            if (socket->bytesAvailable() > 0)
                answer();
        }
    });
}
