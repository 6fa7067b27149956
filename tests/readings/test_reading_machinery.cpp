// What all reading windows share: a hexagram picture decoded by the kind its row names, the red
// marked line of a line grid, the line and sign captions, and opening a window under the
// hour-glass.
#include "ReadingFixture.h"
#include "ChitietHaLac.h"
#include "ChitietMaiHoa.h"
#include "HaLacChart.h"
#include "HocDich.h"
#include "LuuNien.h"
#include "MaiHoaDichSo.h"
#include "NguyetVan.h"
#include "ReadingWindow.h"

#include "DatasetQuery.h"
#include "DatasetSource.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>

namespace {

// Each case opens a one-row query whose second column supplies the kind name, so the name's
// matching can be tested apart from the picture bytes. Upper or lower case both match. A trailing
// blank or an unknown name leaves no kind, even over a bitmap default. A NULL name keeps whatever
// default the editor had, which without a default means no kind and no picture.
TEST_F(ReadingTest, HexagramPictureTakesTheKindItsRowNames)
{
    // The bitmap decoder is set as the editor's starting kind in the cases marked withDefault.
    const PictureKinds::Decoder bitmap = PictureKinds::find(QStringLiteral("TBitmap"));
    const struct
    {
        const char* kindColumn; // the KIEU_HINH the row carries
        int hexagram;           // whose stored picture the row carries
        bool withDefault;       // the editor starts with the bitmap kind
        const char* expectedKind; // nullptr: no kind
        // Whether the editor ends up holding a non-null picture; when it does, its size must be
        // 100 by 140.
        bool picture;
    } cases[] = {
        // The book stores hexagram 1 as a bitmap, 2 as JPEG, 3 as icon, 4 as metafile.
        {"kieu_hinh", 1, false, "TBitmap", true},
        {"kieu_hinh", 2, false, "TJPEGImage", true},
        {"kieu_hinh", 3, false, "TIcon", true},
        {"kieu_hinh", 4, false, "TMetafile", true},
        {"cast('tjpegimage' as varchar(31))", 2, false, "TJPEGImage", true},
        {"cast('TMETAFILE' as varchar(31))", 4, false, "TMetafile", true},
        {"cast('TJPEGImage ' as varchar(31))", 2, true, nullptr, false}, // trailing blank: no kind
        {"cast('TGIFImage' as varchar(31))", 1, true, nullptr, false},
        {"cast(null as varchar(31))", 1, true, "TBitmap", true}, // NULL leaves the editor's kind
        {"cast(null as varchar(31))", 1, false, nullptr, false},
    };
    // A fresh query, source and editor per case, so no kind or picture carries over from the case
    // before.
    for (const auto& c : cases) {
        DatasetQuery query(dm->ConnectionDB);
        // The kind column is pasted into the SQL as an expression, so a case can name the table's
        // own column or a cast literal; the alias keeps the column name kieu_hinh either way.
        query.setSql({QStringLiteral("select hinh_que, %1 as kieu_hinh from que where stt_que = %2")
                          .arg(QLatin1String(c.kindColumn))
                          .arg(c.hexagram)});
        DatasetSource source(&query);
        DBGraphicEdit editor;
        if (c.withDefault)
            editor.setDefaultGraphicClass(bitmap);
        // The binding is made before open, and the checks follow open, so the kind must be chosen
        // as the row arrives.
        BindHexagramPicture(&editor, &source, PictureFit::OwnSize);
        query.open();
        const PictureKinds::Decoder expected = c.expectedKind ? PictureKinds::find(QLatin1String(c.expectedKind)) : nullptr;
        if (c.expectedKind) {
            // Stops a misspelt expected kind from becoming nullptr and letting a no-kind result
            // pass by accident.
            ASSERT_NE(expected, nullptr) << c.expectedKind;
        }
        EXPECT_EQ(editor.graphicClass(), expected) << c.kindColumn << " " << c.hexagram;
        EXPECT_EQ(!editor.picture().isNull(), c.picture) << c.kindColumn << " " << c.hexagram;
        if (c.picture) {
            // All four stored formats decode to the same 100 by 140 picture size.
            EXPECT_EQ(editor.picture().size(), QSize(100, 140)) << c.kindColumn << " " << c.hexagram;
        }
    }
}

// Choosing a kind on an editor bound to nothing leaves the passed kind as it was. With a bound
// query that returns no row, the editor keeps its default kind and holds no picture, yet the
// Stretched fit is still applied.
TEST_F(ReadingTest, PictureKindStaysWithoutSourceOrRow)
{
    const PictureKinds::Decoder icon = PictureKinds::find(QStringLiteral("TIcon"));
    DBGraphicEdit unbound;
    // The kind is passed by reference and read back afterwards to see that it was left alone.
    PictureKinds::Decoder kind = icon;
    ChooseHexagramPictureKind(&unbound, kind);
    EXPECT_EQ(kind, icon);

    DatasetQuery query(dm->ConnectionDB);
    // No hexagram is numbered 0, so this query opens empty, as the assert below confirms.
    query.setSql({QStringLiteral("select hinh_que, kieu_hinh from que where stt_que = 0")});
    DatasetSource source(&query);
    DBGraphicEdit editor;
    editor.setDefaultGraphicClass(icon);
    BindHexagramPicture(&editor, &source, PictureFit::Stretched);
    query.open();
    ASSERT_TRUE(query.isEmpty());
    EXPECT_EQ(editor.graphicClass(), icon);
    EXPECT_TRUE(editor.picture().isNull());
    EXPECT_TRUE(editor.stretch());
}

// A line grid as the windows build it, on the six lines of a hexagram.
class LineGridTest : public ReadingTest
{
protected:
    // Builds a grid over the six lines of hexagram 1 with four columns, the last of them hidden.
    // The paint callback reads marked through this at paint time, so a test can change the marked
    // line between shots.
    void SetUp() override
    {
        ReadingTest::SetUp();
        query = std::make_unique<DatasetQuery>(dm->ConnectionDB);
        query->setSql({QStringLiteral("select * from hao where stt_que = 1")});
        source = std::make_unique<DatasetSource>(query.get());
        grid = std::make_unique<DataGrid>();
        // The column widths are 60, 200 and 150; the trailing false on the translation column
        // hides it, as the test below checks for column 3.
        BindLineGrid(grid.get(), source.get(),
                     {LineNumberColumn(),
                      {QStringLiteral("TEN_HAO"), QStringLiteral(u"Vị trí"), 60},
                      {QStringLiteral("NGUYEN_HAO"), QStringLiteral(u"Lời hào"), 200},
                      {QStringLiteral("DICH_HAO"), QStringLiteral(u"Dịch nghĩa"), 150, false}},
                     [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
                         return PaintMarkedLine(p, o, i, marked);
                     });
        query->open();
        // The grid must be shown for the viewport grab to paint real rows.
        grid->resize(420, 260);
        grid->show();
    }

