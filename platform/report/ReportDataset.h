#pragma once
// The link between a report band and the rows it prints: a named data set that points at a data
// source. The report reads the source's query as it stands; it never opens or closes it.
#include "DatasetSource.h"

#include <QObject>
#include <QPointer>
#include <QString>

class ReportDataset : public QObject
{
    Q_OBJECT
public:
    explicit ReportDataset(const QString& userName, QObject* parent = nullptr);

    QString userName() const { return m_userName; }
    DatasetSource* source() const { return m_source; }
    void setSource(DatasetSource* source) { m_source = source; }
    // The query behind the source, or nullptr.
    DatasetQuery* query() const;

private:
    QString m_userName;
    QPointer<DatasetSource> m_source;
};
