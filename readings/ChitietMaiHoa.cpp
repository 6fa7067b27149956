/*
 * Builds and fills a two-tab window that shows a hexagram from the database with its moving line,
 * its nuclear hexagram and the texts of the hexagram and its lines, once for the main hexagram and
 * once for the changed one. The constructor creates six queries, lays out both tabs through
 * buildPage from one Page description each, and binds the pictures, grids and text fields to the
 * queries' sources. Nothing is loaded at that point. Both openers fill the trigram and moving-line
 * fields, then call LoadQueChuPage before LoadQueBienPage, and each of those goes through
 * loadPage. The grids' cell painters read the moving-line fields each time they paint.
 */
#include "ChitietMaiHoa.h"

#include "DBEdit.h"
#include "DBFieldLink.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "LayoutControl.h"
#include "LayoutGroup.h"
#include "LayoutItem.h"
#include "MaiHoaDichSo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Used by all four hexagram queries, main and nuclear on both pages, because a nuclear hexagram is
// looked up by its trigram pair like any other; a row is chosen by the :THUONG_QUAI and :HA_QUAI
// pair.
const QStringList HexagramSql{
    QStringLiteral("select * from que"),
    QStringLiteral("where que.thuong_quai_que = :THUONG_QUAI and "),
    QStringLiteral("      que.ha_quai_que = :HA_QUAI"),
};
// Used by both line queries; :STT_QUE is tied by setMasterSource below to the STT_QUE field of
// that page's hexagram source, so the rows are the lines of whichever hexagram that source holds.
const QStringList LineSql{
    QStringLiteral("select * from hao"),
    QStringLiteral("where hao.stt_que = :STT_QUE"),
};


// A caption above its control, both in one column.
void addCaptioned(LayoutGroup* column, const QString& caption, QWidget* control, Qt::Alignment alignment)
{
    // The caption takes the control's own alignment, so it sits over the control: left over the
    // moving-line label, centred over the nuclear picture.
    auto* label = new QLabel(caption);
    label->setAlignment(alignment);
    column->addWidget(label);
    column->addWidget(control, 0, alignment);
}

} // namespace

// The components of one page, by reference to the window's members.
struct TfrmMaiHoaChitiet::Page
{
    const char* tabName;
    const char* layoutName;
    const char* groupName;
    QString groupCaption; // before a hexagram is loaded
    // Reference members: buildPage assigns through them, so the window's own pointers such as
    // tsQueChu or edHinhQueChu hold the new widgets once it returns. A Page must therefore not
    // outlive the window it refers to.
    QWidget*& tab;
    LayoutControl*& layout;
    LayoutGroup*& group;
    DBGraphicEdit*& picture;
    const char* pictureName;
    QLabel*& movingLine;
    const char* movingLineName;
    DBGraphicEdit*& nuclearPicture;
    const char* nuclearPictureName;
    QString nuclearCaption;
    QLabel*& nuclearName;
    const char* nuclearNameName;
    QPushButton*& close;
    const char* closeName;
    QString textsGroup;
    DBEdit*& hexagramText;
    const char* hexagramTextName;
    QPlainTextEdit*& hexagramTranslation;
    const char* hexagramTranslationName;
    QPlainTextEdit*& hexagramCommentary;
    const char* hexagramCommentaryName;
    QString linesGroup;
    DataGrid*& grid;
    const char* gridName;
    QPlainTextEdit*& lineTranslation;
    const char* lineTranslationName;
    QPlainTextEdit*& lineCommentary;
    const char* lineCommentaryName;
};

