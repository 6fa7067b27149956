// The band renderer on rows of a copy of the real database: where bands fall on pages, texts that
// grow and push what lies below them, field references, the rows left where they were, PDF files
// read back as text and written whole or not at all, and the preview.
#include "DatasetConnection.h"
#include "DatasetError.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "Report.h"
#include "ReportPreview.h"
#include "TempDatabase.h"
#include "Wait.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>

namespace {

// The text of a PDF file as poppler reads it.
QString pdfText(const QString& path, const QStringList& options = {})
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), options + QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                               QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_db.isValid()) << qPrintable(m_db.error());
        m_connection.setDatabaseName(m_db.filePath());
        m_connection.setUserName(QStringLiteral("SYSDBA"));
        m_connection.connect();
    }

    DatasetSource* open(const QString& sql)
    {
        auto* query = new DatasetQuery(&m_connection, &m_owner);
        query->setSql({sql});
        query->open();
        return new DatasetSource(query, &m_owner);
    }

    // The master rows are hexagrams 1 to `rows`, the detail rows the six lines of hexagram 1, line 6 first.
    void bind(Report& report, int rows, bool withDetail = true)
    {
        report.masterDataset()->setSource(
            open(QStringLiteral("select stt_que, ten_que from que where stt_que <= %1 order by stt_que").arg(rows)));
        if (withDetail)
            report.detailDataset()->setSource(
                open(QStringLiteral("select stt_hao, ten_hao from hao where stt_que = 1 order by stt_hao desc")));
    }

    // A framed report of `rows` hexagrams with their lines, laid out and ready to preview.
    void prepareFramed(Report& report, int rows)
    {
        report.setLayout(frame(100, 30));
        bind(report, rows);
        report.prepare();
    }

    static ReportLayout frame(double master, double detail)
    {
        ReportLayout layout;
        layout.page.frameColor = ReportColors::MediumGrey;
        layout.footer.height = 6;
        layout.footer.objects = {ReportObject::label(178, 1, 17, QStringLiteral("Trang: [PAGE#]"), reportFont(10))};
        layout.master.height = master;
        layout.detail.height = detail;
        return layout;
    }

    static QList<const ReportStep*> texts(const ReportPage& page)
    {
        QList<const ReportStep*> out;
        for (const ReportStep& s : page.steps)
            if (s.kind == ReportStep::Kind::Text)
                out.append(&s);
        return out;
    }

    TempDatabase m_db;
    DatasetConnection m_connection;
    QObject m_owner;
};

struct PaginationCase
{
    const char* name;
    double master, detail;
    int masterRows;
    bool withDetail;
    int pages;
    // page of every band, in print order: master rows each followed by their six details
    std::vector<int> bandPages;
};

class ReportPagination : public ReportTest, public ::testing::WithParamInterface<PaginationCase>
{
};

