#include "DatasetQuery.h"

#include "DatasetConnection.h"
#include "DatasetError.h"
#include "DatasetSource.h"
#include "DatasetSql.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

namespace {

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isWhole(const QVariant& value)
{
    return value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float;
}

// Exact match as a locate without options sees it: numbers by value, everything else as stored.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (isNumber(a) && isNumber(b)) {
        if (isWhole(a) && isWhole(b))
            return a.toLongLong() == b.toLongLong();
        return a.toDouble() == b.toDouble();
    }
    return a == b;
}

QString notEditing()
{
    return QStringLiteral("The query is not in edit or insert state");
}

} // namespace

DatasetQuery::DatasetQuery(DatasetConnection* connection, QObject* parent)
    : QObject(parent), m_connection(connection)
{
}

DatasetQuery::~DatasetQuery() = default;

// ---- Statement ----

void DatasetQuery::setSql(const QStringList& lines)
{
    close();
    m_sql = lines;
    reparse();
}

void DatasetQuery::setSqlWhere(const QStringList& lines)
{
    close();
    m_where = lines;
    reparse();
}

void DatasetQuery::setSqlOrder(const QStringList& lines)
{
    close();
    m_order = lines;
    reparse();
}

QString DatasetQuery::statementText() const
{
    return (m_sql + m_where + m_order).join(u'\n');
}

void DatasetQuery::reparse()
{
    const DatasetSql parsed = DatasetSql::parse(statementText());
    m_positional = parsed.positionalText();
    m_occurrences = parsed.occurrences();
    m_paramNames = parsed.names();
    m_columns = QSqlRecord();
    for (auto it = m_params.begin(); it != m_params.end();) {
        if (m_paramNames.contains(it.key()))
            ++it;
        else
            it = m_params.erase(it);
    }
}

// ---- Parameters ----

bool DatasetQuery::hasParam(const QString& name) const
{
    return m_paramNames.contains(DatasetSql::key(name));
}

void DatasetQuery::setParam(const QString& name, const QVariant& value)
{
    if (!hasParam(name))
        throw DatasetError(QStringLiteral("Parameter '%1' not found in the statement").arg(name));
    m_params.insert(DatasetSql::key(name), value);
}

QVariant DatasetQuery::param(const QString& name) const
{
    if (!hasParam(name))
        throw DatasetError(QStringLiteral("Parameter '%1' not found in the statement").arg(name));
    return m_params.value(DatasetSql::key(name));
}

void DatasetQuery::setMasterSource(DatasetSource* master, const QStringList& linkedFields)
{
    for (const QMetaObject::Connection& connection : std::as_const(m_masterConnections))
        disconnect(connection);
    m_masterConnections.clear();
    m_master = master;
    m_masterFields.clear();
    for (const QString& field : linkedFields)
        m_masterFields.append(DatasetSql::key(field));
    if (master) {
        m_masterConnections = {
            connect(master, &DatasetSource::datasetChanged, this, &DatasetQuery::followMaster),
            connect(master, &DatasetSource::activeChanged, this, &DatasetQuery::followMaster),
            connect(master, &DatasetSource::rowsChanged, this, &DatasetQuery::followMaster),
            connect(master, &DatasetSource::currentRowChanged, this, &DatasetQuery::followMaster),
        };
    }
}

void DatasetQuery::setGeneratorLink(const QString& field, const QString& generator)
{
    m_generatorField = DatasetSql::key(field);
    m_generatorName = generator;
}

QVariantList DatasetQuery::bindValues(const QStringList& occurrences,
                                      const std::function<QVariant(const QString&)>& lookup) const
{
    QVariantList values;
    values.reserve(occurrences.size());
    for (const QString& name : occurrences)
        values.append(lookup(name));
    return values;
}

// ---- Opening ----

void DatasetQuery::open()
{
    if (isActive())
        return;
    if (!m_connection)
        throw DatasetError(QStringLiteral("The query has no connection"));
    if (m_sql.isEmpty())
        throw DatasetError(QStringLiteral("The query has no statement"));
    for (const QString& field : std::as_const(m_masterFields))
        if (!m_paramNames.contains(field))
            throw DatasetError(QStringLiteral("Parameter '%1' not found in the statement").arg(field));
    fetch();
    m_state = State::Browse;
    emit stateChanged(m_state);
    emit activeChanged(true);
    emit rowsChanged();
    emit currentRowChanged(m_current);
}

