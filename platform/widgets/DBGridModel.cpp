/*
 * Adapts a DatasetSource's query to a Qt table model and ties it to a DataGrid. The model caches
 * only the row count and the marked current row; cell values are read from the query on each
 * data() call. Source signals drive it: whole changes reset the model, appended rows are inserted,
 * a value change repaints one cell, and row or state changes repaint the row headers. bindDataGrid
 * puts the model behind the grid's proxy and keeps the grid's selection and the query's current
 * row in step both ways, moving rows through the source's tryChange.
 */
#include "DBGridModel.h"

#include "DataGrid.h"

#include <QPoint>

#include <QAbstractProxyModel>
#include <algorithm>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTableView>

DBGridModel::DBGridModel(DatasetSource* source, const QList<DBGridColumn>& columns, QObject* parent)
    : QAbstractTableModel(parent), m_source(source), m_columns(columns)
{
    // With a null source nothing is connected, and reload leaves the model with no rows.
    if (source) {
        connect(source, &DatasetSource::rowsChanged, this, &DBGridModel::reload);
        connect(source, &DatasetSource::rowsAppended, this, &DBGridModel::rowsAppended);
        connect(source, &DatasetSource::activeChanged, this, &DBGridModel::reload);
        connect(source, &DatasetSource::datasetChanged, this, &DBGridModel::reload);
        // A value signal concerns only the current row, so just that one cell is repainted. A row
        // the model has not counted yet is skipped.
        connect(source, &DatasetSource::valueChanged, this, [this](const QString& field) {
            const int column = columnOf(field);
            const DatasetQuery* query = dataset();
            if (column >= 0 && query && query->currentRow() >= 0 && query->currentRow() < m_rows)
                emit dataChanged(index(query->currentRow(), column), index(query->currentRow(), column));
        });
        connect(source, &DatasetSource::currentRowChanged, this, &DBGridModel::currentRowMarked);
        connect(source, &DatasetSource::stateChanged, this, &DBGridModel::currentRowMarked);
    }
    reload();
}

int DBGridModel::columnOf(const QString& field) const
{
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns.at(c).field.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void DBGridModel::reload()
{
    DatasetQuery* query = dataset();
    // A grid that sorts needs every row present, so the remaining rows are fetched first, as a
    // Read change of the source.
    if (m_readsEveryRow && query && query->isActive() && query->canFetchMore())
        m_source->tryChange(DatasetSource::Change::Read, [query] { query->fetchAll(); });
    // A reset rather than finer signals, since each connected change can replace every row; views
    // read everything again after endResetModel.
    beginResetModel();
    m_rows = query && query->isActive() ? query->recordCount() : 0;
    m_markedRow = query && query->isActive() ? query->currentRow() : -1;
    endResetModel();
}

void DBGridModel::rowsAppended()
{
    const DatasetQuery* query = dataset();
    const int rows = query && query->isActive() ? query->recordCount() : 0;
    // A count that did not grow inserts nothing; rows are only ever added at the end here.
    if (rows <= m_rows)
        return;
    // Example: 50 rows counted and 75 now inserts rows 50 to 74.
    beginInsertRows(QModelIndex(), m_rows, rows - 1);
    m_rows = rows;
    endInsertRows();
}

bool DBGridModel::canFetchMore(const QModelIndex& parent) const
{
    const DatasetQuery* query = dataset();
    // Only the top level fetches, and only while the query reports more rows; the view asks as it
    // scrolls to the end.
    return !parent.isValid() && query && query->isActive() && query->canFetchMore();
}

void DBGridModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        m_source->tryChange(DatasetSource::Change::Read, [this] { dataset()->fetchMore(); });
}

void DBGridModel::setReadsEveryRow(bool every)
{
    m_readsEveryRow = every;
    // Turning the flag off keeps the rows already read.
    if (every)
        reload();
}

void DBGridModel::currentRowMarked()
{
    const DatasetQuery* query = dataset();
    const int row = query && query->isActive() ? query->currentRow() : -1;
    // Spans the old and new marked rows so one headerDataChanged repaints both indicators. Marked
    // 3 and current 7 gives 3 to 7; marked -1 and current 7 gives 7 to 7; current -1 and marked 3
    // gives 3 to 3.
    const int first = std::min(row < 0 ? m_markedRow : row, m_markedRow < 0 ? row : m_markedRow);
    const int last = std::max(row, m_markedRow);
    m_markedRow = row;
    // Both at -1, or a range past the counted rows, emits nothing.
    if (first >= 0 && last < m_rows)
        emit headerDataChanged(Qt::Vertical, first, last);
}

int DBGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DBGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DBGridModel::data(const QModelIndex& index, int role) const
{
    const DatasetQuery* query = dataset();
    if (!index.isValid() || !query || index.row() >= m_rows || index.column() >= m_columns.size())
        return {};
    const DBGridColumn& column = m_columns.at(index.column());
    // A column whose field the query lacks shows as empty.
    const QVariant value = query->hasField(column.field) ? query->valueAt(index.row(), column.field) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        if (value.isNull())
            return {}; // an empty cell, not the type's zero
        // A pick-list column shows the text of the first item whose value matches; an unmatched
        // value shows as it is.
        for (const auto& [text, itemValue] : column.pickList)
            if (itemValue == value)
                return text;
        return value;
    case Qt::EditRole:
        // An editor gets the stored value itself, never the pick-list text.
        return value;
    case DataGrid::PickListRole: {
        if (column.pickList.isEmpty())
            return {};
        // Each item becomes a two-element list, text then value, which the grid's delegate turns
        // into combo-box items.
        QVariantList items;
        for (const auto& [text, itemValue] : column.pickList)
            items.append(QVariant(QVariantList{text, itemValue}));
        return items;
    }
    case DataGrid::SpinRangeRole:
        // The range travels as a QPoint: x is the minimum, y the maximum.
        return column.spinRange ? QVariant(QPoint(column.spinRange->first, column.spinRange->second)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment);
    case Qt::BackgroundRole:
        return column.color ? QVariant(*column.color) : QVariant();
    default:
        return {};
    }
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // The row indicator: an arrow on the current row, a pencil while it is edited, a star
        // while it is a new row.
        const DatasetQuery* query = dataset();
        // Row headers give only display text and a centred alignment.
        if (role != Qt::DisplayRole)
            return role == Qt::TextAlignmentRole ? QVariant(Qt::AlignCenter) : QVariant();
        // Every row but the current one has an empty indicator.
        if (!query || !query->isActive() || section != query->currentRow())
            return QString();
        switch (query->state()) {
        case DatasetQuery::State::Edit: return QStringLiteral(u"\u270E");
        case DatasetQuery::State::Insert: return QStringLiteral(u"*");
        default: return QStringLiteral(u"\u25B6");
        }
    }
    // Sections outside the columns fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_columns.at(section).caption;
    // This role lets gridRowValue find a column by its field through a proxy.
    if (role == FieldNameRole)
        return m_columns.at(section).field;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_columns.at(section).alignment);
    return {};
}

Qt::ItemFlags DBGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() < m_columns.size() && m_columns.at(index.column()).editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DBGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    DatasetQuery* query = dataset();
    if (role != Qt::EditRole || !query || !index.isValid() || index.row() >= m_rows
        || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString& field = m_columns.at(index.column()).field;
    // Writing the value the current row already holds does nothing, so the row is not put into
    // editing.
    if (query->value(field) == value && query->currentRow() == index.row())
        return false;
    // Editing a cell of another row first moves the query there as a Save change, so the row being
    // left is saved before this edit starts.
    if (query->currentRow() != index.row()) {
        m_source->tryChange(DatasetSource::Change::Save, [&] { query->setCurrentRow(index.row()); });
        if (query->currentRow() != index.row()) // a refused post kept the other row
            return false;
    }
    // The row enters editing before the value is written into it.
    query->edit();
    query->setValue(field, value);
    return true;
}