    // The line number shown in each row, top to bottom, and whether each visible cell of the row has red text.
    QList<std::pair<int, QList<bool>>> paintedRows()
    {
        // Asks for a repaint, so the shot reflects the current value of marked rather than a stale
        // paint.
        grid->view()->viewport()->update();
        const QImage shot = grid->view()->viewport()->grab().toImage();
        QList<std::pair<int, QList<bool>>> rows;
        QAbstractItemModel* model = grid->view()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QList<bool> cells;
            for (int c = 0; c < model->columnCount(); ++c)
                if (!grid->view()->isColumnHidden(c)) {
                    const QRect cell = grid->view()->visualRect(model->index(r, c));
                    // Each cell is shrunk by a pixel on every side to keep grid lines out. More
                    // than three red pixels counts as red text, so a stray pixel is not enough.
                    cells << (redPixels(shot, cell.adjusted(1, 1, -1, -1)) > 3);
                }
            // Column 0 carries the line number shown in that row.
            rows.append({model->index(r, 0).data().toInt(), cells});
        }
        return rows;
    }

    // The line drawn red, 1 to 6; the paint callback reads it each time the grid paints.
    int marked = 3;
    std::unique_ptr<DatasetQuery> query;
    std::unique_ptr<DatasetSource> source;
    std::unique_ptr<DataGrid> grid;
};

