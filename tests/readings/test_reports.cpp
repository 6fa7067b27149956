// The three printed readings on rows of the real stored procedures, written to PDF and read back
// as text, and the name prompt of the Hà Lạc print command.
#include "ReadingFixture.h"

#include "ChitietHaLac.h"
#include "GlobalUnit.h"
#include "HaLacReport.h"
#include "LuuNien.h"
#include "LuuNienReport.h"
#include "NguyetVan.h"
#include "NguyetVanReport.h"
#include "NhapHoTen.h"

#include "DatasetQuery.h"
#include "DatasetSource.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The pages of `report` as poppler reads them from its PDF file, one string a page, each line's
// runs of blanks made one.
QStringList printedPages(Report& report, bool prepare = true)
{
    // Callers pass false when the report arrives already prepared, as in the preview handler
    // below.
    if (prepare)
        report.prepare();
    // The temporary directory and its PDF are removed when this function returns, after pdftotext
    // has read the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    // An empty list on a failed export makes the callers' page-count and non-empty checks fail.
    if (!report.exportPdf(path))
        return {};
    QProcess p;
    // -layout keeps text in its printed positions, so each band line stays one line; the final "-"
    // sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                          QStringLiteral("-")});
    // Waits up to 60 seconds for pdftotext to finish.
    p.waitForFinished(60000);
    // pdftotext ends each page with a form feed; SkipEmptyParts drops the empty piece after the
    // last one.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    for (QString& page : pages) {
        QStringList lines = page.split(u'\n');
        for (QString& line : lines)
            line = line.simplified();
        lines.removeAll(QString());
        page = lines.join(u'\n');
    }
    // Pages that had only blank lines are dropped, so the list's size can be compared with the
    // report's page count.
    pages.removeAll(QString());
    return pages;
}

// Collects every line containing word, in page order, so callers can check both the count and the
// sequence.
QStringList linesWith(const QStringList& pages, const QString& word)
{
    QStringList found;
    for (const QString& page : pages)
        for (const QString& line : page.split(u'\n'))
            if (line.contains(word))
                found << line;
    return found;
}

class ReportsTest : public ReadingTest
{
protected:
    // The query is parented to the fixture's owner, so it is freed along with it; the caller sets
    // parameters and opens it.
    DatasetQuery* query(const QStringList& sql)
    {
        auto* q = new DatasetQuery(dm->ConnectionDB, owner.get());
        q->setSql(sql);
        return q;
    }

    DatasetSource* sourceOf(DatasetQuery* q) { return new DatasetSource(q, owner.get()); }

    // Every band printed once, no master band over two pages, pages numbered 1, 2, ... at their
    // foot, and no page ending with a heading (its text is on the next).
    static void expectWholeBands(const Report& report, const QStringList& pages, int masters, int details)
    {
        // Matches a line that is nothing but a band heading, such as Lời hào: or a line name like
        // Sơ Cửu, or that starts with Đại vận:.
        static const QRegularExpression heading(QStringLiteral(
            u"^(HÀO TỪ|Lời quẻ:|Dịch:|Giảng:|Lời hào:|Hà Lạc giải đoán:|Đại vận:.*|(Sơ|Thượng) (Cửu|Lục)|(Cửu|Lục) (Nhị|Tam|Tứ|Ngũ))$"));
        // The PDF must have exactly the number of pages the report says it laid out.
        ASSERT_EQ(pages.size(), report.pageCount());
        int m = 0, d = 0;
        for (const Report::Placement& p : report.placements()) {
            (p.band == Report::Band::Master ? m : d) += 1;
            if (p.band == Report::Band::Master) {
                // A master band must start and end on the same page.
                EXPECT_EQ(p.firstPage, p.lastPage) << "master row " << p.masterRow;
            }
        }
        EXPECT_EQ(m, masters);
        EXPECT_EQ(d, details);
        for (int i = 0; i < pages.size(); ++i) {
            // Every page carries its own number in the footer, counting from 1.
            EXPECT_TRUE(pages[i].contains(QStringLiteral("Trang: %1").arg(i + 1))) << "page " << i + 1;
            QStringList body = pages[i].split(u'\n');
            // Footer lines are removed, so the check below looks at the page's last line of body
            // text.
            body.removeIf([](const QString& line) { return line.contains(QStringLiteral("Trang: ")); });
            // A heading as a page's last body line would mean its text was pushed onto the next
            // page.
            EXPECT_FALSE(!body.isEmpty() && heading.match(body.back()).hasMatch())
                << "page " << i + 1 << " ends with " << qPrintable(body.back());
        }
    }
};

