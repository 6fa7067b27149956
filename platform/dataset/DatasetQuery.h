#pragma once
// A query on a DatasetConnection, the way the windows use their data sets: SQL given line by line,
// optional WHERE and ORDER BY sections appended to it, named parameters (matched without regard to
// letter case), a master whose current row feeds some parameters, the rows fetched held in memory
// with a current row, and editing of the current row through the caller's own insert, update and
// delete statements.
//
// A query fetches all its rows when it opens, or, when told to fetch on demand, a first batch and
// then more as a grid scrolls to them or a move needs them: a table of many rows then opens at
// once and costs memory for the rows seen. Its cursor stays open meanwhile and reads the table as
// it stood when the query opened (the cursor's transaction is a snapshot), so the rows inserted,
// changed or deleted through the query are held once, as they were written.
//
// Parameters not set when the query opens are bound as NULL. Naming a parameter or a field that
// the statement does not have throws DatasetError; so does every statement the database refuses.
// The engine must be able to tell each parameter's type from the statement: write
// "cast(:P as integer) is null" rather than ":P is null", which the driver cannot bind.
#include "DatasetConnection.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class DatasetSource;

class DatasetQuery : public QObject
{
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    Q_ENUM(State)

    explicit DatasetQuery(DatasetConnection* connection, QObject* parent = nullptr);
    ~DatasetQuery() override;

    DatasetConnection* connection() const { return m_connection; }

    // ---- Statement ----
    // Changing any part of the statement closes the query. Parameter values whose names the new
    // statement still has are kept.
    void setSql(const QStringList& lines);
    QStringList sql() const { return m_sql; }
    void setSqlWhere(const QStringList& lines);
    QStringList sqlWhere() const { return m_where; }
    void setSqlOrder(const QStringList& lines);
    QStringList sqlOrder() const { return m_order; }
    // The statement sent to the database: the SQL, then the WHERE and ORDER BY sections.
    QString statementText() const;

    // ---- Parameters ----
    QStringList paramNames() const { return m_paramNames; }
    bool hasParam(const QString& name) const;
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;

    // The parameters named in `linkedFields` take the values of the fields of the same names in the
    // current row of `master`'s query; while open, this query follows that row.
    void setMasterSource(DatasetSource* master, const QStringList& linkedFields);

    // ---- Statements used by post and remove ----
    // A parameter named after a field takes the row's current value, OLD_<field> the value the row
    // had when it was read.
    void setInsertSql(const QStringList& lines) { m_insertSql = lines; }
    void setEditSql(const QStringList& lines) { m_editSql = lines; }
    void setDeleteSql(const QStringList& lines) { m_deleteSql = lines; }
    // A new row whose `field` is still empty when it is posted gets the next value of `generator`.
    void setGeneratorLink(const QString& field, const QString& generator);

    // ---- Opening ----
    void open();
    void close();
    bool isActive() const { return m_state != State::Inactive; }

    // Fetching on demand; set while the query is closed.
    static constexpr int FetchBatch = 256;
    bool fetchOnDemand() const { return m_fetchOnDemand; }
    void setFetchOnDemand(bool onDemand);
    // Whether rows are left to fetch; reads up to `rows` more of them, or all.
    bool canFetchMore() const { return m_cursor.has_value(); }
    void fetchMore(int rows = FetchBatch);
    void fetchAll();

    // ---- Rows ----
    // The rows fetched so far (all of them unless the query fetches on demand).
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int currentRow() const { return m_current; } // -1 when there is no row
    // Moving away from a row that is being edited posts it first; a refused post keeps the row.
    void setCurrentRow(int row);
    void first();
    void last(); // fetches every row
    void next(); // fetches the next row when it is not fetched yet
    void prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    // Moves to the first row whose fields (names separated by ";") equal `values` exactly,
    // fetching further rows as needed. Returns false and stays when there is none.
    bool locate(const QString& fields, const QVariantList& values);

