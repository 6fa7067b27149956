// The Hà Lạc chain of reading windows on the built book: the detail window's two pages for a small
// table of charts, the annual window of a yang and of a yin major period, the monthly window
// stepping up and down, the ages of the major periods against the annual windows, and no query
// left open however a window ends.
#include "BattuHaLac.h"
#include "ChitietHaLac.h"
#include "DBEdit.h"
#include "DataGrid.h"
#include "DatasetQuery.h"
#include "LayoutGroup.h"
#include "LayoutItem.h"
#include "LuuNien.h"
#include "NguyetVan.h"
#include "NhapHoTen.h"
#include "Report.h"
#include "ReadingFixture.h"
#include "ShellOpen.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Fixture for the chain tests; its two helpers find a grid column by its header caption, so the
// tests do not depend on column order.
class HaLacChainTest : public ReadingTest
{
protected:
    // The texts of a grid's column, top row first, as the grid shows them.
    static QStringList column(DataGrid* grid, const QString& caption)
    {
        // The grid's view model is read, so each cell text is the display value the user sees
        // rather than a raw query field.
        QAbstractItemModel* model = grid->view()->model();
        int col = -1;
        // The loop does not stop at the first match, so if two headers share a caption, the last
        // of them is used.
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == caption)
                col = c;
        QStringList texts;
        // A missing caption gives a one-item list naming it instead of an empty list, so a
        // comparison fails and shows the caption. An expected empty column cannot match by
        // accident.
        if (col < 0)
            return {QStringLiteral("no column ") + caption};
        for (int r = 0; r < model->rowCount(); ++r)
            texts << model->index(r, col).data().toString();
        return texts;
    }

    // Makes the grid's row showing `text` in column `caption` the current one, as a click would.
    static void focusRow(DataGrid* grid, const QString& caption, const QString& text)
    {
        // indexOf gives -1 when no row shows the text. The assertion then ends this helper and
        // marks the test failed, but the calling test body goes on.
        const int row = int(column(grid, caption).indexOf(text));
        ASSERT_GE(row, 0) << qPrintable(text);
        // Column 0 of the first row showing the text becomes current. The tests then read the
        // grid's query as if the user had clicked that row.
        grid->view()->setCurrentIndex(grid->view()->model()->index(row, 0));
    }
};

// Builds the expected lists from UTF-16 literals, so Vietnamese names with their diacritics
// compare exactly with the grid texts.
QStringList words(std::initializer_list<const char16_t*> texts)
{
    QStringList list;
    for (const char16_t* t : texts)
        list << QString::fromUtf16(t);
    return list;
}

// Decimal texts, to compare with grid cells and query values that the tests read as strings.
QStringList numbers(std::initializer_list<int> values)
{
    QStringList list;
    for (int v : values)
        list << QString::number(v);
    return list;
}

// A birth, and what the detail window makes of its chart, worked by hand from the Hà Lạc rules.
struct Chart
{
    // The birth moment passed to ComputeHaLacChart. The detail window is filled from the chart
    // that call returns.
    TBirthMoment birth;
    QString preTitle, postTitle;
    QString preLine, postLine;
    // Three sign texts in the order of the HoaCong, TNK and DNK labels, each with the four leading
    // blanks the labels show.
    QString preSigns[3], postSigns[3];
    QString preNuclear, postNuclear;
    QStringList preAges, postAges; // line 6 first
    int preRedLine, postRedLine;
};

