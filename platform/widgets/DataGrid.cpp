/*
 * Builds the grid widget as a vertical stack: a group panel label, an optional band caption row, a
 * table view and a footer that starts hidden. The view reads its rows through a case-insensitive
 * sort-filter proxy over whatever source model is set. CellDelegate picks each cell's editor from
 * the model's pick-list and spin-range roles and writes back only what the user changed.
 * CellSpinBox keeps out-of-range stored values visible, and GridView forwards composed input into
 * a newly opened editor. BandHeader paints captions over groups of columns, and the colour setters
 * store a colour and rebuild the palette and style sheets in restyle.
 */
#include "DataGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// The spin editor of a cell. Its arrows step within the column's range, but it shows a stored
// value as it is (out of range, or empty for none) instead of clamping it, and takes any whole
// number typed: what the user typed is checked when it is handed to the row.
class CellSpinBox : public QSpinBox
{
public:
    CellSpinBox(int minimum, int maximum, QWidget* parent) : QSpinBox(parent), m_minimum(minimum), m_maximum(maximum)
    {
        // The box itself accepts any int, so setValue never clamps a stored or typed value; only
        // stepBy and stepEnabled keep to the column's range.
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }

    void stepBy(int steps) override
    {
        bool shown = false;
        // The text, not value(), tells whether a number is shown, since a cleared box has none.
        const int value = cleanText().toInt(&shown);
        // From nothing, the first step lands on the end of the range it moves from.
        setValue(shown ? std::clamp(value + steps, m_minimum, m_maximum) : steps > 0 ? m_minimum : m_maximum);
        // Selecting the text lets the next digit typed replace the number.
        selectAll();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter hands the text to the row as typed: the box itself would put back its last number.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        QSpinBox::keyPressEvent(event);
    }

    StepEnabled stepEnabled() const override
    {
        bool shown = false;
        const int value = cleanText().toInt(&shown);
        // An empty box may step either way.
        if (!shown)
            return StepUpEnabled | StepDownEnabled;
        StepEnabled enabled = StepNone;
        // The up arrow is off at or above the maximum and the down arrow at or below the minimum,
        // so a value outside the range can only step back towards it.
        if (value < m_maximum)
            enabled |= StepUpEnabled;
        if (value > m_minimum)
            enabled |= StepDownEnabled;
        return enabled;
    }

private:
    int m_minimum;
    int m_maximum;
};

// What an editor shows, to tell whether the user changed it.
QVariant editorContent(const QWidget* editor)
{
    // A combo box is compared by index, and spin boxes and line edits by their text; any other
    // editor gives an invalid value.
    if (auto* box = qobject_cast<const QComboBox*>(editor))
        return box->currentIndex();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(editor))
        return spin->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(editor))
        return edit->text();
    return {};
}

// Name of the dynamic property in which setEditorData keeps the editor's content as it opened.
constexpr char ContentOnOpen[] = "qoContentOnOpen";

