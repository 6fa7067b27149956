#pragma once
// A data grid: a table over a model with a group panel above it and an optional summary footer
// below, colours for the header, the group panel and nodes, the selection (focused and not) and
// the footer, switches for filtering, the footer and grid lines, and a hook to draw cells.
#include "ColorValue.h"

#include <QStyleOptionViewItem>
#include <QWidget>
#include <functional>

class QAbstractItemModel;
class QLabel;
class QSortFilterProxyModel;
class QTableView;

class DataGrid : public QWidget
{
    Q_OBJECT
public:
    // Cells the user may edit are edited with a pick list when the model gives the cell a
    // PickListRole (a list of [text, value] pairs), with a spin box when it gives a SpinRangeRole
    // (a QPoint of minimum and maximum), and with the delegate's usual editor otherwise. An editor
    // opened and closed without a change writes nothing; the key or composed text that opens an
    // editor is the start of its text.
    static constexpr int PickListRole = Qt::UserRole + 10;
    static constexpr int SpinRangeRole = Qt::UserRole + 11;

    // Draws a cell itself and returns true, or returns false to leave it to the grid.
    using CustomDrawCell = std::function<bool(QPainter*, const QStyleOptionViewItem&, const QModelIndex&)>;
    // Told of a number typed into a spin cell that is not a whole number from `minimum` to
    // `maximum`; the cell keeps its value.
    using RefusedEntry = std::function<void(const QString& columnCaption, const QString& typed, int minimum, int maximum)>;

    explicit DataGrid(QWidget* parent = nullptr);

    QTableView* view() const { return m_view; }
    void setSourceModel(QAbstractItemModel* model);
    QAbstractItemModel* sourceModel() const;

    ColorValue headerColor() const { return m_headerColor; }
    void setHeaderColor(ColorValue c);
    ColorValue groupPanelColor() const { return m_groupPanelColor; }
    void setGroupPanelColor(ColorValue c);
    ColorValue groupPanelFontColor() const { return m_groupPanelFontColor; }
    void setGroupPanelFontColor(ColorValue c);
    ColorValue groupNodeColor() const { return m_groupNodeColor; }
    void setGroupNodeColor(ColorValue c);
    ColorValue highlightColor() const { return m_highlightColor; }
    void setHighlightColor(ColorValue c);
    ColorValue hideSelectionColor() const { return m_hideSelectionColor; }
    void setHideSelectionColor(ColorValue c);
    ColorValue highlightTextColor() const { return m_highlightTextColor; }
    void setHighlightTextColor(ColorValue c);
    void setHideSelectionTextColor(ColorValue c);
    ColorValue rowFooterColor() const { return m_rowFooterColor; }
    void setRowFooterColor(ColorValue c);
    ColorValue rowFooterTextColor() const { return m_rowFooterTextColor; }
    void setRowFooterTextColor(ColorValue c);

    bool showGroupPanel() const;
    void setShowGroupPanel(bool show);

    // Rows whose text in the column contains the text; switching the filter off shows all rows.
    bool filterActive() const { return m_filterActive; }
    void setFilterActive(bool active);
    void setFilter(int column, const QString& text);

    bool showSummaryFooter() const;
    void setShowSummaryFooter(bool show);

    bool showGridLines() const;
    void setShowGridLines(bool show);

    // Bands: captions over runs of adjacent columns, in a row above the column headers.
    struct Band
    {
        QString caption;
        int firstColumn;
        int lastColumn;
    };
    void setBands(const QList<Band>& bands);
    QList<Band> bands() const { return m_bands; }

    void setCustomDrawCell(CustomDrawCell hook) { m_customDrawCell = std::move(hook); }
    const CustomDrawCell& customDrawCell() const { return m_customDrawCell; }
    void setRefusedEntry(RefusedEntry hook) { m_refusedEntry = std::move(hook); }
    const RefusedEntry& refusedEntry() const { return m_refusedEntry; }

private:
    void restyle();
    void applyFilter();

    QLabel* m_groupPanel;
    QWidget* m_bandHeader;
    QList<Band> m_bands;
    QTableView* m_view;
    QLabel* m_footer;
    QSortFilterProxyModel* m_proxy;
    CustomDrawCell m_customDrawCell;
    RefusedEntry m_refusedEntry;
    bool m_filterActive = true;
    int m_filterColumn = -1;
    QString m_filterText;

    ColorValue m_headerColor = ColorValue::buttonFace();
    ColorValue m_groupPanelColor = ColorValue::buttonShadow();
    ColorValue m_groupPanelFontColor = ColorValue::buttonFace();
    ColorValue m_groupNodeColor = ColorValue::buttonFace();
    ColorValue m_highlightColor = ColorValue::highlight();
    ColorValue m_hideSelectionColor = ColorValue::highlight();
    ColorValue m_highlightTextColor = ColorValue::highlightText();
    ColorValue m_hideSelectionTextColor = ColorValue::highlightText();
    ColorValue m_rowFooterColor = ColorValue::buttonFace();
    ColorValue m_rowFooterTextColor{0x000000};
};