// 10:00 on 4 Feb 1990, a man: Tân Tỵ, Canh Tý, Mậu Dần, Canh Ngọ; Hỏa Địa Tấn, nguyên đường line
// 2 (the second yin line at a Tỵ hour with two yang lines); post-heaven Thủy Hỏa Ký Tế, line 5.
// Tấn is 000101: periods 2 (1-6), 3 (7-12), 4 (13-21), 5 (22-27), 6 (28-36), 1 (37-42); Ký Tế is
// 101010 from 43: 5 (43-51), 6 (52-57), 1 (58-66), 2 (67-72), 3 (73-81), 4 (82-87).
// 10:00 on 3 Feb 1990, a man: Kỷ Tỵ, Kỷ Hợi, Đinh Sửu, Kỷ Tỵ; Địa Hỏa Minh Di, line 4; post-heaven
// Hỏa Lôi Phệ Hạp, line 1. Minh Di is 101000: 4 (1-6), 5 (7-12), 6 (13-18), 1 (19-27), 2 (28-33),
// 3 (34-42); Phệ Hạp is 100101 from 43: 1 (43-51), 2 (52-57), 3 (58-63), 4 (64-72), 5 (73-78),
// 6 (79-87).
const Chart Charts[] = {
    {{10, 5, 4, 2, 1990, 1},
     QStringLiteral(u"Quẻ Tiên Thiên: HỎA ĐỊA TẤN"), QStringLiteral(u"Quẻ Hậu Thiên: THỦY HỎA KÝ TẾ"),
     QStringLiteral(u"    Hào 2, Âm"), QStringLiteral(u"    Hào 5, Dương"),
     {QStringLiteral(u"    Có (KHẢM - Quẻ Hỗ)"), QStringLiteral(u"    Không có"), QStringLiteral(u"    Có (LY)")},
     {QStringLiteral(u"    Có (KHẢM)"), QStringLiteral(u"    Không có"), QStringLiteral(u"    Có (LY)")},
     QStringLiteral(u"THỦY SƠN KIỂN"), QStringLiteral(u"HỎA THỦY VỊ TẾ"),
     {QStringLiteral("28 - 36"), QStringLiteral("22 - 27"), QStringLiteral("13 - 21"), QStringLiteral("7 - 12"),
      QStringLiteral("1 - 6"), QStringLiteral("37 - 42")},
     {QStringLiteral("52 - 57"), QStringLiteral("43 - 51"), QStringLiteral("82 - 87"), QStringLiteral("73 - 81"),
      QStringLiteral("67 - 72"), QStringLiteral("58 - 66")},
     2, 5},
    {{10, 0, 3, 2, 1990, 1},
     QStringLiteral(u"Quẻ Tiên Thiên: ĐỊA HỎA MINH DI"), QStringLiteral(u"Quẻ Hậu Thiên: HỎA LÔI PHỆ HẠP"),
     QStringLiteral(u"    Hào 4, Âm"), QStringLiteral(u"    Hào 1, Dương"),
     {QStringLiteral(u"    Có (KHẢM - Quẻ Hỗ)"), QStringLiteral(u"    Có (LY)"), QStringLiteral(u"    Không có")},
     {QStringLiteral(u"    Có (KHẢM - Quẻ Hỗ)"), QStringLiteral(u"    Có (LY)"), QStringLiteral(u"    Không có")},
     QStringLiteral(u"LÔI THỦY GIẢI"), QStringLiteral(u"THỦY SƠN KIỂN"),
     {QStringLiteral("13 - 18"), QStringLiteral("7 - 12"), QStringLiteral("1 - 6"), QStringLiteral("34 - 42"),
      QStringLiteral("28 - 33"), QStringLiteral("19 - 27")},
     {QStringLiteral("79 - 87"), QStringLiteral("73 - 78"), QStringLiteral("64 - 72"), QStringLiteral("58 - 63"),
      QStringLiteral("52 - 57"), QStringLiteral("43 - 51")},
     4, 1},
};

