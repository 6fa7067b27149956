#pragma once
// One running program per user. The first start takes a lock and listens on a local socket, both
// named after the user's own settings folder; a later start of the same user finds the lock, asks
// the first through the socket to come to the front, and ends.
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

    // True when this start is the first of its user and now answers later starts; false when
    // another one runs and has been asked to come to the front.
    bool claim();

    // The local socket's full path for `userKey`.
    static QString serverPath(const QString& userKey);

    // Whether another start of this user holds the lock now (it runs, or it is starting).
    static bool anotherRuns(const QString& userKey);

signals:
    // A later start asked for this one.
    void activationRequested();

private:
    void listen();

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
