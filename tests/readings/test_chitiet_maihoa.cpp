// The Mai Hoa detail window: both pages with their hexagrams, lines, nuclear hexagrams and
// pictures, the red moving line, the captions of each opener, the queries closed on closing, and
// what happens on an impossible date or a damaged database.
#include "ChitietMaiHoa.h"
#include "ReadingFixture.h"

#include "DatasetQuery.h"
#include "DBEdit.h"
#include "LayoutGroup.h"
#include "MaiHoaDichSo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>

namespace {

struct PageExpect
{
    const char* group;       // the page group's caption
    const char* lineLabel;   // the moving line's caption
    const char* kind;        // KIEU_HINH of the hexagram's stored picture
    const char* nuclearName;
    const char* nuclearKind;
    int hexagram; // STT_QUE
};

struct Cast
{
    TTrigramCode upper, lower;
    TLineNumber line;
    PageExpect main, changed;
};

// Worked by hand: the changed hexagram flips the moving line; a nuclear hexagram takes lines 2-4
// as its lower and 3-5 as its upper trigram. The book stores hexagram N's picture as kind
// (N - 1) mod 4 of bitmap, JPEG, icon, metafile. Together the casts show all four kinds.
const Cast Casts[] = {
    // Càn over Càn, line 3 yang -> Lý (Càn over Đoài), its line 3 yin. Nuclear of Càn is Càn, of Lý Gia Nhân.
    {6, 6, 3,
     {"Quẻ Chủ: THUẦN CÀN", "    Hào 3, Dương", "TBitmap", "THUẦN CÀN", "TBitmap", 1},
     {"Quẻ Biến: THIÊN TRẠCH LÝ", "    Hào 3, Âm", "TJPEGImage", "PHONG HỎA GIA NHÂN", "TBitmap", 10}},
    // Khôn over Khôn, line 3 yin -> Khiêm (Khôn over Cấn). Nuclear of Khôn is Khôn, of Khiêm Giải.
    {2, 2, 3,
     {"Quẻ Chủ: THUẦN KHÔN", "    Hào 3, Âm", "TJPEGImage", "THUẦN KHÔN", "TJPEGImage", 2},
     {"Quẻ Biến: ĐỊA SƠN KHIÊM", "    Hào 3, Dương", "TIcon", "LÔI THỦY GIẢI", "TMetafile", 15}},
    // Khôn over Khảm (Sư), line 6 yin -> Mông (Cấn over Khảm). Both have Phục as nuclear hexagram.
    {2, 1, 6,
     {"Quẻ Chủ: ĐỊA THỦY SƯ", "    Hào 6, Âm", "TIcon", "ĐỊA LÔI PHỤC", "TMetafile", 7},
     {"Quẻ Biến: SƠN THỦY MÔNG", "    Hào 6, Dương", "TMetafile", "ĐỊA LÔI PHỤC", "TMetafile", 4}},
};

class MaiHoaDetailTest : public ReadingTest
{
protected:
    struct PageParts
    {
        LayoutGroup* group;
        QLabel* lineLabel;
        DBGraphicEdit* picture;
        DBGraphicEdit* nuclearPicture;
        QLabel* nuclearName;
        DataGrid* grid;
        DatasetQuery* hexagram;
        DatasetQuery* lines;
        DBEdit* text;
        QPlainTextEdit* lineTranslation;
    };

    static PageParts mainPage(TfrmMaiHoaChitiet& w)
    {
        return {w.lcQueChuGroupTenQue, w.lbHaoDongChu, w.edHinhQueChu, w.edHinhQueHoChu, w.lbQueHoChu,
                w.dxgHaoChu, w.qryQueChu, w.qryHaoChu, w.dxDBEdit1, w.dxDBMemo1};
    }
    static PageParts changedPage(TfrmMaiHoaChitiet& w)
    {
        return {w.lcQueBienGroupTenQue, w.lbHaoDongBien, w.edHinhQueBien, w.edHinhQueHoBien, w.lbQueHoBien,
                w.dxgHaoBien, w.qryQueBien, w.qryHaoBien, w.dxDBEdit2, w.dxDBMemo5};
    }

    // The line shown red in a page's grid, 0 when none, -1 when more than one row is red.
    static int redLine(DataGrid* grid)
    {
        grid->view()->viewport()->update();
        const QImage shot = grid->view()->viewport()->grab().toImage();
        QAbstractItemModel* model = grid->view()->model();
        int found = 0;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QRect row = grid->view()->visualRect(model->index(r, 1)).united(grid->view()->visualRect(model->index(r, 2)));
            if (redPixels(shot, row.adjusted(1, 1, -1, -1)) > 3)
                found = found ? -1 : model->index(r, 0).data().toInt();
        }
        return found;
    }

