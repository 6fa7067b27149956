#pragma once
// The link between a query and whatever shows it: data-bound controls, grids, reports and detail
// queries bind to a source rather than to the query, so the query behind them can be swapped. The
// source repeats the query's notifications.
#include "DatasetQuery.h"

#include <QObject>
#include <QPointer>

class DatasetSource : public QObject
{
    Q_OBJECT
public:
    explicit DatasetSource(DatasetQuery* dataset = nullptr, QObject* parent = nullptr);

    DatasetQuery* dataset() const { return m_dataset; }
    void setDataset(DatasetQuery* dataset);

signals:
    void datasetChanged();
    void activeChanged(bool active);
    void rowsChanged();
    void currentRowChanged(int row);
    void stateChanged(DatasetQuery::State state);
    void valueChanged(const QString& field);
    void focusFieldRequested(const QString& field);

private:
    QPointer<DatasetQuery> m_dataset;
    QList<QMetaObject::Connection> m_connections;
};
