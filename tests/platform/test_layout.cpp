// The layout control and its looks, the data grid, and editors bound to a style controller, drawn
// offscreen and checked by their pixels.
#include "DataGrid.h"
#include "EditStyleController.h"
#include "LayoutControl.h"
#include "LayoutGroup.h"
#include "LayoutItem.h"
#include "LayoutLookAndFeel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// The widget grows to at least 240x120, is shown, and pending events are processed. This lets
// layout and queued repaints settle before the grab.
QImage shot(QWidget& w)
{
    w.resize(w.sizeHint().expandedTo(QSize(240, 120)));
    w.show();
    QCoreApplication::processEvents();
    return w.grab().toImage();
}
}

// A web look paints the caption band, the group area and the item border in its colours, and a
// change to a shared look repaints every control that uses it.
TEST(LayoutControlTest, WebLookPaintsItsColoursAndFollowsChanges)
{
    LayoutLookAndFeel look(LayoutLookAndFeel::Kind::Web);
    LayoutLookAndFeelOptions o;
    o.groupCaptionColor = ColorValue(0x20DCD5BC); // drawn by its low 24 bits
    o.groupColor = ColorValue(0x00FF00);
    // The lowest byte is red: 0x0000FF is expected at the item border as (0xFF, 0, 0). In the same
    // way, 0x000080 gives caption text (0x80, 0, 0).
    o.itemControlBorderColor = ColorValue(0x0000FF);
    o.itemCaptionTextColor = ColorValue(0x000080);
    o.groupFrameWidth = 0;
    o.rootOffsetHorz = o.rootOffsetVert = 2;
    // The options are applied to the look before any control uses it.
    look.setOptions(o);

    LayoutControl control;
    control.setLookAndFeel(&look);
    LayoutGroup* group = control.root()->addGroup(QStringLiteral(u"Nhóm"), Qt::Vertical, 1);
    auto* edit = new QLineEdit;
    LayoutItem* item = group->addItem(QStringLiteral(u"Tên"), edit);
    QImage image = shot(control);

    // The grab covers the whole control, so group and editor origins are mapped into control
    // coordinates. Samples 3 px inside the group's top-left fall in the caption band, and 3 px
    // above its bottom fall in the group area.
    const QPoint groupAt = group->mapTo(&control, QPoint(0, 0));
    EXPECT_EQ(image.pixelColor(groupAt + QPoint(3, 3)), QColor(0xBC, 0xD5, 0xDC)); // caption band
    EXPECT_EQ(image.pixelColor(groupAt + QPoint(2, group->height() - 3)), QColor(0, 0xFF, 0)); // group area
    const QPoint editAt = edit->mapTo(&control, QPoint(0, 0));
    // This samples one pixel above the editor's top edge. The item draws its border there because
    // the editor's own frame is switched off.
    EXPECT_EQ(image.pixelColor(editAt + QPoint(4, -1)), QColor(0xFF, 0, 0)); // item border, red
    EXPECT_FALSE(edit->hasFrame()); // the item draws the border instead
    EXPECT_EQ(item->captionLabel()->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));

    // Both controls share one look object. Changing its group colour after both are attached must
    // repaint each of them. 0xFF0000 draws as (0, 0, 0xFF).
    LayoutControl second;
    second.setLookAndFeel(&look);
    look.setGroupColor(ColorValue(0xFF0000));
    image = shot(control);
    EXPECT_EQ(image.pixelColor(groupAt + QPoint(2, group->height() - 3)), QColor(0, 0, 0xFF));
    // The second control has no groups, so near its corner it shows only the new group colour.
    EXPECT_EQ(shot(second).pixelColor(1, 1), QColor(0, 0, 0xFF));
}

// The captions differ in length. Editors starting at the same x means the caption column takes the
// width of the longest caption.
TEST(LayoutControlTest, CaptionsOfStackedItemsLineUp)
{
    LayoutControl control;
    LayoutGroup* group = control.root()->addGroup(QStringLiteral("G"));
    auto* a = new QLineEdit;
    auto* b = new QLineEdit;
    group->addItem(QStringLiteral("A"), a);
    group->addItem(QStringLiteral(u"Một chú thích dài"), b);
    shot(control);
    EXPECT_EQ(a->mapTo(&control, QPoint()).x(), b->mapTo(&control, QPoint()).x());
}