TEST_F(LineGridTest, OnlyTheMarkedLineIsRedInEveryCellAndLineSixIsOnTop)
{
    for (int line : {3, 6, 1}) {
        marked = line; // read when the grid paints, as the windows' marked lines are
        const auto rows = paintedRows();
        ASSERT_EQ(rows.size(), 6);
        for (int r = 0; r < 6; ++r) {
            EXPECT_EQ(rows[r].first, 6 - r);
            // Three visible cells per row: the hidden translation column is skipped.
            ASSERT_EQ(rows[r].second.size(), 3);
            for (bool red : rows[r].second)
                EXPECT_EQ(red, rows[r].first == line) << "marked " << line << ", row of line " << rows[r].first;
        }
    }
    // The translation column stays hidden, the grid shows no group panel, and the number column is
    // headed Hào.
    EXPECT_TRUE(grid->view()->isColumnHidden(3));
    EXPECT_FALSE(grid->showGroupPanel());
    EXPECT_EQ(grid->view()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(u"Hào"));
}

TEST_F(LineGridTest, GridAndQueryShareTheCurrentLine)
{
    ASSERT_TRUE(query->locate(QStringLiteral("STT_HAO"), {4}));
    EXPECT_EQ(grid->view()->currentIndex().row(), 2); // lines 6, 5, 4 from the top
    // Column 1 is picked to show that selecting any cell of a row moves the query to that row.
    grid->view()->setCurrentIndex(grid->view()->model()->index(5, 1));
    EXPECT_EQ(query->asInteger(QStringLiteral("STT_HAO")), 1);
}

// The third argument of LineCaption is 0 for yin and anything else for yang. The indented style
// and the FourBlanks indent both prefix four blanks. A sign found only on the nuclear hexagram
// gets " - Quẻ Hỗ" after its name, and a sign not found reads Không có.
TEST(ReadingCaptions, LineAndSignCaptionsReadAsTheWindowsShowThem)
{
    const struct
    {
        QString caption;
        QString expected;
    } cases[] = {
        {LineCaption(LineCaptionPlain(), 1, 0), QStringLiteral(u"Hào 1, Âm")},
        {LineCaption(LineCaptionIndented(), 1, 0), QStringLiteral(u"    Hào 1, Âm")},
        {LineCaption(LineCaptionIndented(), 2, 1), QStringLiteral(u"    Hào 2, Dương")},
        {LineCaption(LineCaptionPlain(), 6, 7), QStringLiteral(u"Hào 6, Dương")}, // any value but 0 is yang
        {SignCaption({SignFound::OnHexagram, QStringLiteral(u"Càn")}, SignIndent::FourBlanks), QStringLiteral(u"    Có (Càn)")},
        {SignCaption({SignFound::OnNuclearOnly, QStringLiteral(u"Ly")}, SignIndent::FourBlanks), QStringLiteral(u"    Có (Ly - Quẻ Hỗ)")},
        {SignCaption({SignFound::NotFound, QString()}, SignIndent::FourBlanks), QStringLiteral(u"    Không có")},
        {SignCaption({SignFound::OnHexagram, QStringLiteral(u"Khảm")}, SignIndent::Plain), QStringLiteral(u"Có (Khảm)")},
        {SignCaption({SignFound::NotFound, QString()}, SignIndent::Plain), QStringLiteral(u"Không có")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.caption, c.expected);
}

// A bare reading window, named frmThrowing, captioned x and sized 200 by 100; each test call
// passes it a loader that throws.
class ThrowingWindow : public ReadingWindow
{
public:
    explicit ThrowingWindow(QWidget* owner) : ReadingWindow(owner, QStringLiteral("frmThrowing"), QStringLiteral("x"), {200, 100}) {}
};

// A ReadingDataMissing thrown while loading becomes exactly one message box with its text, and the
// call returns ReadingWindowNotShown. Any other exception propagates out. In both cases the
// hour-glass is removed and no window is left under the owner.
TEST_F(ReadingTest, HourGlassGoesAndNoWindowStaysWhenLoadingFails)
{
    MsgBoxWatcher boxes;
    EXPECT_EQ(ShowReadingWindow<ThrowingWindow>(owner.get(), BuildCursor::HourGlass,
                                                [](ThrowingWindow&) {
                                                    // The hour-glass is already up while the loader
                                                    // runs.
                                                    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
                                                    throw ReadingDataMissing(QStringLiteral(u"Thiếu quẻ."));
                                                }),
              ReadingWindowNotShown);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral(u"Thiếu quẻ."));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Other exception types are not turned into message boxes; they leave the call.
    EXPECT_THROW(ShowReadingWindow<ThrowingWindow>(owner.get(), BuildCursor::HourGlass,
                                                   [](ThrowingWindow&) { throw std::runtime_error("database gone"); }),
                 std::runtime_error);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The window whose loading failed is not left behind as a child of the owner.
    EXPECT_TRUE(owner->findChildren<ThrowingWindow*>().isEmpty());
    // Still one box: the second failure added none.
    EXPECT_EQ(boxes.boxes.size(), 1);
}