    static void checkPage(const PageParts& p, const PageExpect& e, int line)
    {
        SCOPED_TRACE(e.group);
        EXPECT_EQ(p.group->caption(), QString::fromUtf8(e.group));
        EXPECT_EQ(p.lineLabel->text(), QString::fromUtf8(e.lineLabel));
        EXPECT_EQ(p.hexagram->asInteger(QStringLiteral("STT_QUE")), e.hexagram);
        EXPECT_EQ(p.hexagram->asString(QStringLiteral("KIEU_HINH")), QLatin1String(e.kind));
        EXPECT_EQ(p.picture->graphicClass(), PictureKinds::find(QLatin1String(e.kind)));
        EXPECT_EQ(p.picture->picture().size(), QSize(100, 140));
        EXPECT_FALSE(p.picture->stretch());
        EXPECT_EQ(p.nuclearName->text(), QString::fromUtf8(e.nuclearName));
        EXPECT_EQ(p.nuclearPicture->graphicClass(), PictureKinds::find(QLatin1String(e.nuclearKind)));
        EXPECT_FALSE(p.nuclearPicture->picture().isNull());
        EXPECT_TRUE(p.nuclearPicture->stretch());
        EXPECT_FALSE(p.text->text().isEmpty());
        // The six lines, 6 on top, the current one the moving line, painted red.
        QAbstractItemModel* model = p.grid->view()->model();
        ASSERT_EQ(model->rowCount(), 6);
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(model->index(r, 0).data().toInt(), 6 - r);
        EXPECT_EQ(p.lines->asInteger(QStringLiteral("STT_HAO")), line);
        ASSERT_TRUE(p.grid->isVisible());
        EXPECT_EQ(redLine(p.grid), line);
    }
};

TEST_F(MaiHoaDetailTest, BothPagesShowTheCastTheLineAndTheNuclearHexagrams)
{
    for (const Cast& c : Casts) {
        TfrmMaiHoaChitiet w(owner.get());
        w.FThuongQuaiChu = c.upper;
        w.FHaQuaiChu = c.lower;
        w.FHaoDongChu = c.line;
        w.LoadQueChuPage();
        MaiHoaChangedHexagram(w.FThuongQuaiChu, w.FHaQuaiChu, w.FHaoDongChu, w.FThuongQuaiBien, w.FHaQuaiBien, w.FHaoDongBien);
        w.LoadQueBienPage();
        w.show();
        checkPage(mainPage(w), c.main, c.line);
        w.pgMaiHoa->setCurrentWidget(w.tsQueBien);
        checkPage(changedPage(w), c.changed, c.line);
    }
}

TEST_F(MaiHoaDetailTest, RedRowAndLabelStayOnTheMovingLineWhateverRowIsChosen)
{
    TfrmMaiHoaChitiet w(owner.get());
    w.FThuongQuaiChu = 2;
    w.FHaQuaiChu = 1;
    w.FHaoDongChu = 6;
    w.LoadQueChuPage();
    w.show();
    const QString movingText = w.dxDBMemo1->toPlainText();
    w.dxgHaoChu->view()->setCurrentIndex(w.dxgHaoChu->view()->model()->index(5, 2)); // line 1
    EXPECT_EQ(w.qryHaoChu->asInteger(QStringLiteral("STT_HAO")), 1);
    EXPECT_NE(w.dxDBMemo1->toPlainText(), movingText); // the memos follow the chosen line
    EXPECT_EQ(redLine(w.dxgHaoChu), 6);
    EXPECT_EQ(w.lbHaoDongChu->text(), QStringLiteral(u"    Hào 6, Âm"));
}

TEST_F(MaiHoaDetailTest, ClosingClosesTheSixQueriesInOrder)
{
    TfrmMaiHoaChitiet w(owner.get());
    w.FThuongQuaiChu = 6;
    w.FHaQuaiChu = 6;
    w.FHaoDongChu = 3;
    w.LoadQueChuPage();
    MaiHoaChangedHexagram(w.FThuongQuaiChu, w.FHaQuaiChu, w.FHaoDongChu, w.FThuongQuaiBien, w.FHaQuaiBien, w.FHaoDongBien);
    w.LoadQueBienPage();
    const QList<DatasetQuery*> queries{w.qryQueChu, w.qryHaoChu, w.qryQueHoChu, w.qryQueBien, w.qryHaoBien, w.qryQueHoBien};
    QStringList closed;
    for (DatasetQuery* q : queries) {
        ASSERT_TRUE(q->isActive()) << qPrintable(q->objectName());
        QObject::connect(q, &DatasetQuery::activeChanged, q, [q, &closed](bool active) {
            if (!active)
                closed << q->objectName();
        });
    }
    w.show();
    w.btnBack->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(closed, QStringList({"qryQueHoChu", "qryHaoChu", "qryQueChu", "qryQueHoBien", "qryHaoBien", "qryQueBien"}));
    for (DatasetQuery* q : queries)
        EXPECT_FALSE(q->isActive()) << qPrintable(q->objectName());
}