void DatasetQuery::setFetchOnDemand(bool onDemand)
{
    if (isActive())
        throw DatasetError(QStringLiteral("Fetching on demand is set while the query is closed"));
    m_fetchOnDemand = onDemand;
}

void DatasetQuery::fetch()
{
    m_cursor.reset();
    m_rows.clear();
    m_original.clear();
    m_current = -1;
    m_bof = m_eof = true;
    const DatasetQuery* master = m_master ? m_master->dataset() : nullptr;
    const bool masterHasRow = master && master->isActive() && master->currentRow() >= 0;
    // A detail of a master without a row has no rows either; there is nothing to ask for.
    if (m_masterFields.isEmpty() || masterHasRow) {
        const QVariantList values = bindValues(m_occurrences, [&](const QString& name) {
            if (m_masterFields.contains(name))
                return master ? master->value(name) : QVariant();
            return m_params.value(name);
        });
        if (!m_connection)
            throw DatasetError(QStringLiteral("The query has no connection"));
        m_cursor = m_connection->execute(m_positional, values);
        m_columns = m_cursor->record();
    }
    QSqlRecord record = m_columns;
    for (const auto& [name, type] : std::as_const(m_calculated))
        record.append(QSqlField(name, type));
    m_record = record;
    m_fieldIndex.clear();
    for (int i = 0; i < m_record.count(); ++i)
        m_fieldIndex.insert(DatasetSql::key(m_record.fieldName(i)), i);
    if (const QSqlError error = readRows(m_fetchOnDemand ? FetchBatch : -1); error.isValid())
        throw DatasetError(error.text());
    m_current = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
}

QSqlError DatasetQuery::readRows(int limit)
{
    if (!m_cursor)
        return {};
    const int first = int(m_rows.size());
    const int columns = m_columns.count();
    int read = 0;
    while ((limit < 0 || read < limit) && m_cursor->next()) {
        Row row(m_record.count());
        for (int i = 0; i < columns; ++i)
            row[i] = m_cursor->value(i);
        m_rows.append(row);
        ++read;
    }
    QSqlError error;
    if (limit < 0 || read < limit) {
        // The end, or a failure: either way the cursor is done, and its transaction with it.
        error = m_cursor->lastError();
        m_cursor.reset();
    }
    calculateFrom(first);
    return error;
}

void DatasetQuery::calculateFrom(int firstRow)
{
    if (!m_calcFields || m_calculated.isEmpty())
        return;
    // The handler sees each new row as the current one; the current row stays what it was.
    struct CalcScope
    {
        bool& flag;
        int& current;
        const int kept;
        CalcScope(bool& f, int& c) : flag(f), current(c), kept(c) { flag = true; }
        ~CalcScope()
        {
            flag = false;
            current = kept;
        }
    } scope(m_inCalc, m_current);
    for (int i = firstRow; i < m_rows.size(); ++i) {
        m_current = i;
        m_calcFields();
    }
}

void DatasetQuery::appendRows(int limit)
{
    const int first = recordCount();
    const QSqlError error = readRows(limit);
    // The rows read before a failure are kept.
    if (recordCount() > first)
        emit rowsAppended(first, recordCount() - 1);
    if (error.isValid())
        throw DatasetError(error.text());
}

void DatasetQuery::fetchMore(int rows)
{
    appendRows(std::max(1, rows));
}

void DatasetQuery::fetchAll()
{
    appendRows(-1);
}

void DatasetQuery::followMaster()
{
    if (!isActive())
        return;
    if (!leaveEditing())
        cancel();
    fetch();
    setState(State::Browse);
    emit rowsChanged();
    emit currentRowChanged(m_current);
}

void DatasetQuery::close()
{
    if (!isActive())
        return;
    m_cursor.reset();
    m_rows.clear();
    m_original.clear();
    m_record = QSqlRecord();
    m_fieldIndex.clear();
    m_current = -1;
    m_bof = m_eof = true;
    setState(State::Inactive);
    emit activeChanged(false);
    emit rowsChanged();
    emit currentRowChanged(-1);
}

// ---- Rows ----

bool DatasetQuery::leaveEditing()
{
    if (m_state == State::Edit || m_state == State::Insert)
        return post();
    return true;
}

void DatasetQuery::moveTo(int row, bool bof, bool eof)
{
    if (row != m_current) {
        if (!leaveEditing())
            return;
        m_current = row;
        emit currentRowChanged(row);
    }
    m_bof = bof;
    m_eof = eof;
}