// Letter paper less 10 mm margins and the 6 mm footer leaves 253.4 mm for the bands.
TEST_P(ReportPagination, MovesWholeBandsToTheNextPage)
{
    const PaginationCase& c = GetParam();
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    report.setLayout(frame(c.master, c.detail));
    bind(report, c.masterRows, c.withDetail);
    report.prepare();
    EXPECT_EQ(report.pageCount(), c.pages);
    std::vector<int> pages;
    for (const Report::Placement& p : report.placements()) {
        EXPECT_EQ(p.firstPage, p.lastPage);
        pages.push_back(p.firstPage);
    }
    EXPECT_EQ(pages, c.bandPages);
    for (int p = 0; p < report.pageCount(); ++p) {
        const auto t = texts(report.pages()[p]);
        ASSERT_EQ(t.size(), 1);
        EXPECT_EQ(t[0]->text, QStringLiteral("Trang: %1").arg(p + 1));
        EXPECT_NEAR(t[0]->rect.top(), 279.4 - 10 - 6 + 1, 0.001);
        EXPECT_NEAR(t[0]->rect.left(), 10 + 178, 0.001);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportPagination,
    ::testing::Values(
        // 100 + 5 x 30 = 250 fits; the sixth line goes over. Page 2: 30 + 100 + 4 x 30 = 250.
        PaginationCase{"details_follow", 100, 30, 2, true, 3, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2}},
        PaginationCase{"exact_fit", 253.4, 0, 2, false, 2, {0, 1}},
        PaginationCase{"no_rows", 50, 10, 0, true, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportTest, BandTallerThanAPageIsCutAboveTheLineThatWouldCrossIt)
{
    ReportLayout layout = frame(300, 0);
    layout.master.objects = {ReportObject::label(10, 250, 50, QStringLiteral("Trên"), reportFont(10)),
                             ReportObject::label(10, 280, 50, QStringLiteral("Dưới"), reportFont(10))};
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    report.setLayout(layout);
    bind(report, 1, false);
    report.prepare();
    ASSERT_EQ(report.pageCount(), 2);
    ASSERT_EQ(report.placements().size(), 1);
    EXPECT_EQ(report.placements()[0].firstPage, 0);
    EXPECT_EQ(report.placements()[0].lastPage, 1);
    // "Trên" (250 mm, about 4 mm high) crosses 253.4 mm: the cut is at 250, so it opens page 2.
    const auto first = texts(report.pages()[0]);
    const auto second = texts(report.pages()[1]);
    ASSERT_EQ(first.size(), 1); // the footer only
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(second[0]->text, QStringLiteral("Trên"));
    EXPECT_NEAR(second[0]->rect.top(), 10, 0.001);
    EXPECT_EQ(second[1]->text, QStringLiteral("Dưới"));
    EXPECT_NEAR(second[1]->rect.top(), 10 + 30, 0.001);
}

// A heading is never the last thing on a page. Masters of 60 mm end with one; six lines of 20 mm
// follow each. The second master would still fit on page 1 (190 + 60 of 253.4 mm), its first
// line would not: the master goes over with it.
TEST_F(ReportTest, HeadingThatEndsABandGoesOverWithTheNextBand)
{
    ReportLayout layout = frame(60, 20);
    layout.master.objects = {ReportObject::label(10, 5, 50, QStringLiteral("[TEN_QUE]"), reportFont(10)),
                             ReportObject::heading(10, 50, 30, QStringLiteral(u"HÀO TỪ"), reportFont(11))};
    layout.detail.objects = {ReportObject::label(10, 2, 50, QStringLiteral("[TEN_HAO]"), reportFont(10))};
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    report.setLayout(layout);
    bind(report, 2);
    report.prepare();
    const QList<Report::Placement>& placed = report.placements();
    ASSERT_EQ(placed.size(), 14);
    EXPECT_EQ(placed[6].firstPage, 0);
    EXPECT_EQ(placed[7].band, Report::Band::Master);
    EXPECT_EQ(placed[7].firstPage, 1);
    EXPECT_EQ(placed[8].firstPage, 1);
    EXPECT_EQ(texts(report.pages()[0]).size(), 1 + 6 + 2); // the first master, its lines, the footer
}

// A band cut over two pages is never cut right below a heading: "Lời" would cross the page's end
// at 250 mm, and "Giảng:" above it goes over with it.
TEST_F(ReportTest, CutNeverFallsRightBelowAHeading)
{
    ReportLayout layout = frame(300, 0);
    layout.master.objects = {ReportObject::label(10, 240, 50, QStringLiteral(u"Trên"), reportFont(10)),
                             ReportObject::heading(10, 245, 50, QStringLiteral(u"Giảng:"), reportFont(10)),
                             ReportObject::label(10, 250, 50, QStringLiteral(u"Lời"), reportFont(10))};
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    report.setLayout(layout);
    bind(report, 1, false);
    report.prepare();
    ASSERT_EQ(report.pageCount(), 2);
    const auto first = texts(report.pages()[0]);
    const auto second = texts(report.pages()[1]);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0]->text, QStringLiteral(u"Trên"));
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(second[0]->text, QStringLiteral(u"Giảng:"));
    EXPECT_NEAR(second[0]->rect.top(), 10, 0.001);
    EXPECT_EQ(second[1]->text, QStringLiteral(u"Lời"));
    EXPECT_NEAR(second[1]->rect.top(), 15, 0.001);
}

