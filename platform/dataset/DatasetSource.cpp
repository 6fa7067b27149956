/*
 * Repeats a query's notifications through the source and runs changes made by controls under the
 * refused-change handler. setDataset chooses which query feeds the signals, and tryChange runs a
 * step either bare or with its DatasetError caught.
 */
#include "DatasetSource.h"

DatasetSource::DatasetSource(DatasetQuery* dataset, QObject* parent) : QObject(parent)
{
    setDataset(dataset);
}

void DatasetSource::setDataset(DatasetQuery* dataset)
{
    // Setting the same query again keeps the current connections and emits nothing.
    if (dataset == m_dataset)
        return;
    // The old query's connections are cut first, so a replaced query no longer reaches this
    // source's signals.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_dataset = dataset;
    if (dataset) {
        // When the query is destroyed, datasetChanged is emitted and the QPointer member reads
        // null.
        m_connections = {
            connect(dataset, &DatasetQuery::activeChanged, this, &DatasetSource::activeChanged),
            connect(dataset, &DatasetQuery::rowsChanged, this, &DatasetSource::rowsChanged),
            connect(dataset, &DatasetQuery::rowsAppended, this, &DatasetSource::rowsAppended),
            connect(dataset, &DatasetQuery::currentRowChanged, this, &DatasetSource::currentRowChanged),
            connect(dataset, &DatasetQuery::stateChanged, this, &DatasetSource::stateChanged),
            connect(dataset, &DatasetQuery::valueChanged, this, &DatasetSource::valueChanged),
            connect(dataset, &DatasetQuery::focusFieldRequested, this, &DatasetSource::focusFieldRequested),
            connect(dataset, &QObject::destroyed, this, &DatasetSource::datasetChanged),
        };
    }
    emit datasetChanged();
}

bool DatasetSource::tryChange(Change change, const std::function<void()>& step)
{
    // With no handler the step runs unguarded, and a DatasetError goes on to the caller.
    if (!m_refusedChange) {
        step();
        return true;
    }
    try {
        step();
        return true;
    } catch (const DatasetError& error) {
        m_refusedChange(change, error);
        return false;
    }
}
