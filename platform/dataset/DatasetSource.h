#pragma once
// The link between a query and whatever shows it: data-bound controls, grids, reports and detail
// queries bind to a source rather than to the query, so the query behind them can be swapped. The
// source repeats the query's notifications, and it is where the controls bound to it report a
// change of a row that could not be written.
#include "DatasetError.h"
#include "DatasetQuery.h"

#include <QObject>
#include <QPointer>

#include <functional>

class DatasetSource : public QObject
{
    Q_OBJECT
public:
    explicit DatasetSource(DatasetQuery* dataset = nullptr, QObject* parent = nullptr);

    DatasetQuery* dataset() const { return m_dataset; }
    void setDataset(DatasetQuery* dataset);

    // What a control bound to the source was doing when the layer or the database refused it.
    enum class Change { Save, Delete, Read }; // Read: fetching further rows on demand
    using RefusedChange = std::function<void(Change change, const DatasetError& error)>;
    // Without a handler a refused change throws on to whoever asked for it.
    void setRefusedChangeHandler(RefusedChange handler) { m_refusedChange = std::move(handler); }
    // Runs `step` for a control (saving the row when it moves or inserts, deleting it, or reading
    // rows as it scrolls); a DatasetError goes to the handler. Returns whether the step ran through.
    bool tryChange(Change change, const std::function<void()>& step);

signals:
    void datasetChanged();
    void activeChanged(bool active);
    void rowsChanged();
    void rowsAppended(int first, int last);
    void currentRowChanged(int row);
    void stateChanged(DatasetQuery::State state);
    void valueChanged(const QString& field);
    void focusFieldRequested(const QString& field);

private:
    QPointer<DatasetQuery> m_dataset;
    QList<QMetaObject::Connection> m_connections;
    RefusedChange m_refusedChange;
};
