#pragma once
// A data grid's view of a data source: one column per field given, one row per row of the
// source's query (per row fetched, when the query fetches on demand: the grid asks for more as
// it scrolls to the end of those, and a grid that sorts the rows reads them all). Columns are read-only unless marked editable; an edited cell puts its row into
// editing and sets the field, and leaving the row posts it, as the query does for any control.
// bindDataGrid() puts it into a DataGrid and keeps the grid's current row and the query's current
// row in step, both ways. The rows' header marks the current row and its editing state.
#include "DatasetSource.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <optional>

class DataGrid;

struct DBGridColumn
{
    DBGridColumn() = default;
    DBGridColumn(const QString& fieldName, const QString& captionText, int columnWidth, bool shown = true,
                 Qt::Alignment cellAlignment = Qt::AlignLeft | Qt::AlignVCenter)
        : field(fieldName), caption(captionText), width(columnWidth), alignment(cellAlignment), visible(shown)
    {
    }

    QString field;
    QString caption;
    int width = 64; // at least as wide as the caption needs
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool visible = true;
    std::optional<QColor> color; // background of the column's cells
    bool editable = false;
    // A value pick list: the cell shows the text of its value and is edited with the list.
    QList<std::pair<QString, QVariant>> pickList;
    // A spin editor's range.
    std::optional<std::pair<int, int>> spinRange;
};

class DBGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Header data of this role is the column's field name.
    static constexpr int FieldNameRole = Qt::UserRole + 1;

    DBGridModel(DatasetSource* source, const QList<DBGridColumn>& columns, QObject* parent = nullptr);

    DatasetSource* source() const { return m_source; }
    DatasetQuery* dataset() const { return m_source ? m_source->dataset() : nullptr; }
    const QList<DBGridColumn>& columns() const { return m_columns; }
    // The column showing `field` (letter case ignored), or -1.
    int columnOf(const QString& field) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // A grid that sorts the rows itself needs every one of them.
    void setReadsEveryRow(bool every);

private:
    void reload();
    void rowsAppended();
    void currentRowMarked();

    QPointer<DatasetSource> m_source;
    QList<DBGridColumn> m_columns;
    int m_rows = 0;
    int m_markedRow = -1;
    bool m_readsEveryRow = false;
};

// Shows `source` in `grid`: hidden columns hidden, widths set, rows sorted by `sortField` in
// `order` (as the query gives them when `sortField` is empty). Selecting a row in the grid makes it
// the query's current row; moving the query selects its row in the grid. The model is the grid's.
DBGridModel* bindDataGrid(DataGrid* grid, DatasetSource* source, const QList<DBGridColumn>& columns,
                          const QString& sortField = QString(), Qt::SortOrder order = Qt::AscendingOrder);

// The value of `field` in the row of a grid cell, whatever sorting or filtering lies between the
// cell and the model; an invalid value when the grid has no such column.
QVariant gridRowValue(const QModelIndex& cell, const QString& field);