TfrmMaiHoaChitiet::TfrmMaiHoaChitiet(QWidget* owner)
    : ReadingWindow(owner, QStringLiteral("frmMaiHoaChitiet"), QStringLiteral(u"Thông tin chi tiết Quẻ Mai Hoa"),
                    QSize(800, 600))
{
    qryQueChu = addQuery("qryQueChu", dsQueChu, "dsQueChu", HexagramSql);
    qryHaoChu = addQuery("qryHaoChu", dsHaoChu, "dsHaoChu", LineSql);
    qryQueHoChu = addQuery("qryQueHoChu", dsQueHoChu, "dsQueHoChu", HexagramSql);
    qryQueBien = addQuery("qryQueBien", dsQueBien, "dsQueBien", HexagramSql);
    qryHaoBien = addQuery("qryHaoBien", dsHaoBien, "dsHaoBien", LineSql);
    qryQueHoBien = addQuery("qryQueHoBien", dsQueHoBien, "dsQueHoBien", HexagramSql);
    // Each line query follows its page's hexagram source through STT_QUE. loadPage reopens the
    // line query after opening the hexagram query, so the lines belong to the hexagram just
    // opened.
    qryHaoChu->setMasterSource(dsQueChu, {QStringLiteral("STT_QUE")});
    qryHaoBien->setMasterSource(dsQueBien, {QStringLiteral("STT_QUE")});
    // For each page the nuclear and line queries come before the hexagram query, which is the line
    // query's master.
    setCloseOrder({qryQueHoChu, qryHaoChu, qryQueChu, qryQueHoBien, qryHaoBien, qryQueBien});

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    lcChitietMaiHoa = addLayoutControl("lcChitietMaiHoa", this);
    outer->addWidget(lcChitietMaiHoa);
    pgMaiHoa = NamedComponent(new QTabWidget, "pgMaiHoa");
    pgMaiHoa->setDocumentMode(true); // flat tabs
    lcChitietMaiHoa->root()->addWidget(pgMaiHoa, 1);

    // Both pages share one layout in buildPage and differ only in these names, captions and member
    // slots.
    const Page main{
        .tabName = "tsQueChu",
        .layoutName = "lcQueChu",
        .groupName = "lcQueChuGroupTenQue",
        .groupCaption = QStringLiteral(u"Quẻ Chủ:"),
        .tab = tsQueChu,
        .layout = lcQueChu,
        .group = lcQueChuGroupTenQue,
        .picture = edHinhQueChu,
        .pictureName = "edHinhQueChu",
        .movingLine = lbHaoDongChu,
        .movingLineName = "lbHaoDongChu",
        .nuclearPicture = edHinhQueHoChu,
        .nuclearPictureName = "edHinhQueHoChu",
        .nuclearCaption = QStringLiteral(u"Quẻ Hỗ - Chủ"),
        .nuclearName = lbQueHoChu,
        .nuclearNameName = "lbQueHoChu",
        .close = btnBack,
        .closeName = "btnBack",
        .textsGroup = QStringLiteral(u"Nội dung Quẻ Chủ"),
        .hexagramText = dxDBEdit1,
        .hexagramTextName = "dxDBEdit1",
        .hexagramTranslation = dxDBMemo3,
        .hexagramTranslationName = "dxDBMemo3",
        .hexagramCommentary = dxDBMemo4,
        .hexagramCommentaryName = "dxDBMemo4",
        .linesGroup = QStringLiteral(u"Nội dung lời hào Quẻ Chủ"),
        .grid = dxgHaoChu,
        .gridName = "dxgHaoChu",
        .lineTranslation = dxDBMemo1,
        .lineTranslationName = "dxDBMemo1",
        .lineCommentary = dxDBMemo2,
        .lineCommentaryName = "dxDBMemo2"
    };
    const Page changed{
        .tabName = "tsQueBien",
        .layoutName = "lcQueBien",
        .groupName = "lcQueBienGroupTenQue",
        .groupCaption = QStringLiteral(u"Quẻ Biến:"),
        .tab = tsQueBien,
        .layout = lcQueBien,
        .group = lcQueBienGroupTenQue,
        .picture = edHinhQueBien,
        .pictureName = "edHinhQueBien",
        .movingLine = lbHaoDongBien,
        .movingLineName = "lbHaoDongBien",
        .nuclearPicture = edHinhQueHoBien,
        .nuclearPictureName = "edHinhQueHoBien",
        .nuclearCaption = QStringLiteral(u"Quẻ Hỗ - Biến"),
        .nuclearName = lbQueHoBien,
        .nuclearNameName = "lbQueHoBien",
        .close = ElPopupButton1,
        .closeName = "ElPopupButton1",
        .textsGroup = QStringLiteral(u"Nội dung Quẻ Biến"),
        .hexagramText = dxDBEdit2,
        .hexagramTextName = "dxDBEdit2",
        .hexagramTranslation = dxDBMemo7,
        .hexagramTranslationName = "dxDBMemo7",
        .hexagramCommentary = dxDBMemo8,
        .hexagramCommentaryName = "dxDBMemo8",
        .linesGroup = QStringLiteral(u"Nội dung lời hào Quẻ Biến"),
        .grid = dxgHaoBien,
        .gridName = "dxgHaoBien",
        .lineTranslation = dxDBMemo5,
        .lineTranslationName = "dxDBMemo5",
        .lineCommentary = dxDBMemo6,
        .lineCommentaryName = "dxDBMemo6"
    };
    // buildPage fills the members that main and changed refer to, so edHinhQueChu, dxgHaoChu and
    // the rest exist only after these two calls; every binding below relies on that.
    pgMaiHoa->addTab(buildPage(main), QStringLiteral(u"Mai Hoa Chủ Quẻ"));
    pgMaiHoa->addTab(buildPage(changed), QStringLiteral(u"Mai Hoa Biến Quẻ"));
    pgMaiHoa->setCurrentIndex(0);

    // The main pictures keep their own size, and the nuclear ones are stretched into the boxes
    // buildPage made with HexagramPictureSize::Nuclear.
    BindHexagramPicture(edHinhQueChu, dsQueChu, PictureFit::OwnSize, [this](auto& c) { edHinhQueChuGetGraphicClass(c); });
    BindHexagramPicture(edHinhQueBien, dsQueBien, PictureFit::OwnSize, [this](auto& c) { edHinhQueBienGetGraphicClass(c); });
    BindHexagramPicture(edHinhQueHoChu, dsQueHoChu, PictureFit::Stretched, [this](auto& c) { edHinhQueHoChuGetGraphicClass(c); });
    BindHexagramPicture(edHinhQueHoBien, dsQueHoBien, PictureFit::Stretched, [this](auto& c) { edHinhQueHoBienGetGraphicClass(c); });

    // One column list serves both line grids, so a change here changes both.
    const QList<DBGridColumn> columns{
        LineNumberColumn(),
        LinePlaceColumn(),
        {QStringLiteral("NGUYEN_HAO"), QStringLiteral(u"Lời hào"), 200},
        {QStringLiteral("DICH_HAO"), QStringLiteral(u"Dịch nghĩa"), 150, false},
        {QStringLiteral("NOIDUNG_HAO"), QStringLiteral(u"Giảng nghĩa"), 150, false},
    };
    // The painter goes through dxgHaoChuCustomDrawCell, which reads FHaoDongChu at paint time. The
    // line it marks is therefore the one the opener set later, not the 0 the field holds during
    // construction.
    BindLineGrid(dxgHaoChu, dsHaoChu, columns, [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
        return dxgHaoChuCustomDrawCell(p, o, i);
    });
    BindLineGrid(dxgHaoBien, dsHaoBien, columns, [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
        return dxgHaoBienCustomDrawCell(p, o, i);
    });

    // The hexagram editors follow dsQueChu and dsQueBien, while the line memos follow the line
    // sources, so the memos show the translation and commentary of the current line row.
    DBFieldLink::bind(dxDBEdit1, dsQueChu, QStringLiteral("NGUYEN_QUE"));
    DBFieldLink::bind(dxDBMemo3, dsQueChu, QStringLiteral("DICH_QUE"));
    DBFieldLink::bind(dxDBMemo4, dsQueChu, QStringLiteral("NOIDUNG_QUE"));
    DBFieldLink::bind(dxDBMemo1, dsHaoChu, QStringLiteral("DICH_HAO"));
    DBFieldLink::bind(dxDBMemo2, dsHaoChu, QStringLiteral("NOIDUNG_HAO"));
    DBFieldLink::bind(dxDBEdit2, dsQueBien, QStringLiteral("NGUYEN_QUE"));
    DBFieldLink::bind(dxDBMemo7, dsQueBien, QStringLiteral("DICH_QUE"));
    DBFieldLink::bind(dxDBMemo8, dsQueBien, QStringLiteral("NOIDUNG_QUE"));
    DBFieldLink::bind(dxDBMemo5, dsHaoBien, QStringLiteral("DICH_HAO"));
    DBFieldLink::bind(dxDBMemo6, dsHaoBien, QStringLiteral("NOIDUNG_HAO"));

    // Either page's close button ends the dialog through accept.
    connect(btnBack, &QPushButton::clicked, this, &QDialog::accept);
    connect(ElPopupButton1, &QPushButton::clicked, this, &QDialog::accept);
    // Nothing to type here: the first page's lines are what a user moves through first.
    dxgHaoChu->view()->setFocus();
    // Called last, once every widget, query and binding exists.
    FormCreate();
}

