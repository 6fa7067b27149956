#pragma once
// One running program per user. The first start takes a lock and answers on a local socket, both
// named after the user's own settings folder; a later start of the same user finds the lock, asks
// the running one through the socket to come to the front, and ends once it has answered.
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // `userKey` tells one user's program from another's: the user's settings folder.
    explicit SingleInstance(const QString& userKey, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock when no other start of this user holds it, without waiting; true when this
    // start holds it now. Works before the application object exists.
    bool tryClaim();
    bool claimed() const;

    enum class Claim { Claimed, HandedOver, NoAnswer };
    // Claimed when this start now holds the lock (also when no lock can be taken here at all).
    // HandedOver when another start holds it and answered, within `answerMilliseconds`, that it
    // came to the front; NoAnswer when it did not.
    Claim claim(int answerMilliseconds);

    // From now on later starts are answered (activationRequested). Needs the application object.
    void answerLaterStarts();

    // The local socket's full path for `userKey`, in a folder of this user's that no one else may
    // enter; empty when there is none to be had (then every start runs as if alone).
    static QString serverPath(const QString& userKey);

signals:
    // A later start asked for this one; it is answered once the handlers have run.
    void activationRequested();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_claimed = false;
    QLocalServer* m_server = nullptr;
};