void DatasetQuery::setCurrentRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        throw DatasetError(QStringLiteral("Row %1 is out of range").arg(row));
    moveTo(row, false, false);
}

void DatasetQuery::first()
{
    if (m_rows.isEmpty()) {
        m_bof = m_eof = true;
        return;
    }
    moveTo(0, true, false);
}

void DatasetQuery::last()
{
    fetchAll();
    if (m_rows.isEmpty()) {
        m_bof = m_eof = true;
        return;
    }
    moveTo(int(m_rows.size()) - 1, false, true);
}

void DatasetQuery::next()
{
    if (m_current + 1 >= m_rows.size() && canFetchMore())
        fetchMore();
    if (m_current + 1 < m_rows.size())
        moveTo(m_current + 1, false, false);
    else
        m_eof = true;
}

void DatasetQuery::prior()
{
    if (m_current > 0)
        moveTo(m_current - 1, false, false);
    else
        m_bof = true;
}

bool DatasetQuery::locate(const QString& fields, const QVariantList& values)
{
    QList<int> columns;
    for (const QString& name : fields.split(u';'))
        columns.append(fieldIndex(name.trimmed()));
    if (columns.size() != values.size())
        throw DatasetError(QStringLiteral("Locate on %1 fields with %2 values").arg(columns.size()).arg(values.size()));
    for (int row = 0; row < m_rows.size() || canFetchMore(); ++row) {
        if (row == m_rows.size()) {
            fetchMore();
            if (row == m_rows.size())
                break;
        }
        bool match = true;
        for (int i = 0; match && i < columns.size(); ++i)
            match = sameValue(m_rows.at(row).at(columns.at(i)), values.at(i));
        if (match) {
            moveTo(row, false, false);
            return m_current == row;
        }
    }
    return false;
}

// ---- Fields ----

int DatasetQuery::fieldIndex(const QString& name) const
{
    const int index = m_fieldIndex.value(DatasetSql::key(name), -1);
    if (index < 0)
        throw DatasetError(QStringLiteral("Field '%1' not found").arg(name));
    return index;
}

QStringList DatasetQuery::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < m_record.count(); ++i)
        names.append(m_record.fieldName(i));
    return names;
}

bool DatasetQuery::hasField(const QString& name) const
{
    return m_fieldIndex.contains(DatasetSql::key(name));
}

int DatasetQuery::fieldSize(const QString& name) const
{
    const QSqlField field = m_record.field(fieldIndex(name));
    // The driver talks UTF-8 to the engine and reports text widths in bytes, four per character.
    if (field.metaType().id() != QMetaType::QString || field.length() <= 0)
        return 0;
    return field.length() / 4;
}

bool DatasetQuery::fieldRequired(const QString& name) const
{
    return m_record.field(fieldIndex(name)).requiredStatus() == QSqlField::Required;
}

QVariant DatasetQuery::value(const QString& field) const
{
    const int index = fieldIndex(field);
    if (m_current < 0)
        return {};
    return m_rows.at(m_current).at(index);
}

QVariant DatasetQuery::valueAt(int row, const QString& field) const
{
    const int index = fieldIndex(field);
    if (row < 0 || row >= m_rows.size())
        throw DatasetError(QStringLiteral("Row %1 is out of range").arg(row));
    return m_rows.at(row).at(index);
}

bool DatasetQuery::isNull(const QString& field) const
{
    return value(field).isNull();
}

qint32 DatasetQuery::asInteger(const QString& field) const
{
    return value(field).toInt();
}

QString DatasetQuery::asString(const QString& field) const
{
    return value(field).toString();
}

QByteArray DatasetQuery::asBytes(const QString& field) const
{
    return value(field).toByteArray();
}

void DatasetQuery::addCalculatedField(const QString& name, QMetaType type)
{
    m_calculated.append({name, type});
}

// ---- Editing ----

void DatasetQuery::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void DatasetQuery::edit()
{
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (!isActive())
        throw DatasetError(QStringLiteral("The query is not open"));
    if (m_current < 0)
        throw DatasetError(QStringLiteral("There is no record to edit"));
    m_original = m_rows.at(m_current);
    setState(State::Edit);
}