// Creates one tab's widgets and stores each in the window member that p refers to. The tab holds a
// layout control with one horizontal group: a left column of pictures, labels and the close
// button, and a right column of hexagram texts and line texts. Returns the tab for addTab.
QWidget* TfrmMaiHoaChitiet::buildPage(const Page& p)
{
    p.tab = NamedComponent(new QWidget, p.tabName);
    auto* tabLayout = new QVBoxLayout(p.tab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    p.layout = addLayoutControl(p.layoutName, p.tab);
    tabLayout->addWidget(p.layout);

    // This caption ("Quẻ Chủ:" or "Quẻ Biến:") stands only until loadPage replaces it with the
    // page prefix and the hexagram's name.
    p.group = NamedComponent(p.layout->root()->addGroup(p.groupCaption, Qt::Horizontal, 1), p.groupName);
    p.group->setCaptionAlignment(Qt::AlignHCenter);

    LayoutGroup* left = p.group->addGroup(QString(), Qt::Vertical);
    p.picture = HexagramPictureBox(p.pictureName);
    left->addWidget(p.picture, 0, Qt::AlignHCenter);
    p.movingLine = NamedComponent(new QLabel, p.movingLineName);
    addCaptioned(left, QStringLiteral(u"Hào biến:"), p.movingLine, Qt::AlignLeft);
    p.nuclearPicture = HexagramPictureBox(p.nuclearPictureName, HexagramPictureSize::Nuclear);
    addCaptioned(left, p.nuclearCaption, p.nuclearPicture, Qt::AlignHCenter);
    p.nuclearName = NamedComponent(new QLabel, p.nuclearNameName);
    p.nuclearName->setAlignment(Qt::AlignCenter);
    p.nuclearName->setWordWrap(true);
    left->addWidget(p.nuclearName);
    // The stretch pushes the close button to the bottom of the left column.
    left->addStretch();
    p.close = NamedComponent(new CommandButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral(u"Đó&ng")),
                             p.closeName);
    left->addWidget(p.close);

    // The right column gets 1 and the left none. Inside it the lines group is given 2 against the
    // texts group's 1.
    LayoutGroup* right = p.group->addGroup(QString(), Qt::Vertical, 1);
    LayoutGroup* texts = right->addGroup(p.textsGroup, Qt::Vertical, 1);
    p.hexagramText = NamedComponent(new DBEdit, p.hexagramTextName);
    texts->addItem(QStringLiteral(u"Lời quẻ"), p.hexagramText);
    p.hexagramTranslation = ReadingMemo(p.hexagramTranslationName);
    texts->addItem(QStringLiteral(u"Dịch"), p.hexagramTranslation, 1);
    p.hexagramCommentary = ReadingMemo(p.hexagramCommentaryName);
    texts->addItem(QStringLiteral(u"Lời bàn"), p.hexagramCommentary, 1);

    LayoutGroup* lines = right->addGroup(p.linesGroup, Qt::Vertical, 2);
    p.grid = NamedComponent(new DataGrid, p.gridName);
    lines->addWidget(p.grid, 2);
    p.lineTranslation = ReadingMemo(p.lineTranslationName);
    lines->addItem(QStringLiteral(u"Dịch"), p.lineTranslation, 1);
    p.lineCommentary = ReadingMemo(p.lineCommentaryName);
    lines->addItem(QStringLiteral(u"Lời bàn"), p.lineCommentary, 1);
    return p.tab;
}