DBGridModel* bindDataGrid(DataGrid* grid, DatasetSource* source, const QList<DBGridColumn>& columns,
                          const QString& sortField, Qt::SortOrder order)
{
    // The model is the grid's child and is deleted with it.
    auto* model = new DBGridModel(source, columns, grid);
    grid->setSourceModel(model);
    QTableView* view = grid->view();
    // Edit triggers are opened only if at least one column is editable; flags() still keeps the
    // other columns read-only.
    const bool editable = std::any_of(columns.begin(), columns.end(), [](const DBGridColumn& c) { return c.editable; });
    view->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                         | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                                   : QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSortingEnabled(false);
    const QFontMetrics metrics(view->horizontalHeader()->font());
    for (int c = 0; c < columns.size(); ++c) {
        view->setColumnHidden(c, !columns.at(c).visible);
        // A column is never narrower than its caption plus 14 pixels: a width of 30 with a caption
        // 40 pixels wide becomes 54.
        view->setColumnWidth(c, std::max(columns.at(c).width, metrics.horizontalAdvance(columns.at(c).caption) + 14));
    }
    // The grid's proxy sorts, not the view, so every row is read first. An empty or unknown
    // sortField keeps the query's order.
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
    const int sortColumn = model->columnOf(sortField);
    if (proxy && sortColumn >= 0) {
        model->setReadsEveryRow(true);
        proxy->sort(sortColumn, order);
    }

    // The query's current row, shown as the grid's selected row.
    auto selectCurrent = [grid, model] {
        // Maps the query's current row through the proxy to the shown row. Without a proxy or a
        // valid current row, the selection is cleared.
        QTableView* v = grid->view();
        const DatasetQuery* query = model->dataset();
        const int row = query ? query->currentRow() : -1;
        auto* p = qobject_cast<QAbstractProxyModel*>(v->model());
        if (!p || row < 0 || row >= model->rowCount()) {
            v->selectionModel()->clearSelection();
            return;
        }
        const QModelIndex shown = p->mapFromSource(model->index(row, 0));
        // The index is set only when the shown row differs or is unselected. When the change
        // fires, the handler below finds the query already on that row and does nothing.
        if (v->selectionModel()->currentIndex().row() != shown.row() || !v->selectionModel()->isRowSelected(shown.row()))
            v->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    // A reset loses the view's selection, so the current row is selected again.
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, selectCurrent);
    if (source)
        QObject::connect(source, &DatasetSource::currentRowChanged, grid, selectCurrent);
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [grid, model, selectCurrent](const QModelIndex& current) {
                         auto* p = qobject_cast<QAbstractProxyModel*>(grid->view()->model());
                         DatasetQuery* query = model->dataset();
                         if (!p || !query || !current.isValid())
                             return;
                         // The proxy row maps back to the model row, which is the query's row
                         // number.
                         const int row = p->mapToSource(current).row();
                         if (row >= 0 && row != query->currentRow()) {
                             // Leaving a row saves it.
                             model->source()->tryChange(DatasetSource::Change::Save,
                                                        [&] { query->setCurrentRow(row); });
                             // A refused post keeps the query on the edited row: so does the grid.
                             if (query->currentRow() != row)
                                 QMetaObject::invokeMethod(grid, selectCurrent, Qt::QueuedConnection);
                         }
                     });
    // A refused save names the field to put right: the grid goes to that cell of the row.
    if (source)
        QObject::connect(source, &DatasetSource::focusFieldRequested, grid, [grid, model](const QString& field) {
            QTableView* v = grid->view();
            auto* p = qobject_cast<QAbstractProxyModel*>(v->model());
            const DatasetQuery* query = model->dataset();
            const int column = model->columnOf(field);
            // Nothing happens without a current row, or for a field with no visible column.
            if (!p || !query || query->currentRow() < 0 || column < 0 || v->isColumnHidden(column))
                return;
            // The whole row stays selected while the current index moves to the field's cell.
            v->selectionModel()->setCurrentIndex(p->mapFromSource(model->index(query->currentRow(), column)),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            v->setFocus(Qt::OtherFocusReason);
        });
    // Selects the query's current row at once, before any signal arrives.
    selectCurrent();
    return model;
}

QVariant gridRowValue(const QModelIndex& cell, const QString& field)
{
    // A cell without a model has no row to read.
    const QAbstractItemModel* model = cell.model();
    if (!model)
        return {};
    for (int c = 0; c < model->columnCount(); ++c) {
        // Columns are matched by the FieldNameRole header, and the value is read in the edit role,
        // so a pick-list column gives its stored value, not its text.
        if (model->headerData(c, Qt::Horizontal, DBGridModel::FieldNameRole).toString().compare(field, Qt::CaseInsensitive) == 0)
            return cell.sibling(cell.row(), c).data(Qt::EditRole);
    }
    return {};
}