// A band kept together that is taller than a page is printed whole on one page, smaller.
TEST_F(ReportTest, BandKeptTogetherIsPrintedSmallerRatherThanCut)
{
    ReportLayout layout = frame(300, 0);
    layout.master.keepTogether = true;
    layout.master.objects = {ReportObject::label(10, 0, 50, QStringLiteral(u"Đầu"), reportFont(10)),
                             ReportObject::label(10, 280, 50, QStringLiteral(u"Cuối"), reportFont(10))};
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    report.setLayout(layout);
    bind(report, 1, false);
    report.prepare();
    ASSERT_EQ(report.pageCount(), 1);
    const double scale = 253.4 / 300;
    EXPECT_NEAR(report.placements()[0].scale, scale, 0.001);
    const auto t = texts(report.pages()[0]);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[1]->text, QStringLiteral(u"Cuối"));
    EXPECT_NEAR(t[1]->rect.top(), 10 + 280 * scale, 0.001);
    EXPECT_NEAR(t[1]->font.pointSize, 10 * scale, 0.001);
}

TEST_F(ReportTest, GrowingTextPushesWhatLiesBelowAndFieldsAreFilledIn)
{
    ReportLayout layout = frame(40, 0);
    using Sizing = ReportObject::Sizing;
    layout.master.objects = {
        ReportObject::label(20, 10, 165, QStringLiteral("[T]"), reportFont(10), Sizing::Grow),
        ReportObject::label(10, 20, 60, QStringLiteral(u"Từ   [A] Tuổi"), reportFont(10, ReportColors::Navy, ReportFontStyle::Bold)),
        ReportObject::label(100, 20, 10, QStringLiteral("[W]"), reportFont(10), Sizing::Widen),
        ReportObject::label(150, 20, 10, QStringLiteral("[W]"), reportFont(10)),
    };
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    report.setLayout(layout);
    report.masterDataset()->setSource(open(QString::fromUtf8(
        "select 'một' || ascii_char(13) || ascii_char(10) || 'hai' || ascii_char(10) || 'ba' as t, "
        "cast('1 - 9' as varchar(20)) as a, cast('Quẻ Thuần Càn rất dài' as varchar(40)) as w from rdb$database")));
    report.prepare();
    ASSERT_EQ(report.pageCount(), 1);
    const auto t = texts(report.pages()[0]);
    ASSERT_EQ(t.size(), 7); // three lines, the label, two copies of W, the footer
    EXPECT_EQ(t[0]->text, QStringLiteral(u"một"));
    EXPECT_EQ(t[1]->text, QStringLiteral("hai"));
    EXPECT_EQ(t[2]->text, QStringLiteral("ba"));
    const double line = t[0]->rect.height();
    EXPECT_NEAR(t[0]->rect.top(), 20, 0.001); // 10 mm margin + 10
    EXPECT_NEAR(t[2]->rect.top(), 20 + 2 * line, 0.001);
    // The memo was designed one line high; it grew by two lines and so did the gap below it.
    EXPECT_EQ(t[3]->text, QStringLiteral(u"Từ   1 - 9 Tuổi"));
    EXPECT_NEAR(t[3]->rect.top(), 30 + 2 * line, 0.001);
    EXPECT_EQ(t[3]->font.color, ReportColors::Navy);
    EXPECT_TRUE(t[3]->font.bold);
    // A widening text is as wide as its words; a fixed one is cut at its box.
    EXPECT_GT(t[4]->rect.width(), 30);
    EXPECT_TRUE(t[4]->clip.isEmpty());
    EXPECT_NEAR(t[5]->clip.width(), 10, 0.001);
    EXPECT_NEAR(t[5]->clip.left(), 160, 0.001);
}

TEST_F(ReportTest, RowsStayWhereTheyWereAndAnUnknownFieldIsAnError)
{
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    ReportLayout layout = frame(30, 10);
    layout.detail.objects = {ReportObject::label(10, 1, 50, QStringLiteral("[TEN_HAO]"), reportFont(10))};
    report.setLayout(layout);
    bind(report, 3);
    DatasetQuery* master = report.masterDataset()->query();
    DatasetQuery* detail = report.detailDataset()->query();
    master->setCurrentRow(1);
    detail->setCurrentRow(4);
    report.prepare();
    EXPECT_EQ(master->currentRow(), 1);
    EXPECT_EQ(detail->currentRow(), 4);
    EXPECT_EQ(report.placements().size(), 3 * 7);

    layout.detail.objects = {ReportObject::label(10, 1, 50, QStringLiteral("[NO_SUCH_FIELD]"), reportFont(10))};
    report.setLayout(layout);
    EXPECT_THROW(report.prepare(), DatasetError);
    EXPECT_EQ(master->currentRow(), 1);
}