// Fills one page in a fixed order. First it opens the hexagram by its trigrams and reads its
// number. Then it reopens the lines, gets the moving line's caption, and sets the group caption
// from prefix and TEN_QUE. Last it derives and opens the nuclear hexagram. NuclearTrigrams needs
// number, so the hexagram query must be open before it runs. number, nuclearUpper and nuclearLower
// are outputs that the callers keep in the window's fields.
void TfrmMaiHoaChitiet::loadPage(const Loaded& p, TTrigramCode upper, TTrigramCode lower, TLineNumber line,
                                 THexagramNumber& number, TTrigramCode& nuclearUpper, TTrigramCode& nuclearLower)
{
    OpenHexagramQuery(p.hexagram, upper, lower);
    number = THexagramNumber(p.hexagram->asInteger(QStringLiteral("STT_QUE")));
    // Close then open re-runs the line query against the hexagram row just opened, so the grid's
    // rows match that hexagram.
    p.lines->close();
    p.lines->open();
    // The caption LocateLineCaption returns for the moving line in the line query goes to the
    // moving-line label below.
    const QString lineCaption = LocateLineCaption(p.lines, line, LineCaptionIndented(), number);
    p.group->setCaption(p.prefix + p.hexagram->asString(QStringLiteral("TEN_QUE")));
    p.movingLine->setText(lineCaption);
    NuclearTrigrams(number, nuclearUpper, nuclearLower);
    OpenHexagramQuery(p.nuclear, nuclearUpper, nuclearLower);
    p.nuclearName->setText(p.nuclear->asString(QStringLiteral("TEN_QUE")));
}