class CellDelegate : public QStyledItemDelegate
{
public:
    CellDelegate(DataGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A customDrawCell callback that returns true has painted the cell itself; false falls
        // back to the standard painting.
        if (m_grid->customDrawCell() && m_grid->customDrawCell()(painter, option, index))
            return;
        QStyledItemDelegate::paint(painter, option, index);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A pick list comes as [text, value] pairs; each becomes an item whose data is the value.
        const QVariant pickList = index.data(DataGrid::PickListRole);
        if (pickList.isValid()) {
            auto* box = new QComboBox(parent);
            for (const QVariant& item : pickList.toList())
                box->addItem(item.toList().value(0).toString(), item.toList().value(1));
            return box;
        }
        const QVariant range = index.data(DataGrid::SpinRangeRole);
        // The point's x and y are the range's minimum and maximum.
        if (range.isValid())
            return new CellSpinBox(range.toPoint().x(), range.toPoint().y(), parent);
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QVariant value = index.data(Qt::EditRole);
        if (auto* box = qobject_cast<QComboBox*>(editor); box && index.data(DataGrid::PickListRole).isValid()) {
            // A NULL value selects no item, and so does a value missing from the list, through
            // findData's -1.
            box->setCurrentIndex(value.isNull() ? -1 : box->findData(value));
        } else if (auto* spin = qobject_cast<QSpinBox*>(editor); spin && index.data(DataGrid::SpinRangeRole).isValid()) {
            // setValue followed by clear shows a NULL as an empty box instead of 0.
            spin->setValue(value.toInt());
            if (value.isNull())
                spin->clear();
        } else {
            QStyledItemDelegate::setEditorData(editor, index);
        }
        // Recorded after filling, so setModelData compares against the editor as the user first
        // saw it.
        editor->setProperty(ContentOnOpen, editorContent(editor));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // An editor the user left as it opened changes nothing, not even a NULL into an empty text.
        if (editorContent(editor) == editor->property(ContentOnOpen))
            return;
        if (auto* box = qobject_cast<QComboBox*>(editor); box && index.data(DataGrid::PickListRole).isValid()) {
            // With no item chosen nothing is written.
            if (box->currentIndex() >= 0)
                model->setData(index, box->currentData(), Qt::EditRole);
        } else if (auto* spin = qobject_cast<QSpinBox*>(editor); spin && index.data(DataGrid::SpinRangeRole).isValid()) {
            const QPoint range = index.data(DataGrid::SpinRangeRole).toPoint();
            bool whole = false;
            const int value = spin->cleanText().toInt(&whole);
            // Only a whole number inside the column's range reaches the model. Anything else,
            // including text changed to empty, goes to refusedEntry with the column caption, the
            // text and the range, and the cell keeps its value.
            if (whole && value >= range.x() && value <= range.y())
                model->setData(index, value, Qt::EditRole);
            else if (m_grid->refusedEntry())
                m_grid->refusedEntry()(model->headerData(index.column(), Qt::Horizontal).toString(), spin->cleanText(),
                                       range.x(), range.y());
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
    }

private:
    DataGrid* m_grid;
};

// A table that hands the text which opens a cell's editor to that editor. Qt passes on a key that
// opens one, but drops composed text (an input method's commit, as Vietnamese is usually typed),
// which would lose the first word typed into a cell.
class GridView : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        // A committed or a preedit string means the user is typing into the current cell.
        const bool typed = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
        const QModelIndex cell = currentIndex();
        // edit() with AnyKeyPressed opens the editor as a typed key would, and only when none is
        // open.
        if (typed && state() != EditingState && cell.isValid() && edit(cell, AnyKeyPressed, event)) {
            if (QWidget* editor = indexWidget(cell)) {
                // The event goes to the widget that really takes input, at the end of the editor's
                // focus-proxy chain.
                while (editor->focusProxy())
                    editor = editor->focusProxy();
                QCoreApplication::sendEvent(editor, event);
                return;
            }
        }
        // Every other case is handled by the table as usual.
        QTableView::inputMethodEvent(event);
    }
};

// The row of band captions: each band spans the visible columns it holds, following the column
// headers as they are resized or scrolled.
class BandHeader : public QWidget
{
public:
    BandHeader(DataGrid* grid) : QWidget(grid), m_grid(grid)
    {
        setObjectName(QStringLiteral("bandHeader"));
        QHeaderView* header = grid->view()->horizontalHeader();
        // Band positions follow column widths, header geometry and horizontal scrolling, so each
        // of these repaints the band row.
        connect(header, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
        connect(header, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
        connect(grid->view()->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
        // Matches the height of the column header row.
        setFixedHeight(header->sizeHint().height());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QTableView* view = m_grid->view();
        QHeaderView* header = view->horizontalHeader();
        // Section positions are relative to the viewport, so the frame and a visible row header
        // are added to line the bands up with the columns in this widget.
        const int origin = view->frameWidth() + (view->verticalHeader()->isVisible() ? view->verticalHeader()->width() : 0);
        const QColor ground = palette().color(QPalette::Button);
        painter.fillRect(rect(), ground);
        for (const DataGrid::Band& band : m_grid->bands()) {
            int left = -1, right = -1;
            // The band spans its leftmost to rightmost visible column. Hidden columns, and columns
            // past the header's count, are left out.
            for (int c = band.firstColumn; c <= band.lastColumn && c < header->count(); ++c) {
                if (header->isSectionHidden(c))
                    continue;
                const int x = origin + header->sectionViewportPosition(c);
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x + header->sectionSize(c));
            }
            // A band with no visible column is not drawn.
            if (left < 0)
                continue;
            const QRect box(left, 0, right - left, height());
            painter.setPen(palette().color(QPalette::Mid));
            // Shrunk by one pixel because drawRect's outline reaches one pixel past the
            // rectangle's width and height.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(box, Qt::AlignCenter, band.caption);
        }
    }

private:
    DataGrid* m_grid;
};

QString css(ColorValue c)
{
    // Colours go into style sheets in #RRGGBB form.
    return c.toQColor().name(QColor::HexRgb);
}
}

DataGrid::DataGrid(QWidget* parent)
    : QWidget(parent),
      m_groupPanel(new QLabel(QStringLiteral("Kéo tiêu đề cột vào đây để nhóm theo cột đó"), this)),
      m_bandHeader(nullptr),
      m_view(new GridView(this)),
      m_footer(new QLabel(this)),
      m_proxy(new QSortFilterProxyModel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_groupPanel->setObjectName(QStringLiteral("groupPanel"));
    m_groupPanel->setContentsMargins(6, 6, 6, 6);
    m_groupPanel->setAutoFillBackground(true);
    m_footer->setObjectName(QStringLiteral("summaryFooter"));
    m_footer->setContentsMargins(6, 2, 6, 2);
    m_footer->setAutoFillBackground(true);
    m_footer->hide();
    layout->addWidget(m_groupPanel);
    // Stretch factor 1 gives the view all spare height.
    layout->addWidget(m_view, 1);
    layout->addWidget(m_footer);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_view->setModel(m_proxy);
    m_view->setItemDelegate(new CellDelegate(this));
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
    // Applies the initial colours to the palette and style sheets.
    restyle();
}

void DataGrid::setBands(const QList<Band>& bands)
{
    m_bands = bands;
    // The band row is made on first use and placed just above the table view.
    if (!m_bandHeader) {
        m_bandHeader = new BandHeader(this);
        static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->indexOf(m_view), m_bandHeader);
    }
    // An empty list hides the band row instead of deleting it.
    m_bandHeader->setVisible(!bands.isEmpty());
    m_bandHeader->update();
}