TEST_F(MaiHoaDetailTest, EachOpenerShowsItsCaptionsOnItsCast)
{
    // 17 Dec 2006 at 10: lunar 27/10, Tỵ hour, Tuất year; S = 48, T = 54: Khôn over Khảm, line 6.
    ModalWatch<TfrmMaiHoaChitiet> maiHoa([](TfrmMaiHoaChitiet& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral(u"Thông tin chi tiết Quẻ Mai Hoa"));
        EXPECT_EQ(w.pageCaption(w.tsQueChu), QStringLiteral(u"Mai Hoa Chủ Quẻ"));
        EXPECT_EQ(w.pageCaption(w.tsQueBien), QStringLiteral(u"Mai Hoa Biến Quẻ"));
        EXPECT_EQ(w.pgMaiHoa->currentWidget(), w.tsQueChu);
        EXPECT_EQ(w.lcQueChuGroupTenQue->caption(), QStringLiteral(u"Quẻ Chủ: ĐỊA THỦY SƯ"));
        EXPECT_EQ(w.lcQueBienGroupTenQue->caption(), QStringLiteral(u"Quẻ Biến: SƠN THỦY MÔNG"));
        EXPECT_EQ(w.lbHaoDongChu->text(), QStringLiteral(u"    Hào 6, Âm"));
        EXPECT_EQ(w.FNgayAmMH, 27);
        EXPECT_EQ(w.FThangAmMH, 10);
        EXPECT_EQ(w.FChiGioMH, 6);
        EXPECT_EQ(w.FChiNamMH, 11);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(w.isModal());
        w.accept();
    });
    ShowMaiHoaChitiet(owner.get(), 10, 17, 12, 2006);
    EXPECT_EQ(maiHoa.seen, 1);

    ModalWatch<TfrmMaiHoaChitiet> dice([](TfrmMaiHoaChitiet& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral(u"Thông tin chi tiết Độn Quẻ Dịch"));
        EXPECT_EQ(w.pageCaption(w.tsQueChu), QStringLiteral(u"Quẻ Chủ"));
        EXPECT_EQ(w.pageCaption(w.tsQueBien), QStringLiteral(u"Quẻ Biến"));
        EXPECT_EQ(w.lcQueChuGroupTenQue->caption(), QStringLiteral(u"Quẻ Chủ: THUẦN KHÔN"));
        EXPECT_EQ(w.lcQueBienGroupTenQue->caption(), QStringLiteral(u"Quẻ Biến: ĐỊA SƠN KHIÊM"));
        EXPECT_EQ(w.FNgayAmMH, 0); // a dice cast has no date
        w.accept();
    });
    ShowDonQueChitiet(owner.get(), 2, 2, 3);
    EXPECT_EQ(dice.seen, 1);
    EXPECT_TRUE(owner->findChildren<TfrmMaiHoaChitiet*>().isEmpty()); // freed after use
}

TEST_F(MaiHoaDetailTest, ImpossibleDateOrMissingRowsShowAMessageAndNoWindow)
{
    const struct
    {
        std::function<void(ReadingTest&)> damage;
        std::function<void(QWidget*)> open;
        const char* message;
        int icon; // as the box shows it: IInformation or IError
    } cases[] = {
        {{}, [](QWidget* o) { ShowMaiHoaChitiet(o, 10, 31, 4, 2006); }, "Số ngày trong tháng phải <= 30. Vui lòng chọn lại!", 0},
        {{}, [](QWidget* o) { ShowMaiHoaChitiet(o, 10, 30, 2, 2024); }, "Số ngày trong tháng phải <= 29. Vui lòng chọn lại!", 0},
        {{}, [](QWidget* o) { ShowMaiHoaChitiet(o, 10, 29, 2, 2023); }, "Số ngày trong tháng phải <= 28. Vui lòng chọn lại!", 0},
        {[](ReadingTest& t) { t.sql(QStringLiteral("delete from hao where stt_que = 10 and stt_hao = 3")); },
         [](QWidget* o) { ShowDonQueChitiet(o, 6, 6, 3); }, "Cơ sở dữ liệu không có hào 3 của quẻ THIÊN TRẠCH LÝ (quẻ số 10).", 3},
        {[](ReadingTest& t) {
             t.sql(QStringLiteral("delete from hao where stt_que = 1"));
             t.sql(QStringLiteral("delete from que where stt_que = 1"));
         },
         [](QWidget* o) { ShowDonQueChitiet(o, 6, 6, 3); }, "Cơ sở dữ liệu không có quẻ THUẦN CÀN (quẻ số 1).", 3},
        {[](ReadingTest& t) {
             t.sql(QStringLiteral("delete from hao where stt_que = 37"));
             t.sql(QStringLiteral("delete from que where stt_que = 37"));
         },
         [](QWidget* o) { ShowDonQueChitiet(o, 6, 7, 1); },
         "Cơ sở dữ liệu không đủ để tìm quẻ hỗ của quẻ THIÊN TRẠCH LÝ (quẻ số 10).", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.damage)
            c.damage(*this);
        MsgBoxWatcher boxes;
        ModalWatch<TfrmMaiHoaChitiet> window([](TfrmMaiHoaChitiet& w) { w.reject(); });
        c.open(owner.get());
        EXPECT_EQ(window.seen, 0);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(boxes.boxes[0].icons, QStringList({c.icon == 0 ? "IInformation" : "IError"}));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(owner->findChildren<TfrmMaiHoaChitiet*>().isEmpty());
    }
}

} // namespace