struct ChartCase
{
    bool preHeaven; // else the post-heaven chart
    // The trigram numbers passed as THUONG_QUAI and HA_QUAI.
    int upper, lower;
    int periodsHexagram, periodsLine, preHeavenEnd; // the inputs of the periods' statement
    const char* name;
    const char* signs[3]; // Hóa công, Thiên nguyên khí, Địa nguyên khí as sent
    const char* title;
    const char* hexagram;
    const char* ages[6]; // line 6 first
};

class HaLacReportTest : public ReportsTest, public ::testing::WithParamInterface<ChartCase>
{
};

// Opens the chart through the window's own SQL with every print parameter filled, and the periods
// through the window's periods SQL, then prints both. The result must have one chart band, six
// period bands and the texts sent in.
TEST_P(HaLacReportTest, PrintsTheChartAndTheSixPeriods)
{
    const ChartCase& c = GetParam();
    const TfrmHaLacChitiet window;
    // Only the SQL text is taken from the window, which is never shown; the query itself belongs
    // to the fixture.
    DatasetQuery* hexagram = query((c.preHeaven ? window.qryTienThien : window.qryHauThien)->sql());
    const QString name = QString::fromUtf8(c.name);
    const QList<std::pair<const char*, QString>> params{
        {"THUONG_QUAI", QString::number(c.upper)},
        {"HA_QUAI", QString::number(c.lower)},
        {"IN_HOTEN", name},
        {"IN_ND", QStringLiteral(u"Hào 1, Dương")},
        {"IN_HOACONG", QString::fromUtf8(c.signs[0])},
        {"IN_TNK", QString::fromUtf8(c.signs[1])},
        {"IN_DNK", QString::fromUtf8(c.signs[2])},
        {"IN_TIETKHI", QStringLiteral(u"Lập Xuân")},
        {"IN_BIEUTUONG", QStringLiteral(u"Hải Trung Kim")},
        {"IN_HOPMUASINH", QStringLiteral(u"Hợp")},
        {"IN_QUEHO", QStringLiteral(u"    THUẦN CÀN")},
        {"IN_SOAM", QStringLiteral("30")},
        {"IN_SODUONG", QStringLiteral("25")},
        {"IN_AMDUONG", QStringLiteral(u"Âm Nam")},
        {"IN_CANCHI", QStringLiteral(u"giờ Giáp Tý, ngày Ất Sửu, tháng Bính Dần, năm Đinh Mão")},
        {"IN_DUONGLICH", QStringLiteral(u"7 giờ 5, ngày 04/02/1987")},
    };
    for (const auto& [param, value] : params)
        hexagram->setParam(QLatin1String(param), value);
    hexagram->open();
    DatasetQuery* lines = query((c.preHeaven ? window.qryDaivanTT : window.qryDaivanHau)->sql());
    lines->setParam(QStringLiteral("IN_QUE"), c.periodsHexagram);
    lines->setParam(QStringLiteral("IN_ND"), c.periodsLine);
    // Only the post-heaven periods take the age at which the pre-heaven chart ends; with 54, the
    // first period starts at 55.
    if (!c.preHeaven)
        lines->setParam(QStringLiteral("KET_TUOI_TIEN"), c.preHeavenEnd);
    lines->open();

    Report* report = CreateHaLacReport(owner.get());
    // The report's detail dataset is created under the owner with this object name.
    EXPECT_EQ(owner->findChild<ReportDataset*>(QStringLiteral("frxDBDatasetDaivan")), report->detailDataset());
    report->masterDataset()->setSource(sourceOf(hexagram));
    report->detailDataset()->setSource(sourceOf(lines));
    const QStringList pages = printedPages(*report);
    expectWholeBands(*report, pages, 1, 6);
    ASSERT_FALSE(pages.isEmpty());

    // Title strip, person and chart texts on the first page.
    const QString first = pages[0];
    EXPECT_TRUE(first.contains(QString::fromUtf8(c.title) + QStringLiteral(" QUAVEL Orven v2.0"))) << qPrintable(first);
    const QStringList person = linesWith(pages, QStringLiteral(u"Chủ thể:"));
    ASSERT_EQ(person.size(), 1);
    // Trimmed because an empty name leaves just "Chủ thể:", after the line's trailing blank was
    // removed by simplification.
    EXPECT_EQ(person[0], (QStringLiteral(u"Chủ thể: ") + name).trimmed());
    EXPECT_TRUE(first.contains(QStringLiteral(u"Ngày giờ sinh: 7 giờ 5, ngày 04/02/1987 (Dương lịch)")));
    EXPECT_TRUE(first.contains(QStringLiteral(u"Nhằm ngày: giờ Giáp Tý, ngày Ất Sửu, tháng Bính Dần, năm Đinh Mão")));
    EXPECT_TRUE(first.contains(QStringLiteral(u"Tổng số Âm: 30 Tổng số Dương: 25 Âm Dương tính: Âm Nam")));
    EXPECT_TRUE(first.contains(QStringLiteral(u"Được Quẻ: ") + QString::fromUtf8(c.hexagram)));
    EXPECT_TRUE(first.contains(QStringLiteral(u"Nguyên Đường: Hào 1, Dương")));
    EXPECT_TRUE(first.contains(QStringLiteral(u"Hóa Công: ") + QString::fromUtf8(c.signs[0])));
    EXPECT_TRUE(first.contains(QStringLiteral(u"Thiên Nguyên Khí: ") + QString::fromUtf8(c.signs[1])));
    EXPECT_TRUE(first.contains(QStringLiteral(u"Địa Nguyên Khí: ") + QString::fromUtf8(c.signs[2])));
    EXPECT_TRUE(first.contains(QStringLiteral(u"Quẻ Hỗ Thiên: THUẦN CÀN")));
    for (const char* heading : {"Lời quẻ:", "Dịch:", "Giảng:"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(heading)));

    // The six periods, line 6 first.
    const QStringList periods = linesWith(pages, QStringLiteral(u"Đại vận:"));
    ASSERT_EQ(periods.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(periods[i], QStringLiteral(u"Đại vận: Từ %1 Tuổi").arg(QString::fromUtf8(c.ages[i])));
    // One interpretation heading per period.
    EXPECT_EQ(linesWith(pages, QStringLiteral(u"Hà Lạc giải đoán:")).size(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, HaLacReportTest,
    ::testing::Values(
        // Càn over Càn, all lines yang: nine years each from age 1, starting at line 1.
        ChartCase{true, 6, 6, 1, 1, 0, "Nguyễn Thị Ấu",
                  {"Có (Càn)", "Có (Càn - Quẻ Hỗ)", "Không có"}, "Quẻ Tiên Thiên", "THUẦN CÀN",
                  {"46 - 54", "37 - 45", "28 - 36", "19 - 27", "10 - 18", "1 - 9"}},
        // Khôn over Khôn after a pre-heaven chart ending at 54: six years each from line 3 on.
        ChartCase{false, 2, 2, 2, 3, 54, "",
                  {"Không có", "Không có", "Không có"}, "Quẻ Hậu Thiên", "THUẦN KHÔN",
                  {"73 - 78", "67 - 72", "61 - 66", "55 - 60", "85 - 90", "79 - 84"}}));

// Groups of (upper, lower, line, age or month), one row each.
const int Groups[9][4] = {{6, 6, 1, 28}, {2, 2, 2, 29}, {1, 3, 3, 30}, {8, 1, 4, 31}, {1, 6, 5, 32},
                          {6, 6, 6, 33}, {2, 2, 1, 34}, {1, 3, 2, 35}, {8, 1, 3, 36}};
// The hexagram name each row of Groups must print, in the same order.
const char* const GroupNames[9] = {"THUẦN CÀN",    "THUẦN KHÔN",    "THỦY LÔI TRUÂN", "SƠN THỦY MÔNG", "THỦY THIÊN NHU",
                                   "THUẦN CÀN",    "THUẦN KHÔN",    "THỦY LÔI TRUÂN", "SƠN THỦY MÔNG"};

// Nine years are sent as parameters, and each year's six lines are read through a master link on
// STT_QUE. That gives 9 master bands and 54 detail bands, each year with its age, its line and its
// name in order.
TEST_F(ReportsTest, AnnualReportPrintsEveryYearWithItsLines)
{
    const TfrmLuuNien annual;
    DatasetQuery* years = query(annual.qrySQLTmp9->sql());
    const char* names[] = {"THUONG", "HA", "ND", "TUOI"};
    for (int n = 0; n < 9; ++n)
        for (int k = 0; k < 4; ++k)
            years->setParam(QStringLiteral("%1_%2").arg(QLatin1String(names[k])).arg(n + 1), Groups[n][k]);
    DatasetSource* yearSource = sourceOf(years);
    DatasetQuery* lines = query({QStringLiteral("select * from hao"), QStringLiteral("where hao.stt_que = :STT_QUE")});
    // The lines query follows the current year row through its STT_QUE.
    lines->setMasterSource(yearSource, {QStringLiteral("STT_QUE")});
    years->open();
    lines->open();

    Report* report = CreateLuuNienReport(owner.get());
    report->masterDataset()->setSource(yearSource);
    report->detailDataset()->setSource(sourceOf(lines));
    const QStringList pages = printedPages(*report);
    expectWholeBands(*report, pages, 9, 54);

    const QStringList titles = linesWith(pages, QStringLiteral(u"QUẺ LƯU NIÊN"));
    const QStringList found = linesWith(pages, QStringLiteral(u"NGUYÊN ĐƯỜNG:"));
    ASSERT_EQ(titles.size(), 9);
    ASSERT_EQ(found.size(), 9);
    for (int n = 0; n < 9; ++n) {
        // The first title reads age 28, the last 36.
        EXPECT_EQ(titles[n], QStringLiteral(u"QUẺ LƯU NIÊN Năm: %1 Tuổi").arg(Groups[n][3]));
        EXPECT_EQ(found[n], QStringLiteral(u"NGUYÊN ĐƯỜNG: Hào %1").arg(Groups[n][2]));
    }
    // Each year's name stands under its title box.
    int at = 0;
    const QString all = pages.join(u'\n');
    for (const char* name : GroupNames) {
        // Each search starts at the previous hit, so the names must appear in order, each on a
        // line of its own.
        at = all.indexOf(u'\n' + QString::fromUtf8(name) + u'\n', at);
        EXPECT_GE(at, 0) << name;
    }
    EXPECT_EQ(linesWith(pages, QStringLiteral(u"Hà Lạc giải đoán:")).size(), 54);
    // Every page carries the version strip once.
    EXPECT_EQ(linesWith(pages, QStringLiteral("QUAVEL Orven v2.0")).size(), pages.size());
    // Printing walks all nine years, yet the query's current row is back at the first one.
    EXPECT_EQ(years->currentRow(), 0); // the window's year is where it was
}

// Like the annual report, but with six months numbered 1 to 6 and the age taken from a calculated
// TUOI_QUE that is 35 on every row. Each title must show both, and no annual title may appear.
TEST_F(ReportsTest, MonthlyReportShowsMonthAndAgeInTheTitleBox)
{
    const TfrmNguyetVan monthly;
    DatasetQuery* months = query(monthly.qryQueNguyetVan->sql());
    const char* names[] = {"THUONG", "HA", "ND", "THANG"};
    for (int n = 0; n < 6; ++n)
        for (int k = 0; k < 4; ++k)
            months->setParam(QStringLiteral("%1_%2").arg(QLatin1String(names[k])).arg(n + 1),
                             k == 3 ? n + 1 : Groups[n][k]);
    months->addCalculatedField(QStringLiteral("TUOI_QUE"), QMetaType(QMetaType::Int));
    // Runs for each row as it is read and sets its TUOI_QUE to 35.
    months->setCalcFieldsHandler([months] { months->setValue(QStringLiteral("TUOI_QUE"), 35); });
    DatasetSource* monthSource = sourceOf(months);
    DatasetQuery* lines = query({QStringLiteral("select * from hao"), QStringLiteral("where hao.stt_que = :STT_QUE")});
    lines->setMasterSource(monthSource, {QStringLiteral("STT_QUE")});
    months->open();
    lines->open();

    Report* report = CreateNguyetVanReport(owner.get());
    report->masterDataset()->setSource(monthSource);
    report->detailDataset()->setSource(sourceOf(lines));
    const QStringList pages = printedPages(*report);
    expectWholeBands(*report, pages, 6, 36);
    const QStringList titles = linesWith(pages, QStringLiteral(u"QUẺ NGUYỆT VẬN"));
    ASSERT_EQ(titles.size(), 6);
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(titles[n], QStringLiteral(u"QUẺ NGUYỆT VẬN Tháng: Tháng %1 Năm: 35").arg(n + 1));
    EXPECT_TRUE(linesWith(pages, QStringLiteral(u"QUẺ LƯU NIÊN")).isEmpty());
}

// The chart's band is printed whole on the first page whatever the length of the name, up to the
// 127 characters the prompt lets through: HỎA ĐỊA TẤN, 21:30 9/2/1960, a man, whose band is about
// a page long already.
TEST_F(ReportsTest, ChartBandStaysWholeForEveryNameLength)
{
    DatasetQuery* lines = query({QStringLiteral("select * from daivan_tienthien(35, 1) dv order by dv.stt_hao desc")});
    lines->open();
    // One one-byte letter and the letter the prompt test counts as three bytes, so both character
    // and byte lengths are exercised.
    for (const QChar letter : {QChar(u'W'), QChar(0x1EA4)}) {
        // From no name up to the 127 characters the prompt allows.
        for (const int length : {0, 1, 40, 80, 100, 127}) {
            DatasetQuery* chart = query({QStringLiteral(
                u"select * from que_tienthien(9, 2, :IN_HOTEN, 'Hào 1, Dương', 'Không có', 'Không có', 'Có (Ly)', "
                u"'Lập Xuân', 'Bích Thượng Thổ', 'Hợp', '    THỦY SƠN KIỂN', 30, 25, 'Dương Nam', "
                u"'giờ Bính Tuất, ngày Giáp Ngọ, tháng Mậu Dần, năm Canh Tý', '21 giờ 30, ngày 09/02/1960')")});
            chart->setParam(QStringLiteral("IN_HOTEN"), QString(length, letter));
            chart->open();
            // A fresh report for each name, so no layout is reused between lengths.
            Report* report = CreateHaLacReport(owner.get());
            report->masterDataset()->setSource(sourceOf(chart));
            report->detailDataset()->setSource(sourceOf(lines));
            const QStringList pages = printedPages(*report);
            SCOPED_TRACE(QStringLiteral("%1 × %2").arg(length).arg(letter).toStdString());
            expectWholeBands(*report, pages, 1, 6);
            ASSERT_FALSE(pages.isEmpty());
            // The band's last words close the first page; the periods begin on the second.
            const QStringList words = chart->asString(QStringLiteral("NOIDUNG_QUE")).simplified().split(u' ');
            // The last three words of the stored chart text must be on page 1, so the band ended
            // there.
            EXPECT_TRUE(pages[0].simplified().contains(words.mid(words.size() - 3).join(u' '))) << qPrintable(pages[0]);
            // No period heading may start on the first page.
            EXPECT_FALSE(pages[0].contains(QStringLiteral(u"Đại vận:")));
        }
    }
}

// ---- The name prompt ----

// The detail window's print command on its post-heaven page, from the prompt to the printout.
// 10:05 on 4 Feb 1990, a man: post-heaven Thủy Hỏa Ký Tế (101010), nguyên đường line 5, its
// periods from 43: line 5 (43-51), 6 (52-57), 1 (58-66), 2 (67-72), 3 (73-81), 4 (82-87).
TEST_F(ReportsTest, PrintCommandPrintsThePageItIsOnUnderTheConfirmedName)
{
    TfrmHaLacChitiet F(owner.get());
    FillHaLacChitiet(F, ComputeHaLacChart({10, 5, 4, 2, 1990, 1}));
    // Page 1 is the post-heaven page, which the print command must pick.
    F.pgHaLac->setCurrentIndex(1);

    // The prompt opens showing this name and is confirmed unchanged, so it is the name printed.
    CurrentPersonName = QStringLiteral(u"Lê Văn Ấn");
    QStringList pages;
    // The report reaches the preview handler already prepared, so it is exported without preparing
    // again.
    Report::setPreviewHandler([&](Report& r) { pages = printedPages(r, false); });
    whenShown<TfrmNhapHoTen>([](TfrmNhapHoTen& prompt) { prompt.btnDongY->click(); });
    F.acInQueExecute();
    // Restores the default preview handling, so later tests do not write into pages.
    Report::setPreviewHandler({});

    ASSERT_FALSE(pages.isEmpty());
    const QString first = pages[0];
    EXPECT_TRUE(first.startsWith(QStringLiteral(u"Quẻ Hậu Thiên QUAVEL Orven v2.0"))) << qPrintable(first);
    for (const char* line : {"Chủ thể: Lê Văn Ấn", "Ngày giờ sinh: 10 giờ 5, ngày 04/02/1990 (Dương lịch)",
                             "Nhằm ngày: giờ Tân Tỵ, ngày Canh Tý, tháng Mậu Dần, năm Canh Ngọ",
                             "Được Quẻ: THỦY HỎA KÝ TẾ", "Nguyên Đường: Hào 5, Dương", "Hóa Công: Có (KHẢM)",
                             "Thiên Nguyên Khí: Không có", "Địa Nguyên Khí: Có (LY)", "Quẻ Hỗ Thiên: HỎA THỦY VỊ TẾ"})
        EXPECT_TRUE(first.contains(u'\n' + QString::fromUtf8(line) + u'\n')) << line;
    EXPECT_EQ(linesWith(pages, QStringLiteral(u"Đại vận:")),
              (QStringList{QStringLiteral(u"Đại vận: Từ 52 - 57 Tuổi"), QStringLiteral(u"Đại vận: Từ 43 - 51 Tuổi"),
                           QStringLiteral(u"Đại vận: Từ 82 - 87 Tuổi"), QStringLiteral(u"Đại vận: Từ 73 - 81 Tuổi"),
                           QStringLiteral(u"Đại vận: Từ 67 - 72 Tuổi"), QStringLiteral(u"Đại vận: Từ 58 - 66 Tuổi")}));
}

struct PromptCase
{
    const char* name;
    // CurrentPersonName before the prompt, which is also what the edit must open with.
    const char* before;
    const char* typed; // nullptr: leave the edit as it opened
    // True clicks Đồng ý, false clicks Bỏ qua.
    bool ok;
    // What AskPersonName must return.
    bool asked;
    // CurrentPersonName after the prompt closes.
    const char* after;
};

class NamePromptTest : public ReadingTest, public ::testing::WithParamInterface<PromptCase>
{
};

TEST_P(NamePromptTest, OkStoresTheNameAsTypedCancelKeepsIt)
{
    const PromptCase& c = GetParam();
    CurrentPersonName = QString::fromUtf8(c.before);
    QString opened;
    bool focused = false;
    whenShown<TfrmNhapHoTen>([&](TfrmNhapHoTen& prompt) {
        opened = prompt.edHoTen->text();
        focused = prompt.focusWidget() == prompt.edHoTen;
        if (c.typed) {
            // Selecting everything and then inserting replaces the whole text, as typing over it
            // would.
            prompt.edHoTen->selectAll();
            prompt.edHoTen->insert(QString::fromUtf8(c.typed));
        }
        (c.ok ? prompt.btnDongY : prompt.btnBoQua)->click();
    });
    // Returns true only when the prompt was confirmed.
    EXPECT_EQ(AskPersonName(owner.get()), c.asked);
    EXPECT_EQ(opened, QString::fromUtf8(c.before));
    EXPECT_TRUE(focused);
    EXPECT_EQ(CurrentPersonName, QString::fromUtf8(c.after));
}

// Each instance is named after its case, e.g.
// Cases/NamePromptTest.OkStoresTheNameAsTypedCancelKeepsIt/cancel.
INSTANTIATE_TEST_SUITE_P(
    Cases, NamePromptTest,
    ::testing::Values(PromptCase{"keep", "Trần Văn Ất", nullptr, true, true, "Trần Văn Ất"},
                      PromptCase{"typed_untrimmed", "Trần Văn Ất", " Lê Thị Ệ ", true, true, " Lê Thị Ệ "},
                      PromptCase{"cleared", "Trần Văn Ất", "", true, true, ""},
                      PromptCase{"cancel", "Trần Văn Ất", "Phạm Ố", false, false, "Trần Văn Ất"},
                      // characters the database cannot store are dropped
                      PromptCase{"unstorable", "", "Đỗ\tAn\xF0\x9F\x98\x80", true, true, "ĐỗAn"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadingTest, NamePromptLooksAsDesignedAndStopsAtTheDatabaseLimit)
{
    TfrmNhapHoTen prompt(owner.get());
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral(u"Nhập Họ tên người ứng Quẻ"));
    EXPECT_EQ(prompt.contentsRect().size(), QSize(402, 253)); // below the caption bar
    EXPECT_EQ(prompt.edHoTen->geometry().topLeft(), QPoint(32, 104));
    EXPECT_EQ(prompt.edHoTen->width(), 217);
    EXPECT_GE(prompt.edHoTen->height(), QFontMetrics(prompt.edHoTen->font()).height() + 4);
    EXPECT_EQ(prompt.ElLabel1->text(), QStringLiteral("2"));
    EXPECT_EQ(prompt.ElLabel1->geometry().topLeft(), QPoint(134, 138));
    EXPECT_EQ(prompt.btnDongY->text(), QStringLiteral(u"Đồ&ng ý"));
    EXPECT_EQ(prompt.btnDongY->geometry(), QRect(233, 219, 75, 25));
    EXPECT_EQ(prompt.btnBoQua->text(), QStringLiteral(u"&Bỏ qua"));
    EXPECT_EQ(prompt.btnBoQua->geometry(), QRect(313, 219, 75, 25));

    prompt.show();
    // The limit warning stays hidden until the name becomes too long.
    EXPECT_FALSE(prompt.lbGioiHan->isVisible());
    const QString name128 = QString(128, QChar(0x1EA4)); // "Ấ", three bytes in the database
    prompt.edHoTen->insert(name128);
    // The 128th letter is refused, leaving 127 in the edit.
    EXPECT_EQ(prompt.edHoTen->text(), QString(127, QChar(0x1EA4)));
    EXPECT_TRUE(prompt.lbGioiHan->isVisible());
    EXPECT_EQ(prompt.lbGioiHan->text(), QStringLiteral(u"Họ tên dài tối đa 127 ký tự."));
    prompt.edHoTen->backspace();
    // One letter below the limit hides the warning again.
    EXPECT_FALSE(prompt.lbGioiHan->isVisible());

    // The longest name the prompt lets through is stored and printed back whole.
    DatasetQuery q(dm->ConnectionDB);
    // Only the name parameter is filled; the procedure's HO_TEN column gives the name back as
    // stored.
    q.setSql({QStringLiteral("select ho_ten from que_tienthien(6, 6, :IN_HOTEN, null, null, null, null, null, null, null,"),
              QStringLiteral("  null, null, null, null, null, null)")});
    q.setParam(QStringLiteral("IN_HOTEN"), QString(127, QChar(0x1EA4)));
    q.open();
    EXPECT_EQ(q.asString(QStringLiteral("HO_TEN")), QString(127, QChar(0x1EA4)));
}

} // namespace