TEST_F(ReportTest, PdfKeepsTheTextsAndTheirPages)
{
    ReportLayout layout = frame(100, 30);
    layout.master.objects = {ReportObject::label(10, 2, 150, QStringLiteral(u"Quẻ số [STT_QUE]: [TEN_QUE]"),
                                                 reportFont(12, ReportColors::Black, ReportFontStyle::Bold))};
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    report.setLayout(layout);
    bind(report, 2);
    report.prepare();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.pdf"));
    ASSERT_TRUE(report.exportPdf(path));
    const QStringList pages = pdfText(path).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral(u"Quẻ số 1: THUẦN CÀN"))) << qPrintable(pages[0]);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Trang: 1")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral(u"Quẻ số 2: THUẦN KHÔN"))) << qPrintable(pages[1]);
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Trang: 3")));

    EXPECT_EQ(report.exportPdf(QStringLiteral("/nonexistent-folder/r.pdf")).error, ENOENT);
}

TEST_F(ReportTest, PreviewShowsEveryPageAtRealSizeAndSavesPdf)
{
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    report.setLayout(frame(100, 30));
    bind(report, 2);

    // ShowReport prepares afresh and hands the report to the preview.
    int shown = 0;
    Report::setPreviewHandler([&](Report& r) {
        ++shown;
        EXPECT_EQ(r.pageCount(), 3);
    });
    report.ShowReport();
    Report::setPreviewHandler({});
    EXPECT_EQ(shown, 1);

    ReportPreview preview(&report);
    preview.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(preview.view()->pageCount(), 3);
    EXPECT_DOUBLE_EQ(preview.view()->zoomFactor(), 1.0);
    preview.zoomIn();
    EXPECT_GT(preview.view()->zoomFactor(), 1.0);
    preview.actualSize();
    EXPECT_DOUBLE_EQ(preview.view()->zoomFactor(), 1.0);

    // The words the window and its tool bar once showed in English.
    static const QRegularExpression english(
        QStringLiteral("\\b(preview|print|save|as|page|setup|zoom|out|width|first|previous|of|next|last|close)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList texts{preview.windowTitle(), preview.findChild<QLabel*>(QStringLiteral("pageCount"))->text()};
    for (const QAction* action : preview.findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    for (const QString& text : texts)
        EXPECT_FALSE(english.match(text).hasMatch()) << qPrintable(text);
    EXPECT_TRUE(texts.contains(QStringLiteral(" / 3 ")));

    QTemporaryDir dir;
    const QString saved = preview.saveAsPdfTo(dir.filePath(QStringLiteral("reading")));
    EXPECT_EQ(saved, dir.filePath(QStringLiteral("reading.pdf")));
    EXPECT_TRUE(pdfText(saved).contains(QStringLiteral("Trang: 3")));
}

// Page set-up shows the paper and margins the report prints with (Letter, 10 mm), and what it
// chooses is what is printed and saved: here A4 with a 25 mm top margin.
TEST_F(ReportTest, PageSetupShowsTheReportsPageAndSavingUsesItsChoice)
{
    ReportLayout layout = frame(100, 30);
    layout.master.objects = {ReportObject::label(10, 0, 100, QStringLiteral("[TEN_QUE]"), reportFont(10))};
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    report.setLayout(layout);
    bind(report, 2);
    report.prepare();
    ReportPreview preview(&report);
    preview.show();

    QString paperShown;
    QList<double> marginsShown;
    whenShown<QPageSetupDialog>([&](QPageSetupDialog& shown) {
        QPageSetupDialog* dialog = &shown;
        auto* units = dialog->findChild<QComboBox*>(QStringLiteral("unitCombo"));
        auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        ASSERT_TRUE(units && paper);
        units->setCurrentIndex(units->findData(QVariant::fromValue(QPageLayout::Millimeter)));
        paperShown = paper->currentText();
        for (const char* name : {"topMargin", "leftMargin", "rightMargin", "bottomMargin"})
            marginsShown << dialog->findChild<QDoubleSpinBox*>(QLatin1String(name))->value();
        paper->setCurrentIndex(paper->findText(QStringLiteral("A4")));
        dialog->findChild<QDoubleSpinBox*>(QStringLiteral("topMargin"))->setValue(25);
        dialog->accept();
    });
    preview.pageSetup();
    EXPECT_TRUE(paperShown.startsWith(QStringLiteral("Letter"))) << qPrintable(paperShown);
    EXPECT_EQ(marginsShown, QList<double>({10, 10, 10, 10}));

    QTemporaryDir dir;
    const QString saved = preview.saveAsPdfTo(dir.filePath(QStringLiteral("a4.pdf")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {saved});
    info.waitForFinished(60000);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("(A4)")));
    // A4's printable width (190 mm) is less than the design's (195.9 mm): the pages are the design
    // made smaller to fit it, the first band's text 25 mm from the top and 10 mm (made smaller)
    // inside the left margin.
    const QRegularExpression box(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
    const QString boxes = pdfText(saved, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1")});
    const auto firstWord = box.match(boxes);
    ASSERT_TRUE(firstWord.hasMatch()) << qPrintable(boxes);
    const double pointsToMm = 25.4 / 72;
    EXPECT_NEAR(firstWord.captured(1).toDouble() * pointsToMm, 10 + 10 * 190 / 195.9, 0.5);
    EXPECT_NEAR(firstWord.captured(2).toDouble() * pointsToMm, 25, 1);
}

// Printing to a file from the print dialog saves the report like "Save as PDF": a file that
// cannot be written is told, not reported as printed.
TEST_F(ReportTest, PrintingToAFileThatCannotBeWrittenIsTold)
{
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    prepareFramed(report, 2);
    ReportPreview preview(&report);
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("full.pdf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), full));

    whenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        file->setText(full);
        dialog.accept();
    });
    QString message;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        message = box.text();
        box.accept();
    });
    preview.printReport();
    EXPECT_TRUE(message.startsWith(QStringLiteral(u"Không lưu được tệp %1.").arg(full))) << qPrintable(message);
}

// The save dialog opens in the Documents folder, or in the home folder when there is none (never
// in the program's own folder, which an installed program cannot write).
TEST_F(ReportTest, SaveDialogOpensInDocumentsOrElseHome)
{
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    prepareFramed(report, 1);
    ReportPreview preview(&report);

    const QString home = QDir::homePath();
    const QString documents = QDir(home).filePath(QStringLiteral("Documents"));
    QDir(documents).removeRecursively();
    for (const QString& expected : {home, documents}) {
        if (expected == documents) {
            ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("Documents")));
        }
        QString opened, suggested;
        whenShown<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("saveDialog"));
            opened = dialog.directory().absolutePath();
            suggested = dialog.selectedFiles().value(0);
            dialog.reject();
        });
        preview.saveAsPdf();
        EXPECT_EQ(opened, expected);
        EXPECT_TRUE(suggested.endsWith(QStringLiteral(".pdf"))) << qPrintable(suggested);
    }
    QDir(documents).removeRecursively();
}

