// The line grids of the reading windows, as the windows paint them in each of the seven colour
// styles: the marked line's text reads on its ground whether its row is selected or not, and the
// six lines show whole without a scroll bar.
#include "ChitietHaLac.h"
#include "ChitietMaiHoa.h"
#include "ColorValue.h"
#include "DatasetQuery.h"
#include "LuuNien.h"
#include "MaiHoaDichSo.h"
#include "NguyetVan.h"
#include "ReadingFixture.h"

#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

namespace {

// One line grid of an open window, with the line it marks.
struct LineGrid
{
    const char* window;
    DataGrid* grid;
    QTabWidget* pages; // the grid's page is made current before it is looked at; null: no pages
    QWidget* page;
    std::function<int()> markedLine;
};

// A cell as painted: its most common colour (the ground) and the colour of its text, the pixel
// that stands out most from that ground.
struct PaintedCell
{
    QColor ground, text;
};

PaintedCell paintedCell(const QImage& shot, const QRect& cell)
{
    QHash<QRgb, int> counts;
    const QRect r = cell.adjusted(1, 1, -1, -1).intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(ground))
            ground = it.key();
    QColor text = QColor::fromRgb(ground);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (ContrastRatio(QColor::fromRgb(it.key()), QColor::fromRgb(ground)) > ContrastRatio(text, QColor::fromRgb(ground)))
            text = QColor::fromRgb(it.key());
    return {QColor::fromRgb(ground), text};
}

class LineGridsTest : public ReadingTest
{
protected:
    void TearDown() override
    {
        ActiveStyleIndex = 6;
        maiHoa.reset();
        monthly.reset();
        annual.reset();
        detail.reset();
        ReadingTest::TearDown();
    }

    // The windows of a birth chart and of a Mai Hoa cast, open side by side.
    void openWindows()
    {
        detail = std::make_unique<TfrmHaLacChitiet>(owner.get());
        // 10:05 on 4 Feb 1990, a man: Hỏa Địa Tấn, nguyên đường line 2.
        FillHaLacChitiet(*detail, ComputeHaLacChart({10, 5, 4, 2, 1990, 1}));
        annual = std::make_unique<TfrmLuuNien>(detail.get());
        ASSERT_TRUE(detail->PrepareLuuNien(*annual));
        monthly = std::make_unique<TfrmNguyetVan>(annual.get());
        ASSERT_TRUE(annual->PrepareNguyetVan(*monthly));
        maiHoa = std::make_unique<TfrmMaiHoaChitiet>(owner.get());
        maiHoa->FThuongQuaiChu = 9;
        maiHoa->FHaQuaiChu = 2;
        maiHoa->FHaoDongChu = 3;
        maiHoa->LoadQueChuPage();
        MaiHoaChangedHexagram(maiHoa->FThuongQuaiChu, maiHoa->FHaQuaiChu, maiHoa->FHaoDongChu, maiHoa->FThuongQuaiBien,
                              maiHoa->FHaQuaiBien, maiHoa->FHaoDongBien);
        maiHoa->LoadQueBienPage();
        for (QWidget* window : std::initializer_list<QWidget*>{detail.get(), annual.get(), monthly.get(), maiHoa.get()})
            window->show();

        const auto periodLine = [](DatasetQuery* periods) {
            return [periods] { return periods->asInteger(QStringLiteral("NGUYENDUONG_QUE")); };
        };
        TfrmHaLacChitiet& F = *detail;
        TfrmMaiHoaChitiet& H = *maiHoa;
        grids = {
            {"Hà Lạc, tiên thiên", F.dxgDaivanTien, F.pgHaLac, F.tsConfig, [&F] { return int(F.FNguyenDuongTT); }},
            {"Hà Lạc, hậu thiên", F.dxgDaivanHau, F.pgHaLac, F.tsBackupRestore, [&F] { return int(F.FNguyenDuongHT); }},
            {"Lưu niên", annual->dxgHaoChu, nullptr, nullptr, periodLine(annual->qryQueLuuNien)},
            {"Nguyệt vận", monthly->dxgHaoChu, nullptr, nullptr, periodLine(monthly->qryQueNguyetVan)},
            {"Mai Hoa, quẻ chủ", H.dxgHaoChu, H.pgMaiHoa, H.tsQueChu, [&H] { return int(H.FHaoDongChu); }},
            {"Mai Hoa, quẻ biến", H.dxgHaoBien, H.pgMaiHoa, H.tsQueBien, [&H] { return int(H.FHaoDongBien); }},
        };
    }