// The reading windows and the study window have no default button: Enter pressed in a grid opens no print prompt or
// preview and does not close the window; a button with the focus still answers it.
TEST_F(ReadingTest, EnterInAGridNeitherPrintsNorClosesTheWindow)
{
    // Sends both the press and the release straight to the target, then processes events so that
    // any dialog or close it triggers happens before the checks.
    const auto pressEnter = [](QWidget* target) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent enter(type, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
        }
        QApplication::processEvents();
    };
    TfrmHaLacChitiet detail(owner.get());
    FillHaLacChitiet(detail, ComputeHaLacChart(TBirthMoment{10, 5, 4, 2, 1990, 1}));
    TfrmLuuNien annual(&detail);
    // The annual window is prepared from the detail window, and the monthly window from the annual
    // one, because the cases need their filled grids.
    ASSERT_TRUE(detail.PrepareLuuNien(annual));
    TfrmNguyetVan monthly(&annual);
    ASSERT_TRUE(annual.PrepareNguyetVan(monthly));
    TfrmMaiHoaChitiet maiHoa(owner.get());
    maiHoa.FThuongQuaiChu = 2;
    maiHoa.FHaQuaiChu = 3;
    maiHoa.FHaoDongChu = 6;
    maiHoa.LoadQueChuPage();
    MaiHoaChangedHexagram(maiHoa.FThuongQuaiChu, maiHoa.FHaQuaiChu, maiHoa.FHaoDongChu, maiHoa.FThuongQuaiBien,
                          maiHoa.FHaQuaiBien, maiHoa.FHaoDongBien);
    maiHoa.LoadQueBienPage();
    TfrmHocDich study(owner.get());

    const struct
    {
        const char* name;
        QDialog* window;
        QTabWidget* pages; // the grid's page is made current first
        int page;
        DataGrid* grid;
    } cases[] = {
        {"detail, pre-heaven", &detail, detail.pgHaLac, 0, detail.dxgDaivanTien},
        {"detail, post-heaven", &detail, detail.pgHaLac, 1, detail.dxgDaivanHau},
        {"annual years", &annual, nullptr, 0, annual.dxgLuuNien},
        {"annual lines", &annual, nullptr, 0, annual.dxgHaoChu},
        {"monthly months", &monthly, nullptr, 0, monthly.dxgNguyetVan},
        {"monthly lines", &monthly, nullptr, 0, monthly.dxgHaoChu},
        {"Mai Hoa main", &maiHoa, maiHoa.pgMaiHoa, 0, maiHoa.dxgHaoChu},
        {"Mai Hoa changed", &maiHoa, maiHoa.pgMaiHoa, 1, maiHoa.dxgHaoBien},
        {"study list", &study, nullptr, 0, study.dxgQueDich},
    };
    // Each case shows its window, brings up the grid's page, and focuses the grid before pressing
    // Enter. Afterwards no dialog may have opened, and the window must still be visible and still
    // not accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->show();
        if (c.pages)
            c.pages->setCurrentIndex(c.page);
        QAbstractItemView* view = c.grid->view();
        view->setFocus();
        // Any dialog that opens is rejected at once and counted, so an unwanted print prompt
        // cannot block the test.
        ModalWatch<QDialog> opened([](QDialog& dialog) { dialog.reject(); });
        pressEnter(view);
        EXPECT_EQ(opened.seen, 0);
        EXPECT_TRUE(c.window->isVisible());
        EXPECT_EQ(c.window->result(), 0);
        // The window is hidden between cases because the detail, annual, monthly and Mai Hoa
        // windows each appear in two cases.
        c.window->hide();
    }

    // Enter still reaches a focused button: Back closes the Mai Hoa window with Accepted.
    maiHoa.show();
    maiHoa.pgMaiHoa->setCurrentIndex(0);
    maiHoa.btnBack->setFocus();
    pressEnter(maiHoa.btnBack);
    EXPECT_FALSE(maiHoa.isVisible());
    EXPECT_EQ(maiHoa.result(), QDialog::Accepted);
}

} // namespace