// The save dialog's file list writes sizes and dates as the program's language does, not as the
// system's ("1.5 KiB", "6/9/24 2:05 PM").
TEST_F(ReportTest, SaveDialogListsSizesAndDatesInTheProgramsLanguage)
{
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    prepareFramed(report, 1);
    ReportPreview preview(&report);
    const QLocale was;
    QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam));

    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("a.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1536, 'x'));
    file.flush();
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 6, 9), QTime(14, 5)), QFileDevice::FileModificationTime));
    file.close();

    QStringList shown;
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        dialog.setDirectory(folder.path());
        const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QModelIndex row;
        waitUntil([&] {
            const QModelIndex root = view->rootIndex();
            for (int r = 0; r < view->model()->rowCount(root); ++r)
                if (view->model()->index(r, 0, root).data().toString() == QStringLiteral("a.pdf"))
                    row = view->model()->index(r, 0, root);
            return row.isValid();
        });
        for (int column : {1, 3})
            shown << row.siblingAtColumn(column).data().toString();
        dialog.reject();
    });
    preview.saveAsPdf();
    QLocale::setDefault(was);
    EXPECT_EQ(shown, QStringList({QStringLiteral("1,5 kB"), QStringLiteral("09/06/2024 14:05")}));
}

// Writes over a file find their limit here, as on a disk that fills while the file is written.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_was);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_was;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_was);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_was{};
    void (*m_handler)(int) = nullptr;
};

