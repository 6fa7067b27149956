#include "DatasetConnection.h"

#include "DatasetError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace {

QString errorText(const QSqlError& error)
{
    const QString database = error.databaseText().trimmed();
    const QString driver = error.driverText().trimmed();
    if (database.isEmpty())
        return driver;
    if (driver.isEmpty())
        return database;
    return driver + QStringLiteral(": ") + database;
}

// The embedded engine keeps its lock files in FIREBIRD_LOCK, by default /tmp/firebird. That folder
// belongs to whoever used the engine first on the machine and is closed to everybody else, so each
// user gets a folder of their own. Access to one database file by two processes is still refused:
// the engine locks the file itself.
void prepareEmbeddedEngine()
{
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/quavel-firebird-lock");
    if (QDir().mkpath(folder))
        qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}

QString newConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("DatasetConnection-%1").arg(++counter);
}

const char* const NoDriver = "The Firebird driver (QIBASE) is not available";

// The engine is given a path only when it leads to a regular file: a link that loops sends its
// attach into endless recursion, and a FIFO has it wait for good.
void expectRegularFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw DatasetError(QStringLiteral("Not a database file: %1").arg(path));
}

// The named connection to `path`, registered with Qt on first use; invalid without the driver.
QSqlDatabase firebirdConnection(const QString& name, const QString& path, const QString& user, const QString& password)
{
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
    if (db.isValid()) {
        db.setDatabaseName(path);
        db.setUserName(user);
        db.setPassword(password);
    }
    return db;
}

// An attachment started ahead of the connection that will use it: registered on the thread that
// starts it, opened by the worker, taken over or dropped by the starting thread.
struct AheadAttachment
{
    QString path;
    QString user;
    QString password;
    QString connectionName;
    QString error; // empty when the file opened
    QVariantList warmUpRow;
    std::atomic<bool> done{false};
    std::thread worker;

    ~AheadAttachment()
    {
        if (worker.joinable())
            worker.join();
    }
};

std::mutex aheadLock;
std::unique_ptr<AheadAttachment> ahead;

bool sameFile(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// Opens the connection registered by attachAhead and runs its warm-up. Nothing else touches the
// connection until the worker is joined.
void openOnWorker(QSqlDatabase db, AheadAttachment* attachment, const QString& warmUpSql,
                  const std::function<bool()>& warmUpWanted)
{
    if (!db.open()) {
        attachment->error = errorText(db.lastError());
    } else if (!warmUpSql.isEmpty() && (!warmUpWanted || warmUpWanted())) {
        QSqlQuery warmUp(db);
        warmUp.setForwardOnly(true);
        if (warmUp.exec(warmUpSql) && warmUp.next()) {
            for (int column = 0; column < warmUp.record().count(); ++column)
                attachment->warmUpRow << warmUp.value(column);
            while (warmUp.next()) {
            }
        }
    }
    attachment->done = true;
}

} // namespace

DatasetConnection::DatasetConnection(QObject* parent) : QObject(parent)
{
    m_connectionName = newConnectionName();
}

DatasetConnection::~DatasetConnection()
{
    disconnect();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void DatasetConnection::connect()
{
    if (isConnected())
        disconnect();
    m_warmUpRow.clear();
    std::unique_ptr<AheadAttachment> taken;
    {
        const std::lock_guard<std::mutex> lock(aheadLock);
        if (ahead && sameFile(ahead->path, m_databaseName) && ahead->user == m_userName && ahead->password == m_password)
            taken = std::move(ahead);
    }
    if (taken) {
        if (taken->worker.joinable())
            taken->worker.join();
        if (!taken->error.isEmpty()) {
            QSqlDatabase::removeDatabase(taken->connectionName);
            throw DatasetError(taken->error);
        }
        QSqlDatabase::removeDatabase(m_connectionName);
        m_connectionName = taken->connectionName;
        m_warmUpRow = taken->warmUpRow;
        m_takenOver = true;
        emit connectedChanged(true);
        return;
    }
    expectRegularFile(m_databaseName);
    prepareEmbeddedEngine();
    QSqlDatabase db = firebirdConnection(m_connectionName, m_databaseName, m_userName, m_password);
    if (!db.isValid())
        throw DatasetError(QString::fromLatin1(NoDriver));
    if (!db.open())
        throw DatasetError(errorText(db.lastError()));
    emit connectedChanged(true);
}

void DatasetConnection::disconnect()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen())
        return;
    db.close();
    if (m_takenOver) {
        // The driver of an attachment opened on another thread is not opened again: the engine
        // ends the process badly when it is. A later connect() starts a connection of its own.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        m_connectionName = newConnectionName();
        m_takenOver = false;
    }
    emit connectedChanged(false);
}

void DatasetConnection::attachAhead(const QString& path, const QString& user, const QString& password,
                                    const QString& warmUpSql, std::function<bool()> warmUpWanted)
{
    dropAttachAhead();
    prepareEmbeddedEngine(); // the environment is set before any other thread reads it
    auto attachment = std::make_unique<AheadAttachment>();
    attachment->path = path;
    attachment->user = user;
    attachment->password = password;
    attachment->connectionName = newConnectionName();
    // The driver is loaded here: Qt's plugin lookup is not safe beside the application object's
    // creation, and the connection belongs to this thread. Only the opening moves to the worker.
    const QSqlDatabase db = firebirdConnection(attachment->connectionName, path, user, password);
    if (!QFileInfo(path).isFile())
        attachment->error = QStringLiteral("Not a database file: %1").arg(path);
    else if (db.isValid())
        attachment->worker = std::thread(openOnWorker, db, attachment.get(), warmUpSql, std::move(warmUpWanted));
    else
        attachment->error = QString::fromLatin1(NoDriver);
    const std::lock_guard<std::mutex> lock(aheadLock);
    ahead = std::move(attachment);
}

bool DatasetConnection::attachingAhead()
{
    const std::lock_guard<std::mutex> lock(aheadLock);
    return ahead && ahead->worker.joinable() && !ahead->done;
}

void DatasetConnection::dropAttachAhead()
{
    std::unique_ptr<AheadAttachment> dropped;
    {
        const std::lock_guard<std::mutex> lock(aheadLock);
        dropped = std::move(ahead);
    }
    if (!dropped)
        return;
    if (dropped->worker.joinable())
        dropped->worker.join();
    QSqlDatabase::database(dropped->connectionName, false).close();
    QSqlDatabase::removeDatabase(dropped->connectionName);
}

bool DatasetConnection::isConnected() const
{
    return QSqlDatabase::contains(m_connectionName) && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlQuery DatasetConnection::execute(const QString& sql, const QVariantList& values) const
{
    if (!isConnected())
        throw DatasetError(QStringLiteral("The database is not connected"));
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DatasetError(errorText(query.lastError()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw DatasetError(errorText(query.lastError()));
    return query;
}

qint64 DatasetConnection::generatorValue(const QString& generator, int increment) const
{
    // The name goes into the statement text, so only a plain identifier is taken.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    if (!identifier.match(generator).hasMatch())
        throw DatasetError(QStringLiteral("Invalid generator name: %1").arg(generator));
    QSqlQuery query = execute(QStringLiteral("select gen_id(%1, %2) from rdb$database").arg(generator).arg(increment));
    if (!query.next())
        throw DatasetError(errorText(query.lastError()));
    return query.value(0).toLongLong();
}