void DatasetQuery::insert()
{
    if (!isActive())
        throw DatasetError(QStringLiteral("The query is not open"));
    if (!leaveEditing())
        return;
    const int row = m_current < 0 ? 0 : m_current;
    m_rows.insert(row, Row(m_record.count()));
    m_original = m_rows.at(row);
    m_current = row;
    m_bof = m_eof = false;
    setState(State::Insert);
    emit rowsChanged();
    emit currentRowChanged(row);
    if (m_afterInsert)
        m_afterInsert();
}

void DatasetQuery::setValue(const QString& field, const QVariant& value)
{
    const int index = fieldIndex(field);
    if (m_inCalc) {
        if (index < m_record.count() - m_calculated.size())
            throw DatasetError(QStringLiteral("Field '%1' is not a calculated field").arg(field));
    } else if (m_state != State::Edit && m_state != State::Insert) {
        throw DatasetError(notEditing());
    }
    m_rows[m_current][index] = value;
    if (!m_inCalc)
        emit valueChanged(m_record.fieldName(index));
}

bool DatasetQuery::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        throw DatasetError(notEditing());
    if (m_beforePost && !m_beforePost())
        return false;
    if (!m_connection)
        throw DatasetError(QStringLiteral("The query has no connection"));
    Row& row = m_rows[m_current];
    const bool inserting = m_state == State::Insert;
    if (inserting && !m_generatorField.isEmpty()) {
        const int keyIndex = fieldIndex(m_generatorField);
        if (row.at(keyIndex).isNull())
            row[keyIndex] = m_connection->generatorValue(m_generatorName);
    }
    for (int i = 0; i < m_record.count() - m_calculated.size(); ++i)
        if (m_record.field(i).requiredStatus() == QSqlField::Required && row.at(i).isNull())
            throw DatasetError(QStringLiteral("Field '%1' must have a value").arg(m_record.fieldName(i)),
                               DatasetError::Reason::MissingValue, m_record.fieldName(i));
    runWrite(inserting ? m_insertSql : m_editSql, row, m_original, !inserting);
    m_original.clear();
    setState(State::Browse);
    return true;
}

void DatasetQuery::cancel()
{
    if (m_state == State::Insert) {
        m_rows.removeAt(m_current);
        m_current = std::min(m_current, int(m_rows.size()) - 1);
        m_original.clear();
        setState(State::Browse);
        emit rowsChanged();
        emit currentRowChanged(m_current);
    } else if (m_state == State::Edit) {
        m_rows[m_current] = m_original;
        m_original.clear();
        setState(State::Browse);
        emit rowsChanged();
    }
}

void DatasetQuery::remove()
{
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (!isActive() || m_current < 0)
        throw DatasetError(QStringLiteral("There is no record to delete"));
    cancel();
    // The row that follows the last one held is read first: it becomes current, as it would were
    // every row held, and the rows held never run out while the table has more.
    if (m_current == m_rows.size() - 1 && canFetchMore())
        fetchMore();
    const Row row = m_rows.at(m_current);
    runWrite(m_deleteSql, row, row, true);
    m_rows.removeAt(m_current);
    m_current = std::min(m_current, int(m_rows.size()) - 1);
    m_eof = m_rows.isEmpty();
    emit rowsChanged();
    emit currentRowChanged(m_current);
}

void DatasetQuery::runWrite(const QStringList& lines, const Row& current, const Row& original, bool mustHitRow)
{
    if (!m_connection)
        throw DatasetError(QStringLiteral("The query has no connection"));
    if (lines.isEmpty())
        throw DatasetError(QStringLiteral("The query has no statement to write the record"));
    const DatasetSql statement = DatasetSql::parse(lines.join(u'\n'));
    const QVariantList values = bindValues(statement.occurrences(), [&](const QString& name) {
        if (const int index = m_fieldIndex.value(name, -1); index >= 0)
            return current.at(index);
        if (name.startsWith(QLatin1String("OLD_"))) {
            if (const int index = m_fieldIndex.value(name.mid(4), -1); index >= 0)
                return original.at(index);
        }
        throw DatasetError(QStringLiteral("Parameter '%1' names no field of the query").arg(name));
    });
    const QSqlQuery query = m_connection->execute(statement.positionalText(), values);
    // An update or delete that finds no row has not done what it was asked: say so.
    if (mustHitRow && query.numRowsAffected() == 0)
        throw DatasetError(QStringLiteral("The record was not found in the database; it may have been deleted"),
                           DatasetError::Reason::RowGone);
}

void DatasetQuery::focusField(const QString& field)
{
    emit focusFieldRequested(m_record.fieldName(fieldIndex(field)));
}
