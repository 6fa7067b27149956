#include "DatasetConnection.h"

#include "DatasetError.h"
#include "EngineFileNames.h"
#include "PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QStandardPaths>
#include <QtGlobal>

#include <atomic>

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

// The engine's SQL code for a write the database does not take: "attempted update on read-only
// database" (also a read-only transaction).
const QLatin1String ReadOnlyCode("-817");

DatasetError statementError(const QSqlError& error)
{
    if (error.nativeErrorCode() == ReadOnlyCode)
        return DatasetError(errorText(error), DatasetError::Reason::ReadOnly);
    return DatasetError(errorText(error));
}

// The embedded engine keeps its lock files in FIREBIRD_LOCK, by default /tmp/firebird. That folder
// belongs to whoever used the engine first on the machine and is closed to everybody else (or open
// to their tricks), so each user gets a folder of their own: in the user's cache, or where none can
// be made there (a read-only or full home) in the user's own temporary folder. Access to one
// database file by two processes is still refused: the engine locks the file itself.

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

QString cacheLockFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/quavel-firebird-lock");
}

QString temporaryLockFolder()
{
    return UserTemporaryFolderPath() + QStringLiteral("/firebird-lock");
}

// The lock folder of this user's, made when missing; empty when none can be had.
QString programLockFolder()
{
    if (const QString inCache = cacheLockFolder(); QDir().mkpath(inCache))
        return inCache;
    const QString inTemporary = temporaryLockFolder();
    return !UserTemporaryFolder().isEmpty() && QDir().mkpath(inTemporary) ? inTemporary : QString();
}

} // namespace

void PrepareEmbeddedEngine()
{
    UseUtf8FileNamesInEngine();
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    const QString folder = programLockFolder();
    if (!folder.isEmpty())
        qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}

void ClearEngineTraceFiles()
{
    const QString folder = QFile::decodeName(qgetenv("FIREBIRD_LOCK"));
    if (folder.isEmpty() || (folder != cacheLockFolder() && folder != temporaryLockFolder()))
        return; // a folder set for the engine by someone else may be in use by other programs
    QDir lockFolder(folder);
    const QStringList traceFiles = lockFolder.entryList({QStringLiteral("fb*_trace"), QStringLiteral("fb_trace_*")},
                                                        QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : traceFiles)
        lockFolder.remove(name);
}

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
    expectRegularFile(m_databaseName);
    PrepareEmbeddedEngine();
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
    emit connectedChanged(false);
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
        throw statementError(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw statementError(query.lastError());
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
        throw statementError(query.lastError());
    return query.value(0).toLongLong();
}