void TfrmMaiHoaChitiet::LoadQueChuPage()
{
    // The prefix ends with a space, unlike the build-time caption "Quẻ Chủ:", because the
    // hexagram's name follows it.
    loadPage({qryQueChu, qryHaoChu, qryQueHoChu, lcQueChuGroupTenQue, lbHaoDongChu, lbQueHoChu, QStringLiteral(u"Quẻ Chủ: ")},
             FThuongQuaiChu, FHaQuaiChu, FHaoDongChu, FSttQueChu, FThuongQuaiHoChu, FHaQuaiHoChu);
}

void TfrmMaiHoaChitiet::LoadQueBienPage()
{
    // Reads FThuongQuaiBien, FHaQuaiBien and FHaoDongBien, so the opener must have filled them
    // through MaiHoaChangedHexagram before this call.
    loadPage({qryQueBien, qryHaoBien, qryQueHoBien, lcQueBienGroupTenQue, lbHaoDongBien, lbQueHoBien,
              QStringLiteral(u"Quẻ Biến: ")},
             FThuongQuaiBien, FHaQuaiBien, FHaoDongBien, FSttQueBien, FThuongQuaiHoBien, FHaQuaiHoBien);
}

void TfrmMaiHoaChitiet::setPageCaption(QWidget* page, const QString& caption)
{
    // indexOf gives -1 for a widget that is not one of the tabs, and QTabWidget ignores that
    // index, so the call then changes nothing; pageCaption returns an empty string for such a
    // widget.
    pgMaiHoa->setTabText(pgMaiHoa->indexOf(page), caption);
}

QString TfrmMaiHoaChitiet::pageCaption(QWidget* page) const
{
    return pgMaiHoa->tabText(pgMaiHoa->indexOf(page));
}

// Each picture handler passes its own editor, so the kind is chosen for that picture alone.
void TfrmMaiHoaChitiet::edHinhQueChuGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueChu, GraphicClass);
}

void TfrmMaiHoaChitiet::edHinhQueBienGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueBien, GraphicClass);
}

void TfrmMaiHoaChitiet::edHinhQueHoChuGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueHoChu, GraphicClass);
}

void TfrmMaiHoaChitiet::edHinhQueHoBienGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueHoBien, GraphicClass);
}

