// The line grids of the reading windows, as the windows show them in the colour styles: the six
// lines show whole without a scroll bar.
#include "ChitietHaLac.h"
#include "ChitietMaiHoa.h"
#include "DatasetQuery.h"
#include "LuuNien.h"
#include "MaiHoaDichSo.h"
#include "NguyetVan.h"
#include "ReadingFixture.h"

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
        THaLacChartInputs in; // 10:05 on 4 Feb 1990, a man: Hỏa Địa Tấn, nguyên đường line 2
        in.Hour = 10;
        in.Minute = 5;
        in.Day = 4;
        in.Month = 2;
        in.Year = 1990;
        in.Sex = 1;
        detail = std::make_unique<TfrmHaLacChitiet>(owner.get());
        FillHaLacChitiet(*detail, in);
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

    std::unique_ptr<TfrmHaLacChitiet> detail;
    std::unique_ptr<TfrmLuuNien> annual;
    std::unique_ptr<TfrmNguyetVan> monthly;
    std::unique_ptr<TfrmMaiHoaChitiet> maiHoa;
    QList<LineGrid> grids;
};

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