    // ---- Fields ----
    QStringList fieldNames() const;
    bool hasField(const QString& name) const;
    int fieldSize(const QString& name) const; // characters of a text field, 0 for the others
    bool fieldRequired(const QString& name) const;

    // Values of the current row; NULL (an invalid QVariant) when there is no current row.
    QVariant value(const QString& field) const;
    QVariant valueAt(int row, const QString& field) const;
    bool isNull(const QString& field) const;
    qint32 asInteger(const QString& field) const; // NULL reads as 0
    QString asString(const QString& field) const; // NULL reads as ""
    QByteArray asBytes(const QString& field) const;

    // A field computed by the program for every row it fetches, through the calc handler, which
    // sets it with setValue (it runs once for each row, that row current).
    void addCalculatedField(const QString& name, QMetaType type);
    void setCalcFieldsHandler(std::function<void()> handler) { m_calcFields = std::move(handler); }

    // ---- Editing ----
    State state() const { return m_state; }
    void edit();
    // Adds an empty row at the current position and makes it current; the after-insert handler
    // runs next.
    void insert();
    // Sets a field of the current row in Edit or Insert state (or a calculated field in the calc
    // handler).
    void setValue(const QString& field, const QVariant& value);
    // Writes the row. Returns false when the before-post handler held it back; the row then stays
    // in editing with what was typed.
    bool post();
    void cancel();
    // Deletes the current row from the database and from the query.
    void remove();

    void setAfterInsertHandler(std::function<void()> handler) { m_afterInsert = std::move(handler); }
    // Returns false to hold the post back silently.
    void setBeforePostHandler(std::function<bool()> handler) { m_beforePost = std::move(handler); }

    // Asks whatever control shows `field` to take the focus.
    void focusField(const QString& field);

signals:
    void activeChanged(bool active);
    void rowsChanged();
    // Rows fetched on demand were added at the end, `first` to `last`; no other row moved.
    void rowsAppended(int first, int last);
    void currentRowChanged(int row);
    void stateChanged(DatasetQuery::State state);
    void valueChanged(const QString& field);
    void focusFieldRequested(const QString& field);

private:
    using Row = QList<QVariant>;

    int fieldIndex(const QString& name) const; // throws for an unknown field
    void reparse();
    QVariantList bindValues(const QStringList& occurrences, const std::function<QVariant(const QString&)>& lookup) const;
    void fetch();
    // Reads up to `limit` rows (all when negative) from the open cursor; at the end, or on a
    // failure (returned), the cursor is closed.
    QSqlError readRows(int limit);
    void calculateFrom(int firstRow);
    void appendRows(int limit);
    void followMaster();
    void moveTo(int row, bool bof, bool eof);
    bool leaveEditing();
    void runWrite(const QStringList& lines, const Row& current, const Row& original, bool mustHitRow);
    void setState(State state);

    QPointer<DatasetConnection> m_connection;
    QStringList m_sql, m_where, m_order;
    QStringList m_occurrences; // parameter of each placeholder, upper-cased
    QStringList m_paramNames;  // distinct, upper-cased
    QString m_positional;
    QHash<QString, QVariant> m_params;

    QPointer<DatasetSource> m_master;
    QStringList m_masterFields;
    QList<QMetaObject::Connection> m_masterConnections;

    QStringList m_insertSql, m_editSql, m_deleteSql;
    QString m_generatorField, m_generatorName;

    QSqlRecord m_columns; // the statement's columns, as last fetched
    QSqlRecord m_record;  // those columns, then the calculated fields
    QHash<QString, int> m_fieldIndex;
    QList<QPair<QString, QMetaType>> m_calculated;
    QList<Row> m_rows;
    std::optional<QSqlQuery> m_cursor; // while rows are left to fetch
    bool m_fetchOnDemand = false;
    Row m_original; // the row as it was before Edit, for Cancel and OLD_ parameters
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    bool m_inCalc = false;
    State m_state = State::Inactive;

    std::function<void()> m_calcFields;
    std::function<void()> m_afterInsert;
    std::function<bool()> m_beforePost;
};