    // Brings the grid on screen in its window, active or not, and repainted.
    static void bringUp(const LineGrid& g, bool active)
    {
        if (g.pages)
            g.pages->setCurrentWidget(g.page);
        QWidget* window = active ? g.grid->window() : g.grid->window()->parentWidget()->window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        g.grid->view()->viewport()->repaint();
    }

    static int rowOfLine(QTableView* view, int line)
    {
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (view->model()->index(r, 0).data().toInt() == line)
                return r;
        return -1;
    }

    std::unique_ptr<TfrmHaLacChitiet> detail;
    std::unique_ptr<TfrmLuuNien> annual;
    std::unique_ptr<TfrmNguyetVan> monthly;
    std::unique_ptr<TfrmMaiHoaChitiet> maiHoa;
    QList<LineGrid> grids;
};

TEST_F(LineGridsTest, MarkedLineReadsOnItsGroundSelectedOrNotInEveryStyle)
{
    openWindows();
    for (int style = 0; style <= 6; ++style) {
        ActiveStyleIndex = style;
        for (QWidget* window : std::initializer_list<QWidget*>{detail.get(), annual.get(), monthly.get(), maiHoa.get()})
            ApplyInterfaceStyle(window);
        for (const LineGrid& g : grids) {
            QTableView* view = g.grid->view();
            const int marked = rowOfLine(view, g.markedLine());
            ASSERT_GE(marked, 0) << g.window;
            const int other = marked == 0 ? 1 : 0;
            for (bool selected : {true, false}) {
                view->setCurrentIndex(view->model()->index(selected ? marked : other, 1));
                for (bool active : {true, false}) {
                    SCOPED_TRACE(testing::Message() << "style " << style << ", " << g.window << (selected ? ", selected" : "")
                                                    << (active ? ", active" : ", inactive"));
                    bringUp(g, active);
                    ASSERT_EQ(g.grid->isActiveWindow(), active);
                    const QImage shot = view->viewport()->grab().toImage();
                    for (int column = 0; column < view->model()->columnCount(); ++column) {
                        if (view->isColumnHidden(column))
                            continue;
                        const PaintedCell cell = paintedCell(shot, view->visualRect(view->model()->index(marked, column)));
                        const PaintedCell plain = paintedCell(shot, view->visualRect(view->model()->index(other, column)));
                        // Still the red of the marked line, readable on its ground...
                        EXPECT_GT(cell.text.red(), 2 * std::max(cell.text.green(), cell.text.blue())) << column;
                        EXPECT_GE(ContrastRatio(cell.text, cell.ground), ReadableContrast)
                            << "column " << column << ": " << qPrintable(cell.text.name()) << " on "
                            << qPrintable(cell.ground.name());
                        // ...and a selected row still looks selected.
                        if (selected) {
                            EXPECT_NE(cell.ground, plain.ground) << column;
                        }
                    }
                }
            }
            view->setCurrentIndex(view->model()->index(marked, 1));
        }
    }
}

TEST_F(LineGridsTest, SixLinesShowWholeWithoutScrollBars)
{
    openWindows();
    for (int style : {0, 4, 6}) {
        ActiveStyleIndex = style;
        for (QWidget* window : std::initializer_list<QWidget*>{detail.get(), annual.get(), monthly.get(), maiHoa.get()})
            ApplyInterfaceStyle(window);
        for (const LineGrid& g : grids) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", " << g.window);
            bringUp(g, true);
            QTableView* view = g.grid->view();
            ASSERT_EQ(view->model()->rowCount(), 6);
            EXPECT_FALSE(view->verticalScrollBar()->isVisible());
            EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
            for (int r = 0; r < 6; ++r) {
                const QRect row = view->visualRect(view->model()->index(r, 0));
                EXPECT_GE(row.top(), 0) << "row " << r;
                EXPECT_LT(row.bottom(), view->viewport()->height()) << "row " << r;
            }
        }
    }
}

} // namespace