struct SaveFailure
{
    const char* name;
    // Makes the place to save to in `dir` and returns the path the user names.
    std::function<QString(const QTemporaryDir& dir)> place;
    const char* reason;
    bool fileSizeLimit = false;
};

void PrintTo(const SaveFailure& c, std::ostream* out)
{
    *out << c.name;
}

class ReportSaveFailure : public ReportTest, public ::testing::WithParamInterface<SaveFailure>
{
};

// Every failed write is told in Vietnamese, naming the file and saying it was not saved and why;
// a file that was there keeps its bytes, and nothing is left behind.
TEST_P(ReportSaveFailure, IsToldAndLeavesNothingHalfWritten)
{
    const SaveFailure& c = GetParam();
    Report report(QStringLiteral("r"), QStringLiteral("m"), QStringLiteral("d"));
    prepareFramed(report, 2);
    ReportPreview preview(&report);

    QTemporaryDir dir;
    const QString path = c.place(dir);
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    // A file saved before (not a device: reading that would never end).
    QFile existing(path);
    const bool existed = QFileInfo(path).isFile();
    const QByteArray bytesBefore = existed && existing.open(QIODevice::ReadOnly) ? existing.readAll() : QByteArray();
    existing.close();

    QString message;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        message = box.text();
        box.accept();
    });
    QString saved = QStringLiteral("(not returned)");
    {
        std::optional<FileSizeLimit> limit;
        if (c.fileSizeLimit)
            limit.emplace(4096);
        saved = preview.saveAsPdfTo(path);
    }
    EXPECT_TRUE(saved.isEmpty()) << qPrintable(saved);
    EXPECT_TRUE(message.startsWith(QStringLiteral(u"Không lưu được tệp %1.").arg(path))) << qPrintable(message);
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << qPrintable(message);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    if (existed) {
        ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
        EXPECT_EQ(existing.readAll(), bytesBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportSaveFailure,
    ::testing::Values(
        SaveFailure{"full_device",
                    [](const QTemporaryDir& dir) {
                        const QString link = dir.filePath(QStringLiteral("full.pdf"));
                        QFile::link(QStringLiteral("/dev/full"), link);
                        return link;
                    },
                    "Ổ đĩa đã hết chỗ trống."},
        // Read-only for everyone, the administrator too.
        SaveFailure{"no_right", [](const QTemporaryDir&) { return QStringLiteral("/sys/quavel-orven.pdf"); },
                    "không có quyền ghi"},
        SaveFailure{"folder_in_the_way",
                    [](const QTemporaryDir& dir) {
                        QDir(dir.path()).mkdir(QStringLiteral("reading.pdf"));
                        return dir.filePath(QStringLiteral("reading.pdf"));
                    },
                    "Đã có một thư mục mang đúng tên này."},
        SaveFailure{"file_in_place_of_a_folder",
                    [](const QTemporaryDir& dir) {
                        QFile file(dir.filePath(QStringLiteral("readings")));
                        file.open(QIODevice::WriteOnly);
                        return dir.filePath(QStringLiteral("readings/reading.pdf"));
                    },
                    "một tệp nằm ở chỗ của thư mục"},
        SaveFailure{"existing_file_kept_when_the_disk_fills",
                    [](const QTemporaryDir& dir) {
                        QFile file(dir.filePath(QStringLiteral("reading.pdf")));
                        file.open(QIODevice::WriteOnly);
                        file.write("%PDF the reading saved last week");
                        return file.fileName();
                    },
                    "Tệp đã có trước đó vẫn giữ nguyên.", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