void DataGrid::setSourceModel(QAbstractItemModel* model)
{
    m_proxy->setSourceModel(model);
}

QAbstractItemModel* DataGrid::sourceModel() const
{
    return m_proxy->sourceModel();
}

// Each generated setter stores the colour and restyles at once.
#define QO_GRID_COLOR_SETTER(Setter, member) \
    void DataGrid::Setter(ColorValue c)      \
    {                                        \
        member = c;                          \
        restyle();                           \
    }
QO_GRID_COLOR_SETTER(setHeaderColor, m_headerColor)
QO_GRID_COLOR_SETTER(setGroupPanelColor, m_groupPanelColor)
QO_GRID_COLOR_SETTER(setGroupPanelFontColor, m_groupPanelFontColor)
QO_GRID_COLOR_SETTER(setGroupNodeColor, m_groupNodeColor)
QO_GRID_COLOR_SETTER(setHighlightColor, m_highlightColor)
QO_GRID_COLOR_SETTER(setHideSelectionColor, m_hideSelectionColor)
QO_GRID_COLOR_SETTER(setHighlightTextColor, m_highlightTextColor)
QO_GRID_COLOR_SETTER(setHideSelectionTextColor, m_hideSelectionTextColor)
QO_GRID_COLOR_SETTER(setRowFooterColor, m_rowFooterColor)
QO_GRID_COLOR_SETTER(setRowFooterTextColor, m_rowFooterTextColor)
#undef QO_GRID_COLOR_SETTER

bool DataGrid::showGroupPanel() const
{
    // isHidden rather than isVisible, so the answer holds before the grid itself is shown.
    return !m_groupPanel->isHidden();
}

void DataGrid::setShowGroupPanel(bool show)
{
    m_groupPanel->setVisible(show);
}

void DataGrid::setFilterActive(bool active)
{
    m_filterActive = active;
    applyFilter();
}

void DataGrid::setFilter(int column, const QString& text)
{
    m_filterColumn = column;
    m_filterText = text;
    applyFilter();
}

void DataGrid::applyFilter()
{
    // Filtering is on only when it is active with a column and non-empty text. Otherwise the proxy
    // gets an empty fixed string, which matches every row.
    const bool on = m_filterActive && m_filterColumn >= 0 && !m_filterText.isEmpty();
    m_proxy->setFilterKeyColumn(on ? m_filterColumn : 0);
    m_proxy->setFilterFixedString(on ? m_filterText : QString());
}

bool DataGrid::showSummaryFooter() const
{
    return !m_footer->isHidden();
}

void DataGrid::setShowSummaryFooter(bool show)
{
    m_footer->setVisible(show);
}

bool DataGrid::showGridLines() const
{
    return m_view->showGrid();
}

void DataGrid::setShowGridLines(bool show)
{
    m_view->setShowGrid(show);
}

void DataGrid::restyle()
{
    // Active colours apply while the window is active; the hide-selection colours fill the
    // Inactive group used otherwise.
    QPalette p = m_view->palette();
    p.setColor(QPalette::Active, QPalette::Highlight, m_highlightColor.toQColor());
    p.setColor(QPalette::Active, QPalette::HighlightedText, m_highlightTextColor.toQColor());
    p.setColor(QPalette::Inactive, QPalette::Highlight, m_hideSelectionColor.toQColor());
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, m_hideSelectionTextColor.toQColor());
    m_view->setPalette(p);
    // The header's borders use the header colour darkened by a factor of 125, about 80 percent
    // brightness.
    m_view->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: %1; border: none; border-right: 1px solid %2;"
                       " border-bottom: 1px solid %2; padding: 3px 4px; }")
            .arg(css(m_headerColor), m_headerColor.toQColor().darker(125).name()));
    m_groupPanel->setStyleSheet(QStringLiteral("QLabel#groupPanel { background: %1; color: %2; }")
                                    .arg(css(m_groupPanelColor), css(m_groupPanelFontColor)));
    m_footer->setStyleSheet(QStringLiteral("QLabel#summaryFooter { background: %1; color: %2; }")
                                .arg(css(m_rowFooterColor), css(m_rowFooterTextColor)));
}