bool TfrmMaiHoaChitiet::dxgHaoChuCustomDrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell)
{
    // Marks the row of FHaoDongChu, read on every paint; PaintMarkedLine's result goes back to the
    // grid unchanged.
    return PaintMarkedLine(painter, option, cell, FHaoDongChu);
}

bool TfrmMaiHoaChitiet::dxgHaoBienCustomDrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell)
{
    // Same as the main grid, but marks FHaoDongBien.
    return PaintMarkedLine(painter, option, cell, FHaoDongBien);
}

// ---- Openers ----

QString DayOfMonthMessage(std::uint8_t code)
{
    // Codes 1, 2 and 3 name a month limit of 30, 29 and 28 days. Any other code, 0 included, gives
    // the empty string that ShowMaiHoaChitiet takes as a valid date.
    switch (code) {
    case 1:
        return QStringLiteral(u"Số ngày trong tháng phải <= 30. Vui lòng chọn lại!");
    case 2:
        return QStringLiteral(u"Số ngày trong tháng phải <= 29. Vui lòng chọn lại!");
    case 3:
        return QStringLiteral(u"Số ngày trong tháng phải <= 28. Vui lòng chọn lại!");
    default:
        return QString();
    }
}

void ShowMaiHoaChitiet(QWidget* owner, int Hour, int Day, int Month, int Year)
{
    // The inputs may still hold the impossible date a cast refused: refuse it the same way.
    if (const QString message = DayOfMonthMessage(ValidateDayOfMonth(Day, Month, Year)); !message.isEmpty()) {
        ShowMsgDlg(message, 0, 0);
        return;
    }
    // MaiHoaDate fills the lunar date fields; FNhuanMH is filled but used nowhere after.
    // MaiHoaNumbers turns the date fields into the main trigrams and moving line.
    // MaiHoaChangedHexagram derives the changed page's three fields from those, and only then can
    // LoadQueBienPage read them.
    ShowReadingWindow<TfrmMaiHoaChitiet>(owner, BuildCursor::HourGlass, [&](TfrmMaiHoaChitiet& w) {
        MaiHoaDate(Hour, Day, Month, Year, w.FChiGioMH, w.FNgayAmMH, w.FThangAmMH, w.FChiNamMH, w.FNhuanMH);
        MaiHoaNumbers(w.FChiGioMH, w.FNgayAmMH, w.FThangAmMH, w.FChiNamMH, w.FThuongQuaiChu, w.FHaQuaiChu, w.FHaoDongChu);
        w.LoadQueChuPage();
        MaiHoaChangedHexagram(w.FThuongQuaiChu, w.FHaQuaiChu, w.FHaoDongChu, w.FThuongQuaiBien, w.FHaQuaiBien,
                              w.FHaoDongBien);
        w.LoadQueBienPage();
    });
}

void ShowDonQueChitiet(QWidget* owner, TTrigramCode Upper, TTrigramCode Lower, TLineNumber MovingLine)
{
    // Starts from the thrown trigrams and line instead of a date, so the lunar date fields stay 0.
    // The rest follows ShowMaiHoaChitiet's order.
    ShowReadingWindow<TfrmMaiHoaChitiet>(owner, BuildCursor::HourGlass, [&](TfrmMaiHoaChitiet& w) {
        w.FThuongQuaiChu = Upper;
        w.FHaQuaiChu = Lower;
        w.FHaoDongChu = MovingLine;
        w.LoadQueChuPage();
        MaiHoaChangedHexagram(w.FThuongQuaiChu, w.FHaQuaiChu, w.FHaoDongChu, w.FThuongQuaiBien, w.FHaQuaiBien,
                              w.FHaoDongBien);
        w.LoadQueBienPage();
        // The title and tab captions are replaced after loading. The group captions still carry
        // the "Quẻ Chủ: " and "Quẻ Biến: " prefixes set by loadPage.
        w.setWindowTitle(QStringLiteral(u"Thông tin chi tiết Độn Quẻ Dịch"));
        w.setPageCaption(w.tsQueChu, QStringLiteral(u"Quẻ Chủ"));
        w.setPageCaption(w.tsQueBien, QStringLiteral(u"Quẻ Biến"));
    });
}