// Each chart gets a fresh, unparented window, which is destroyed at the end of its loop pass.
TEST_F(HaLacChainTest, DetailWindowShowsBothPagesOfTheChart)
{
    for (const Chart& chart : Charts) {
        SCOPED_TRACE(chart.preTitle.toStdString());
        TfrmHaLacChitiet F;
        FillHaLacChitiet(F, ComputeHaLacChart(chart.birth));
        EXPECT_EQ(F.windowTitle(), QStringLiteral(u"Thông tin chi tiết Quẻ Hà Lạc"));
        // The window opens on page 0, the pre-heaven page.
        EXPECT_EQ(F.pgHaLac->currentIndex(), 0);

        EXPECT_EQ(F.lcTienThienGroupTenQue->caption(), chart.preTitle);
        EXPECT_EQ(F.lcHauThienGroupTenQue->caption(), chart.postTitle);
        EXPECT_EQ(F.lbNguyenDuongTT->text(), chart.preLine);
        EXPECT_EQ(F.lbNguyenDuongHau->text(), chart.postLine);
        EXPECT_EQ(F.lbHoaCongTT->text(), chart.preSigns[0]);
        EXPECT_EQ(F.lbTNKTT->text(), chart.preSigns[1]);
        EXPECT_EQ(F.lbDNKTT->text(), chart.preSigns[2]);
        EXPECT_EQ(F.lbHoaCongHau->text(), chart.postSigns[0]);
        EXPECT_EQ(F.lbTNKHau->text(), chart.postSigns[1]);
        EXPECT_EQ(F.lbDNKHau->text(), chart.postSigns[2]);
        EXPECT_EQ(F.lbQueHoTT->text(), chart.preNuclear);
        EXPECT_EQ(F.lbQueHoHT->text(), chart.postNuclear);

        // Both grids list the six lines from 6 down to 1, whatever the hexagram.
        const QStringList lines{QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("4"),
                                QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")};
        EXPECT_EQ(column(F.dxgDaivanTien, QStringLiteral(u"Hào")), lines);
        EXPECT_EQ(column(F.dxgDaivanHau, QStringLiteral(u"Hào")), lines);
        EXPECT_EQ(column(F.dxgDaivanTien, QStringLiteral(u"Đại vận (Tuổi)")), chart.preAges);
        EXPECT_EQ(column(F.dxgDaivanHau, QStringLiteral(u"Đại vận (Tuổi)")), chart.postAges);
        // Each grid opens on its nguyên đường line.
        EXPECT_EQ(F.qryDaivanTT->asInteger(QStringLiteral("STT_HAO")), chart.preRedLine);
        EXPECT_EQ(F.qryDaivanHau->asInteger(QStringLiteral("STT_HAO")), chart.postRedLine);
        EXPECT_EQ(F.dxgDaivanTien->view()->currentIndex().row(), 6 - chart.preRedLine);
        // The memo shows the HALAC_GIAI text of the current pre-heaven row. The next check keeps
        // two empty texts from passing as equal.
        EXPECT_EQ(F.dxDBMemo9->toPlainText(), F.qryDaivanTT->asString(QStringLiteral("HALAC_GIAI")));
        EXPECT_FALSE(F.dxDBMemo9->toPlainText().isEmpty());
    }
}

// Rows of a grid that show red text (the marked line), top row 0.
QList<int> redRows(DataGrid* grid)
{
    // The window is shown so that grabbing the viewport paints real pixels.
    grid->window()->show();
    // A grid on a page of a tab widget shows only while its page is current.
    for (QWidget* w = grid; w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            tabs->setCurrentWidget(w);
    // Lets the show and any page switch be laid out and painted before the grab.
    QApplication::processEvents();
    QTableView* view = grid->view();
    // The viewport alone is grabbed, so header pixels do not enter the scan.
    const QImage image = view->viewport()->grab().toImage();
    QList<int> rows;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        // The band of a row is taken from column 0 but spans the whole image width. Red in any
        // column therefore marks the row, when redPixels finds any in that band.
        const QRect cell = view->visualRect(view->model()->index(r, 0));
        if (redPixels(image, QRect(0, cell.top(), image.width(), cell.height())) > 0)
            rows << r;
    }
    return rows;
}

// The detail window's callback picks a post-heaven period and triggers the annual command. The
// annual window then opens from inside it, and its own callback records what it lists.
TEST_F(HaLacChainTest, DetailCommandOpensTheWindowAndItsAnnualCommandTheYears)
{
    QString firstAge;
    int years = 0;
    ModalWatch<TfrmLuuNien> annual([&](TfrmLuuNien& W) {
        // The record count is the number of years in the chosen period.
        years = W.qryQueLuuNien->recordCount();
        // value(0) gives an empty string if the column has no rows, so the age check then fails.
        firstAge = column(W.dxgLuuNien, QStringLiteral(u"Tuổi")).value(0);
        W.accept();
    });
    bool shown = false;
    ModalWatch<TfrmHaLacChitiet> detail([&](TfrmHaLacChitiet& F) {
        shown = true;
        // The window is parented to the owner passed to ShowHaLacChitiet.
        EXPECT_EQ(F.parent(), owner.get());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "no hour-glass over the open window";
        EXPECT_EQ(F.lbNguyenDuongTT->text(), QStringLiteral(u"    Hào 2, Âm"));
        // Ký Tế's line 5 is yang: its period, ages 43 to 51, has nine years.
        F.pgHaLac->setCurrentIndex(1);
        focusRow(F.dxgDaivanHau, QStringLiteral(u"Hào"), QStringLiteral("5"));
        F.acTinhLuuNien->trigger();
        F.accept();
    });
    // Both callbacks run during this call, so all the values they record are set by the time it
    // returns.
    ShowHaLacChitiet(owner.get(), ComputeHaLacChart(Charts[0].birth));
    EXPECT_TRUE(shown);
    EXPECT_EQ(annual.seen, 1);
    EXPECT_EQ(years, 9);
    EXPECT_EQ(firstAge, QStringLiteral("43"));
    // No detail window is left among the owner's children once the call returns.
    EXPECT_TRUE(owner->findChildren<TfrmHaLacChitiet*>().isEmpty()) << "freed after use";
}

TEST_F(HaLacChainTest, PrintSendsThePageTextsWithTheConfirmedName)
{
    // Parented to the owner, as the print prompt and report are reached from this window.
    TfrmHaLacChitiet F(owner.get());
    FillHaLacChitiet(F, ComputeHaLacChart(Charts[1].birth));
    // The current page decides which hexagram's texts are printed; here it is the post-heaven
    // page.
    F.pgHaLac->setCurrentIndex(1);
    // The rows each grid is on before printing: the nguyên đường line after loading, and a line the
    // user picked on the page printed.
    focusRow(F.dxgDaivanHau, QStringLiteral(u"Hào"), QStringLiteral("3"));
    // For each grid, this collects its query's STT_HAO and NGUYEN_HAO fields and the view's
    // current row. Query position and view position are then compared together.
    const auto rowsShown = [&F] {
        QStringList shown;
        for (auto [query, grid] : {std::pair{F.qryDaivanTT, F.dxgDaivanTien}, std::pair{F.qryDaivanHau, F.dxgDaivanHau}})
            shown << query->asString(QStringLiteral("STT_HAO")) << query->asString(QStringLiteral("NGUYEN_HAO"))
                  << QString::number(grid->view()->currentIndex().row());
        return shown;
    };
    const QStringList before = rowsShown();
    // Index 3 is the post-heaven query's STT_HAO, which confirms that focusRow moved the query as
    // well as the view.
    ASSERT_EQ(before.at(3), QStringLiteral("3"));
    // The name the prompt opens with.
    CurrentPersonName = QStringLiteral(u"Nguyễn Văn An");
    QStringList printed;
    int lineRows = 0;
    // The handler takes the report in place of a preview. It records the master row's ten fields
    // in order and the number of detail rows.
    Report::setPreviewHandler([&](Report& report) {
        DatasetQuery* row = report.masterDataset()->query();
        for (const char* field : {"TIEN_HAU", "TEN_QUE", "HO_TEN", "NGUYEN_DUONG", "HOA_CONG", "TNK_QUE", "DNK_QUE",
                                  "QUE_HO", "CAN_CHI", "DUONG_LICH"})
            printed << row->asString(QLatin1String(field));
        lineRows = report.detailDataset()->query()->recordCount();
    });
    // The prompt must open on the preset name; the test replaces it and confirms.
    ModalWatch<TfrmNhapHoTen> prompt([](TfrmNhapHoTen& p) {
        EXPECT_EQ(p.edHoTen->text(), QStringLiteral(u"Nguyễn Văn An"));
        p.edHoTen->setText(QStringLiteral(u"Trần Thị Bình"));
        p.accept();
    });
    F.acInQue->trigger();
    // Cleared after each print so the lambdas, which capture this test's locals by reference, are
    // not kept past them.
    Report::setPreviewHandler({});
    // The post-heaven page's own texts, without their leading blanks; the nuclear name as shown.
    EXPECT_EQ(printed, words({u"Quẻ Hậu Thiên", u"HỎA LÔI PHỆ HẠP", u"Trần Thị Bình", u"Hào 1, Dương",
                              u"Có (KHẢM - Quẻ Hỗ)", u"Có (LY)", u"Không có", u"THỦY SƠN KIỂN",
                              u"giờ Kỷ Tỵ, ngày Kỷ Hợi, tháng Đinh Sửu, năm Kỷ Tỵ", u"10 giờ 0, ngày 03/02/1990"}));
    // One detail row for each of the six lines.
    EXPECT_EQ(lineRows, 6);
    // A confirmed name replaces the one held for later prints.
    EXPECT_EQ(CurrentPersonName, QStringLiteral(u"Trần Thị Bình"));
    EXPECT_EQ(rowsShown(), before) << "every grid is back on the row it was on";

    // Cancel prints nothing and keeps the name.
    bool previewed = false;
    // Only records whether any report reached preview.
    Report::setPreviewHandler([&](Report&) { previewed = true; });
    whenShown<TfrmNhapHoTen>([](TfrmNhapHoTen& p) {
        p.edHoTen->setText(QStringLiteral("X"));
        p.btnBoQua->click();
    });
    // This time the prompt is cancelled with btnBoQua after its text was changed to "X".
    F.acInQue->trigger();
    Report::setPreviewHandler({});
    EXPECT_FALSE(previewed);
    EXPECT_EQ(CurrentPersonName, QStringLiteral(u"Trần Thị Bình"));
    EXPECT_EQ(rowsShown(), before);
    // Cleared so that no other test starts with a name preset.
    CurrentPersonName.clear();
}

TEST_F(HaLacChainTest, OnlyTheNguyenDuongRowIsRed)
{
    TfrmHaLacChitiet F;
    FillHaLacChitiet(F, ComputeHaLacChart(Charts[0].birth));
    EXPECT_EQ(redRows(F.dxgDaivanTien), QList<int>{4}); // line 2
    EXPECT_EQ(redRows(F.dxgDaivanHau), QList<int>{1});  // line 5
}

// Each page's nuclear picture stands centred under its centred caption.
TEST_F(HaLacChainTest, NuclearPictureIsCentredUnderItsCaption)
{
    TfrmHaLacChitiet F;
    FillHaLacChitiet(F, ComputeHaLacChart(Charts[0].birth));
    F.show();
    // Each pair is a page of pgHaLac and the nuclear picture on it: tsConfig holds the pre-heaven
    // one, tsBackupRestore the post-heaven one.
    const std::pair<QWidget*, QWidget*> pages[] = {{F.tsConfig, F.edHinhQueHoTT}, {F.tsBackupRestore, F.edHinhQueHoHT}};
    for (const auto& [page, picture] : pages) {
        // A picture is laid out only while its page is current.
        F.pgHaLac->setCurrentWidget(page);
        QApplication::processEvents();
        // The picture's parent must be a LayoutItem, because its caption label is found through
        // it.
        const auto* item = qobject_cast<LayoutItem*>(picture->parentWidget());
        ASSERT_NE(item, nullptr);
        const QLabel* caption = item->captionLabel();
        EXPECT_TRUE(caption->alignment() & Qt::AlignHCenter) << qPrintable(caption->text());
        // Centres are compared in the window's coordinates. The 1-pixel tolerance allows for
        // rounding when a width is odd.
        EXPECT_NEAR(picture->mapTo(&F, picture->rect().center()).x(), caption->mapTo(&F, caption->rect().center()).x(), 1)
            << qPrintable(caption->text());
    }
}

// Built without a chart: the third page's texts do not depend on any birth.
TEST_F(HaLacChainTest, PatternsPageHoldsItsFixedText)
{
    TfrmHaLacChitiet F;
    EXPECT_EQ(F.pgHaLac->count(), 3);
    EXPECT_EQ(F.pgHaLac->tabText(0), QStringLiteral(u"Quẻ Tiên Thiên"));
    EXPECT_EQ(F.pgHaLac->tabText(1), QStringLiteral(u"Quẻ Hậu Thiên"));
    EXPECT_EQ(F.pgHaLac->tabText(2), QStringLiteral(u"Thể Cách Hà Lạc"));
    QTextDocument* text = F.TntRichEdit1->document();
    EXPECT_TRUE(F.TntRichEdit1->isReadOnly());
    // The block count is asserted first, so the indexed lookups below point into known text.
    ASSERT_EQ(text->blockCount(), 55);
    EXPECT_EQ(text->findBlockByNumber(1).text(), QStringLiteral(u"  10 THỂ CÁCH CĂN BẢN ĐỂ GIẢI "));
    EXPECT_EQ(text->findBlockByNumber(5).text(), QStringLiteral(u"\t1. Tên Quẻ Tốt (Quái Danh "));
    EXPECT_EQ(text->findBlockByNumber(34).text(), QStringLiteral(u"ngược lại\t     "));
    EXPECT_EQ(text->findBlockByNumber(51).text(), QStringLiteral(u"\t10. Chúng đều ghét (tất "));
    // The last block, number 54, is empty.
    EXPECT_EQ(text->findBlockByNumber(54).text(), QString());
    EXPECT_EQ(F.ElLabel1->text(), QStringLiteral(u"Chưa hỗ trợ trong phiên bản 2.0"));

    QList<ShellOpen::Request> opened;
    // The handler records each request and returns true, so nothing is opened during the test.
    ShellOpen::setHandler([&](const ShellOpen::Request& r) { opened << r; return true; });
    F.lbmailtoClick();
    F.lbvisittoClick();
    ShellOpen::setHandler({});
    ASSERT_EQ(opened.size(), 2);
    // The mail target is "mailto:" followed by the label text; the visit target is the label text
    // unchanged.
    EXPECT_EQ(opened[0].target, QStringLiteral("mailto:") + F.lbmailto->text());
    EXPECT_EQ(opened[1].target, F.lbvisitto->text());
}

// A major period chosen in the detail window, and its years worked by hand from the annual rules.
struct Period
{
    // An index into Charts.
    int chart;
    // 0 picks the pre-heaven grid, 1 the post-heaven grid.
    int page;
    // The line as the "Hào" column shows it, used to focus that row.
    const char* line;
    // The expected FHaoDuong: 1 for the periods of 9 years and 0 for the one of 6 years.
    int haoDuong;
    QStringList ages;
    QStringList names;
    // Read from NGUYENDUONG_QUE. The first entry also gives the red row of the line grid.
    QStringList lines; // each year's nguyên đường line
    // Like signs below, this is expected for the first year, the row the annual window opens on.
    QString lineCaption;
    QString signs[3];
};

// Tấn (Ly over Khôn) from line 4, yang, in a yang year: the first year keeps the hexagram, the
// second inverts line 1, then 4, 5, 6, 1, 2, 3, 4. From line 2, yin: 2, 3, 4, 5, 6, 1.
// Phệ Hạp (Ly over Chấn) from line 1, yang, in a yin year: 1, then 4, 1, 2, 3, 4, 5, 6, 1.
const Period Periods[] = {
    {0, 0, "4", 1, numbers({13, 14, 15, 16, 17, 18, 19, 20, 21}),
     words({u"HỎA ĐỊA TẤN", u"HỎA LÔI PHỆ HẠP", u"SƠN LÔI DI", u"PHONG LÔI ÍCH", u"THỦY LÔI TRUÂN", u"THỦY ĐỊA TỶ",
            u"THUẦN KHẢM", u"THỦY PHONG TỈNH", u"TRẠCH PHONG ĐẠI QUÁ"}),
     numbers({4, 1, 4, 5, 6, 1, 2, 3, 4}), QStringLiteral(u"Hào 4, Dương"),
     {QStringLiteral(u"Không có"), QStringLiteral(u"Không có"), QStringLiteral(u"Có (LY)")}},
    {0, 0, "2", 0, numbers({1, 2, 3, 4, 5, 6}),
     words({u"HỎA THỦY VỊ TẾ", u"HỎA PHONG ĐỈNH", u"SƠN PHONG CỔ", u"THUẦN TỐN", u"THỦY PHONG TỈNH", u"THỦY THIÊN NHU"}),
     numbers({2, 3, 4, 5, 6, 1}), QStringLiteral(u"Hào 2, Dương"),
     {QStringLiteral(u"Có (KHẢM)"), QStringLiteral(u"Không có"), QStringLiteral(u"Có (LY)")}},
    {1, 1, "1", 1, numbers({43, 44, 45, 46, 47, 48, 49, 50, 51}),
     words({u"HỎA ĐỊA TẤN", u"SƠN ĐỊA BÁC", u"SƠN LÔI DI", u"SƠN TRẠCH TỔN", u"SƠN THIÊN ĐẠI SÚC", u"HỎA THIÊN ĐẠI HỮU",
            u"THUẦN CÀN", u"TRẠCH THIÊN QUẢI", u"TRẠCH PHONG ĐẠI QUÁ"}),
     numbers({1, 4, 1, 2, 3, 4, 5, 6, 1}), QStringLiteral(u"Hào 1, Âm"),
     {QStringLiteral(u"Không có"), QStringLiteral(u"Có (LY)"), QStringLiteral(u"Không có")}},
};

TEST_F(HaLacChainTest, AnnualWindowListsTheYearsOfTheChosenPeriod)
{
    for (const Period& p : Periods) {
        SCOPED_TRACE(p.names.first().toStdString() + " line " + p.line);
        // The chart is computed before the other one, so that the window is filled from the older
        // result.
        const THaLacChart chart = ComputeHaLacChart(Charts[p.chart].birth);
        // A chart computed since, of a year of the other yang, leaves this chart's years as they are.
        ComputeHaLacChart(Charts[1 - p.chart].birth);
        TfrmHaLacChitiet F;
        FillHaLacChitiet(F, chart);
        F.pgHaLac->setCurrentIndex(p.page);
        focusRow(p.page == 0 ? F.dxgDaivanTien : F.dxgDaivanHau, QStringLiteral(u"Hào"), QLatin1String(p.line));
        // The annual window is parented to the detail window. PrepareLuuNien fills it from the
        // period row that is current.
        TfrmLuuNien W(&F);
        ASSERT_TRUE(F.PrepareLuuNien(W));
        EXPECT_EQ(W.windowTitle(), QStringLiteral(u"Thông tin chi tiết Quẻ Lưu Niên"));
        EXPECT_EQ(W.FHaoDuong, p.haoDuong);
        EXPECT_EQ(column(W.dxgLuuNien, QStringLiteral(u"Tuổi")), p.ages);
        EXPECT_EQ(column(W.dxgLuuNien, QStringLiteral(u"Quẻ Lưu niên")), p.names);
        QStringList lines;
        // Read by record number, so every year is checked, not only the current one.
        for (int r = 0; r < W.qryQueLuuNien->recordCount(); ++r)
            lines << W.qryQueLuuNien->valueAt(r, QStringLiteral("NGUYENDUONG_QUE")).toString();
        EXPECT_EQ(lines, p.lines);
        EXPECT_EQ(W.lbNguyenDuongLuuNien->text(), p.lineCaption);
        EXPECT_EQ(W.lbHoaCongLN->text(), p.signs[0]);
        EXPECT_EQ(W.lbTNKLN->text(), p.signs[1]);
        EXPECT_EQ(W.lbDNKLN->text(), p.signs[2]);
        EXPECT_EQ(column(W.dxgHaoChu, QStringLiteral(u"Hào")), numbers({6, 5, 4, 3, 2, 1}));
        EXPECT_EQ(redRows(W.dxgHaoChu), QList<int>{6 - p.lines.first().toInt()});
    }
}

TEST_F(HaLacChainTest, ChangingTheYearBringsItsLineAndSigns)
{
    TfrmHaLacChitiet F;
    FillHaLacChitiet(F, ComputeHaLacChart(Charts[0].birth));
    focusRow(F.dxgDaivanTien, QStringLiteral(u"Hào"), QStringLiteral("4"));
    TfrmLuuNien W(&F);
    ASSERT_TRUE(F.PrepareLuuNien(W));
    // Age 14: Phệ Hạp (Ly over Chấn), its line 1 yang; Chấn is the stem Canh's trigram.
    focusRow(W.dxgLuuNien, QStringLiteral(u"Tuổi"), QStringLiteral("14"));
    EXPECT_EQ(W.dxDBEdit2->text(), QStringLiteral(u"HỎA LÔI PHỆ HẠP"));
    EXPECT_EQ(W.lbNguyenDuongLuuNien->text(), QStringLiteral(u"Hào 1, Dương"));
    EXPECT_EQ(W.lbHoaCongLN->text(), QStringLiteral(u"Không có"));
    EXPECT_EQ(W.lbTNKLN->text(), QStringLiteral(u"Có (CHẤN)"));
    EXPECT_EQ(W.lbDNKLN->text(), QStringLiteral(u"Có (LY)"));
    EXPECT_EQ(W.qryHaoLuuNien->asInteger(QStringLiteral("STT_HAO")), 1);
    EXPECT_EQ(redRows(W.dxgHaoChu), QList<int>{5});
}

TEST_F(HaLacChainTest, MonthlyWindowStepsUpFromAYangLineAndDownFromAYinLine)
{
    TfrmHaLacChitiet F;
    FillHaLacChitiet(F, ComputeHaLacChart(Charts[0].birth));
    focusRow(F.dxgDaivanTien, QStringLiteral(u"Hào"), QStringLiteral("2"));
    TfrmLuuNien W(&F);
    ASSERT_TRUE(F.PrepareLuuNien(W));
    // Age 1: Vị Tế (Ly over Khảm, 010101).
    const struct
    {
        // The line picked in the annual window's hao grid, from which the months start.
        const char* line;
        QStringList names;
        // In the first case the lines climb from 2 and wrap to 1. In the second they go from 1 to
        // 6 and then down to 2. Each list, and each case's names, is the other case's reversed.
        QStringList lines;
        QString lineCaption;
    } cases[] = {
        {"2",
         words({u"HỎA ĐỊA TẤN", u"HỎA PHONG ĐỈNH", u"SƠN THỦY MÔNG", u"THIÊN THỦY TỤNG", u"LÔI THỦY GIẢI", u"HỎA TRẠCH KHUÊ"}),
         numbers({2, 3, 4, 5, 6, 1}), QStringLiteral(u"Hào 2, Âm")},
        {"1",
         words({u"HỎA TRẠCH KHUÊ", u"LÔI THỦY GIẢI", u"THIÊN THỦY TỤNG", u"SƠN THỦY MÔNG", u"HỎA PHONG ĐỈNH", u"HỎA ĐỊA TẤN"}),
         numbers({1, 6, 5, 4, 3, 2}), QStringLiteral(u"Hào 1, Dương")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The monthly window starts from whichever line is current in the annual window's hao
        // grid.
        focusRow(W.dxgHaoChu, QStringLiteral(u"Hào"), QLatin1String(c.line));
        // The monthly window is parented to the annual window and destroyed at the end of each
        // case.
        TfrmNguyetVan M(&W);
        ASSERT_TRUE(W.PrepareNguyetVan(M));
        // The title carries the age of the annual row, here 1.
        EXPECT_EQ(M.windowTitle(), QStringLiteral(u"Thông tin chi tiết Quẻ Nguyệt Vận (Vận tháng) - Năm: 1 tuổi"));
        EXPECT_EQ(column(M.dxgNguyetVan, QStringLiteral(u"Tháng")),
                  words({u"Tháng 1", u"Tháng 2", u"Tháng 3", u"Tháng 4", u"Tháng 5", u"Tháng 6"}));
        EXPECT_EQ(column(M.dxgNguyetVan, QStringLiteral(u"Quẻ Nguyệt Vận")), c.names);
        QStringList lines, ages;
        for (int r = 0; r < M.qryQueNguyetVan->recordCount(); ++r) {
            lines << M.qryQueNguyetVan->valueAt(r, QStringLiteral("NGUYENDUONG_QUE")).toString();
            ages << M.qryQueNguyetVan->valueAt(r, QStringLiteral("TUOI_QUE")).toString();
        }
        EXPECT_EQ(lines, c.lines);
        // All six months belong to the same year, age 1.
        EXPECT_EQ(ages, numbers({1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(M.lbNguyenDuongLuuNien->text(), c.lineCaption);
        EXPECT_EQ(M.lbDNKLN->text(), QStringLiteral(u"Có (LY)"));
        // The red row comes from the first month's line: 6 − 2 = 4 and 6 − 1 = 5.
        EXPECT_EQ(redRows(M.dxgHaoChu), QList<int>{6 - c.lines.first().toInt()});
    }
}

// The "Đại vận (Tuổi)" column and the age the annual command starts from come from two places
// (the stored procedures and the engine's tables); for every line of every hexagram they agree.
TEST_F(HaLacChainTest, MajorPeriodAgesAgreeWithTheAnnualStartAge)
{
    // Every hexagram in the book, taken in order of its number.
    QSqlQuery hexagrams = dm->ConnectionDB->execute(
        QStringLiteral("select stt_que, thuong_quai_que, ha_quai_que, ten_que from que order by stt_que"));
    TfrmHaLacChitiet F;
    F.FNgaySinh = 1;
    F.FThangSinh = 1;
    int checked = 0;
    while (hexagrams.next()) {
        for (int line = 1; line <= 6; ++line) {
            // Pre-heaven fields are set directly instead of through ComputeHaLacChart, so each of
            // the six lines of each hexagram is tried.
            F.FSttQueTT = std::uint8_t(hexagrams.value(0).toInt());
            F.FThuongQuaiTT = std::uint8_t(hexagrams.value(1).toInt());
            F.FHaQuaiTT = std::uint8_t(hexagrams.value(2).toInt());
            F.FTenQueTT = hexagrams.value(3).toString();
            F.FNguyenDuongTT = std::uint8_t(line);
            F.LoadTienThienPage();
            // The post-heaven hexagram is derived from the pre-heaven one, then given its number
            // and name, before its page loads.
            PostHeavenHexagram(F.FThuongQuaiTT, F.FHaQuaiTT, F.FNguyenDuongTT, F.FThuongQuaiHT, F.FHaQuaiHT,
                               F.FNguyenDuongHT);
            HexagramOfTrigrams(F.FThuongQuaiHT, F.FHaQuaiHT, F.FSttQueHT, F.FTenQueHT);
            F.LoadHauThienPage();
            for (int page = 0; page < 2; ++page) {
                // The period is read with this page current and its query on each row in turn.
                F.pgHaLac->setCurrentIndex(page);
                DatasetQuery* rows = page == 0 ? F.qryDaivanTT : F.qryDaivanHau;
                for (rows->first(); !rows->eof(); rows->next()) {
                    TfrmHaLacChitiet::TMajorPeriod period;
                    ASSERT_TRUE(F.CurrentMajorPeriod(period));
                    // Yang periods last 9 years and yin periods 6. A yang start of 43 must show
                    // "43 - 51", a yin start of 1 "1 - 6".
                    const int span = period.Yang ? 9 : 6;
                    EXPECT_EQ(rows->asString(QStringLiteral("DAI_VAN_HAO")),
                              QStringLiteral("%1 - %2").arg(period.StartAge).arg(period.StartAge + span - 1))
                        << "hexagram " << int(F.FSttQueTT) << " line " << line << " page " << page;
                    ++checked;
                }
            }
        }
    }
    // 64 hexagrams × 6 lines × 2 pages × 6 rows = 4608, which holds only if the que table has 64
    // rows and each grid 6.
    EXPECT_EQ(checked, 64 * 6 * 2 * 6);
}

TEST_F(HaLacChainTest, NoQueryStaysOpenWhenAWindowCloses)
{
    TfrmHaLacChitiet F;
    FillHaLacChitiet(F, ComputeHaLacChart(Charts[0].birth));
    focusRow(F.dxgDaivanTien, QStringLiteral(u"Hào"), QStringLiteral("4"));
    // Held by unique_ptr so the test controls when each window goes.
    auto W = std::make_unique<TfrmLuuNien>(&F);
    ASSERT_TRUE(F.PrepareLuuNien(*W));
    auto M = std::make_unique<TfrmNguyetVan>(W.get());
    ASSERT_TRUE(W->PrepareNguyetVan(*M));
    // The search is recursive, so it reaches the annual and monthly windows' queries through the
    // parent chain.
    const QList<DatasetQuery*> queries = F.findChildren<DatasetQuery*>();
    // Six queries of the detail window, four of the annual window and two of the monthly window.
    EXPECT_EQ(queries.size(), 6 + 4 + 2);
    int open = 0;
    for (DatasetQuery* q : queries)
        open += q->isActive();
    EXPECT_EQ(open, 6 + 2 + 2) << "all but the annual window's two statement templates";

    // Closing in order: the monthly window by reject, the annual window by accept, then the detail
    // window. Both accept and reject must close the queries.
    M->reject();
    EXPECT_FALSE(M->qryQueNguyetVan->isActive());
    EXPECT_FALSE(M->qryHaoNguyetVan->isActive());
    W->accept();
    EXPECT_FALSE(W->qryQueLuuNien->isActive());
    EXPECT_FALSE(W->qryHaoLuuNien->isActive());
    F.reject();
    // Direct children only: these are the detail window's own six.
    for (DatasetQuery* q : F.findChildren<DatasetQuery*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(q->isActive()) << qPrintable(q->objectName());
}

TEST_F(HaLacChainTest, LoadingThatFailsHalfWayLeavesNoQueryOpen)
{
    // The post-heaven hexagram of the first chart, Ký Tế, is missing from a damaged book.
    dm->ConnectionDB->execute(QStringLiteral("delete from hao where stt_que = 63"));
    dm->ConnectionDB->execute(QStringLiteral("delete from que where stt_que = 63"));
    auto F = std::make_unique<TfrmHaLacChitiet>();
    try {
        // The pre-heaven hexagram loads first, and the post-heaven one throws.
        FillHaLacChitiet(*F, ComputeHaLacChart(Charts[0].birth));
        FAIL() << "a missing hexagram must stop the loading";
    } catch (const ReadingDataMissing& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral(u"Cơ sở dữ liệu không có quẻ THỦY HỎA KÝ TẾ (quẻ số 63)."));
    }
    EXPECT_TRUE(F->qryTienThien->isActive()) << "the pre-heaven page had loaded";
    int closed = 0;
    // Only queries open at this point are watched, and each close is counted.
    for (DatasetQuery* q : F->findChildren<DatasetQuery*>())
        if (q->isActive())
            QObject::connect(q, &DatasetQuery::activeChanged, [&closed](bool active) { closed += !active; });
    // `closed` outlives F, so the counting lambdas can still run while F is destroyed. Four
    // queries close during the destruction.
    F.reset(); // freed unshown, as the opener does after a failure
    EXPECT_EQ(closed, 4);

    TfrmLuuNien W;
    // 2 is neither of the values 0 and 1 that the periods above give.
    W.FHaoDuong = 2;
    try {
        W.LoadLuuNien();
        FAIL() << "a period line other than yin or yang is refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral(u"Không xem được lưu niên: hào của đại vận phải là hào Âm hoặc hào Dương."));
    }
    // The refusal leaves both annual queries closed.
    EXPECT_FALSE(W.qryQueLuuNien->isActive());
    EXPECT_FALSE(W.qryHaoLuuNien->isActive());
}

TEST_F(HaLacChainTest, AnnualCommandOnAnEmptyGridDoesNothing)
{
    // A window never filled has no current period row.
    TfrmHaLacChitiet F;
    TfrmHaLacChitiet::TMajorPeriod period;
    EXPECT_FALSE(F.CurrentMajorPeriod(period));
    TfrmLuuNien W(&F);
    // PrepareLuuNien returns false, and the annual query stays closed.
    EXPECT_FALSE(F.PrepareLuuNien(W));
    EXPECT_FALSE(W.qryQueLuuNien->isActive());
    ModalWatch<TfrmLuuNien> annual([](TfrmLuuNien& w) { w.reject(); });
    // The command is run directly. processEvents lets any window it queued appear before the count
    // is checked.
    F.acTinhLuuNienExecute();
    QApplication::processEvents();
    EXPECT_EQ(annual.seen, 0);
}

} // namespace
