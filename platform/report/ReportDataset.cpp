/*
 * Names the data set after its user name, and reaches a query only through a source that is set.
 */
#include "ReportDataset.h"

ReportDataset::ReportDataset(const QString& userName, QObject* parent)
    : QObject(parent), m_userName(userName)
{
    setObjectName(userName);
}

DatasetQuery* ReportDataset::query() const
{
    return m_source ? m_source->dataset() : nullptr;
}
