#pragma once
// The connection to one database file, opened embedded through Qt's Firebird driver: the engine
// runs inside this process and attaches the file by its path, no server is involved.
//
// There is no separate transaction object: the driver runs every statement in a transaction of
// its own and commits it as soon as the statement is done (a select once its last row is read or
// it is closed), so each change is committed when it is posted and each read sees what was
// committed before it started.
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Points the embedded engine at the lock folder of this program's user (unless FIREBIRD_LOCK is
// set already), so that every process of the program that opens a file shares its locks: the
// processes it starts afterwards inherit the folder; and has it take file names as UTF-8 (see
// EngineFileNames.h). Runs before the engine's first use, and again before every attach, since
// Qt's application object sets the locale anew when it is made.
void PrepareEmbeddedEngine();

// Clears what the engine keeps of its trace storage in that lock folder of this user (fb12_trace
// and its settings file fb_trace_...): a process that ends without the engine's clean-up leaves
// them, as the book's check does at every start, and one more settings file would pile up each
// time. The engine makes them anew when it needs them. Only for the lock folder the program chose
// itself, and only while no process of this user has the engine open.
void ClearEngineTraceFiles();

class DatasetConnection : public QObject
{
    Q_OBJECT
public:
    explicit DatasetConnection(QObject* parent = nullptr);
    ~DatasetConnection() override;

    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& path) { m_databaseName = path; }
    QString userName() const { return m_userName; }
    void setUserName(const QString& name) { m_userName = name; }
    void setPassword(const QString& password) { m_password = password; }

    // Attaches the file. Throws DatasetError with the engine's message when that fails, or
    // before the engine sees the path when it does not lead to a regular file; the connection
    // then stays closed.
    void connect();
    void disconnect();
    bool isConnected() const;

    // Prepares `sql` (positional "?" placeholders), binds `values` in order and runs it. Throws
    // DatasetError when the database refuses. A select comes back positioned before its first row.
    QSqlQuery execute(const QString& sql, const QVariantList& values = {}) const;

    // The generator's value after adding `increment`.
    qint64 generatorValue(const QString& generator, int increment = 1) const;

signals:
    void connectedChanged(bool connected);

private:
    QString m_connectionName;
    QString m_databaseName;
    QString m_userName;
    QString m_password;
};