// Filter "c" keeps "Càn" and "Cấn" but not "Khôn", so the match ignores case. Turning the filter
// off shows all three rows.
TEST(DataGridTest, FilterSwitchShowsAllRowsAndCellHookDraws)
{
    QStandardItemModel model(0, 1);
    for (const char* text : {"Càn", "Khôn", "Cấn"})
        model.appendRow(new QStandardItem(QString::fromUtf8(text)));
    DataGrid grid;
    grid.setSourceModel(&model);
    grid.setFilter(0, QStringLiteral("c"));
    EXPECT_EQ(grid.view()->model()->rowCount(), 2);
    grid.setFilterActive(false);
    EXPECT_EQ(grid.view()->model()->rowCount(), 3);

    int drawn = 0;
    // The hook paints the cell and returns true, and the centre of the first cell is expected in
    // magenta. So the hook's painting is what the grab shows.
    grid.setCustomDrawCell([&](QPainter* p, const QStyleOptionViewItem& option, const QModelIndex&) {
        p->fillRect(option.rect, Qt::magenta);
        ++drawn;
        return true;
    });
    grid.setHighlightColor(ColorValue(0x20F2EFE7));
    const QImage image = shot(grid);
    EXPECT_GT(drawn, 0);
    const QRect cell = grid.view()->visualRect(grid.view()->model()->index(0, 0));
    const QPoint at = grid.view()->viewport()->mapTo(&grid, cell.center());
    EXPECT_EQ(image.pixelColor(at), QColor(Qt::magenta));
    // The highlight colour reaches the view's palette as its low three bytes: 0x20F2EFE7 becomes
    // (0xE7, 0xEF, 0xF2).
    EXPECT_EQ(grid.view()->palette().color(QPalette::Active, QPalette::Highlight), QColor(0xE7, 0xEF, 0xF2));
}

// Bound editors show the controller's border colour on the edges it keeps, and follow changes.
TEST(EditStyleControllerTest, BoundEditorShowsBorderOnChosenEdges)
{
    // The editor is bound before the settings change, so it picks up later settings from the
    // controller.
    EditStyleController controller;
    QLineEdit edit;
    controller.bind(&edit);
    EditStyleController::Settings s;
    s.borderColor = ColorValue(0x0000FF); // red
    s.borderStyle = EditStyleController::BorderThick;
    s.hotTrack = false;
    s.edges = EditStyleController::EdgeLeft | EditStyleController::EdgeBottom;
    controller.setSettings(s);
    edit.resize(120, 26);
    QImage image = shot(edit);
    const int midY = edit.height() / 2;
    // Columns 0 and 1 are both red, so a thick border is at least two pixels wide. The top and
    // right edges are not in the chosen set and must not be red.
    EXPECT_EQ(image.pixelColor(0, midY), QColor(0xFF, 0, 0));
    EXPECT_EQ(image.pixelColor(1, midY), QColor(0xFF, 0, 0));
    EXPECT_EQ(image.pixelColor(60, edit.height() - 1), QColor(0xFF, 0, 0));
    EXPECT_NE(image.pixelColor(60, 0), QColor(0xFF, 0, 0));
    EXPECT_NE(image.pixelColor(edit.width() - 1, midY), QColor(0xFF, 0, 0));

    // With the left edge removed and the style set to none, neither of the earlier red samples
    // stays red. A shadow then puts a graphics effect on the bound editor.
    controller.setEdge(EditStyleController::EdgeLeft, false);
    controller.setBorderStyle(EditStyleController::BorderNone);
    image = shot(edit);
    EXPECT_NE(image.pixelColor(0, midY), QColor(0xFF, 0, 0));
    EXPECT_NE(image.pixelColor(60, edit.height() - 1), QColor(0xFF, 0, 0));
    controller.setShadow(true);
    EXPECT_NE(edit.graphicsEffect(), nullptr);
}
