// Building the Hà Lạc detail window's components: two hexagram pages and the page of patterns.
#include "ChitietHaLac.h"

#include "DataGrid.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "GlobalInterface.h"
#include "GradientPanel.h"
#include "LayoutControl.h"
#include "LayoutGroup.h"
#include "LayoutItem.h"
#include "DBEdit.h"
#include "DBFieldLink.h"
#include "DBGraphicEdit.h"
#include "DBGridModel.h"
#include "MakerAddress.h"
#include "ReadingWindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextEdit>

namespace {

// The colour goes through the palette's WindowText; the minimum height is the font's height plus
// 6, so a 15-pixel font gives 21.
QLabel* signLabel(QWidget* parent, const char* name, const QColor& color)
{
    auto* label = NamedComponent(new QLabel(parent), name);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
    label->setMinimumHeight(label->fontMetrics().height() + 6);
    return label;
}

// An item whose caption stands above its control, as the page's left column has them; a centred
// item centres both.
LayoutItem* itemAbove(LayoutGroup* group, const QString& caption, QWidget* control, Qt::Alignment alignment = {})
{
    // The item's own box layout is turned top-to-bottom so the caption sits above the control; an
    // item whose layout is not a QBoxLayout keeps the group's arrangement.
    LayoutItem* item = group->addItem(caption, control);
    if (auto* box = qobject_cast<QBoxLayout*>(item->layout())) {
        box->setDirection(QBoxLayout::TopToBottom);
        // Only the horizontal bits reach the control; the default empty alignment leaves it where
        // the layout puts it.
        box->setAlignment(control, alignment & Qt::AlignHorizontal_Mask);
    }
    if (item->captionLabel()) {
        // A zero minimum width stops the caption from holding the column wider than its text; with
        // Qt::AlignHCenter the caption gets AlignHCenter together with AlignVCenter.
        item->captionLabel()->setMinimumWidth(0);
        item->captionLabel()->setAlignment(alignment | Qt::AlignVCenter);
    }
    return item;
}

// The ages column is bold; the marked line's row is red in every column.
bool paintPeriodCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell, int markedLine)
{
    // The ages column is found by its field name through FieldNameRole, not by position; the name
    // must match the DAI_VAN_HAO column given to BindLineGrid.
    const bool ages = cell.model()->headerData(cell.column(), Qt::Horizontal, DBGridModel::FieldNameRole).toString()
        == QLatin1String("DAI_VAN_HAO");
    // For every other column PaintMarkedLine decides alone and its answer is passed on unchanged.
    if (!ages)
        return PaintMarkedLine(painter, option, cell, markedLine);
    QStyleOptionViewItem bold(option);
    bold.font.setBold(true);
    // A bold ages cell on the marked line is painted by PaintMarkedLine; any other ages cell is
    // painted bold by a plain delegate, and both cases return true.
    if (PaintMarkedLine(painter, bold, cell, markedLine))
        return true;
    // One function-local delegate, made on first use, serves both grids.
    static QStyledItemDelegate plain;
    plain.paint(painter, bold, cell);
    return true;
}

// The 55 lines of the patterns page, tabs and blanks as they stand.
const char16_t* const PatternLines[] = {
    u"  ",
    u"  10 THỂ CÁCH CĂN BẢN ĐỂ GIẢI ",
    u"ĐOÁN QUẺ HÀ LẠC",
    u"",
    u"      * 10 THỂ CÁCH TỐT",
    u"\t1. Tên Quẻ Tốt (Quái Danh ",
    u"Cát)",
    u"\t2. Hào vị tốt",
    u"\t3. Lời Hào Tốt",
    u"\t4. Được mùa sinh (đắc ",
    u"thời): Như sinh tháng 9 được quẻ ",
    u"Bác, sinh tháng 11 được quẻ Phục",
    u"\t5. Có Yểm trợ (hữu viện): ",
    u"tức Nguyên Đường (lấy làm Thế) ngồi ",
    u"Hào Âm mà được Ứng ngồi Hào ",
    u"Dương (và ngược lại)",
    u"\t6. Số thuận mùa sinh (Số ",
    u"thuận thời): Tức 2 số ÂM và Số ",
    u"DƯƠNG: hoặc âm ít dương nhiều hoặc ",
    u"dương nhiều âm ít, nhưng đều thích ",
    u"nghi với mùa sinh",
    u"\t7. Được Thể (Đắc Thể): Ví ",
    u"dụ: người màng KIM được quẻ THUẦN ",
    u"CẤN (tương tự cho 5 hành)",
    u"\t8. Đáng vị: Người sinh ",
    u"tháng ÂM lại được Nguyên Đường ",
    u"ngồi Hào Âm và ngược lại",
    u"\t9. Hợp Lý: Như người tuổi ",
    u"Canh được quẻ Chấn ở vào Mùa ",
    u"Xuân, Mùa Hạ. Người mạng Kim được ",
    u"quẻ Khôn, Cấn (Thổ sinh Kim)",
    u"\t10. Chúng Tông (Tất cả ",
    u"đều theo): như quẻ có 1 Hào Âm, 5 ",
    u"Hào Dương mà N-Đ ngồi ở Hào Âm và ",
    u"ngược lại\t     ",
    u"    ",
    u"      * 10 THỂ CÁCH KHÔNG TỐT",
    u"\t1. Tên quẻ xấu (Quái Danh ",
    u"Hung)",
    u"\t2. Hào vị xấu (Hào vị Hung)",
    u"\t3. Lời Hào xấu (Từ Hung)",
    u"\t4. Không được mùa sinh ",
    u"(Bất đắc thời)",
    u"\t5. Không yểm trợ (Vô viện)",
    u"\t6. Số nghịch mùa sinh (Số ",
    u"nghịch thời)",
    u"\t7. Không được Thể (bất đắc ",
    u"thể)",
    u"\t8. Không đáng vị (Vị bất ",
    u"đáng)",
    u"\t9. Trái lý (vi lý)",
    u"\t10. Chúng đều ghét (tất ",
    u"chúng)",
    u"",
    u"",
};

} // namespace

void TfrmHaLacChitiet::buildWindow()
{
    // The actions are children of ActionList1, itself a child of the window, so they live as long
    // as the window does.
    ActionList1 = NamedComponent(new QObject(this), "ActionList1");
    acTinhLuuNien = NamedComponent(new QAction(QStringLiteral(u"Xem lưu niên"), ActionList1), "acTinhLuuNien");
    // Both actions exist before the pages are built: each page's print button connects to acInQue
    // and each grid's menu shows acTinhLuuNien.
    acInQue = NamedComponent(new QAction(QStringLiteral(u"&In"), ActionList1), "acInQue");
    connect(acTinhLuuNien, &QAction::triggered, this, &TfrmHaLacChitiet::acTinhLuuNienExecute);
    connect(acInQue, &QAction::triggered, this, &TfrmHaLacChitiet::acInQueExecute);
    // The context menu holds only the annual command; each period grid pops it up on a
    // right-click.
    ElPopupMenu1 = NamedComponent(new QMenu(this), "ElPopupMenu1");
    ElPopupMenu1->addAction(acTinhLuuNien);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    lcChitietHaLac = addLayoutControl("lcChitietHaLac", this);
    outer->addWidget(lcChitietHaLac);
    pgHaLac = NamedComponent(new QTabWidget(lcChitietHaLac), "pgHaLac");
    pgHaLac->setDocumentMode(true);
    // Only the selected tab's caption turns bold and blue.
    pgHaLac->setStyleSheet(QStringLiteral("QTabBar::tab:selected { font-weight: bold; color: blue; }"));
    lcChitietHaLac->root()->addWidget(pgHaLac, 1);

    tsConfig = NamedComponent(buildHexagramPage(HexagramPage::PreHeaven), "tsConfig");
    tsBackupRestore = NamedComponent(buildHexagramPage(HexagramPage::PostHeaven), "tsBackupRestore");
    tsTheCach = NamedComponent(buildPatternsPage(), "tsTheCach");
    // This order fixes the indexes 0, 1 and 2 that CurrentMajorPeriod and acInQueExecute test;
    // addTab makes each page a child of pgHaLac.
    pgHaLac->addTab(tsConfig, QStringLiteral(u"Quẻ Tiên Thiên"));
    pgHaLac->addTab(tsBackupRestore, QStringLiteral(u"Quẻ Hậu Thiên"));
    pgHaLac->addTab(tsTheCach, QStringLiteral(u"Thể Cách Hà Lạc"));
    pgHaLac->setCurrentIndex(0);
}

// `pre` picks the names, captions and the page's three sources; the widgets go into that page's
// members at the end. The page is made without a parent and gets one when buildWindow adds it as a
// tab.
QWidget* TfrmHaLacChitiet::buildHexagramPage(HexagramPage which)
{
    const bool pre = which == HexagramPage::PreHeaven;
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    LayoutControl* control = addLayoutControl(pre ? "lcTienThien" : "lcHauThien", page);
    pageLayout->addWidget(control);
    LayoutGroup* outer = control->root()->addGroup(pre ? QStringLiteral(u"Quẻ Tiên Thiên") : QStringLiteral(u"Quẻ Hậu Thiên"),
                                                   Qt::Horizontal, 1);
    // The group carries the member's name; the loaders later replace its caption with the
    // hexagram's name.
    outer->setObjectName(QLatin1String(pre ? "lcTienThienGroupTenQue" : "lcHauThienGroupTenQue"));
    outer->setCaptionAlignment(Qt::AlignHCenter);
    DatasetSource* hexagram = pre ? dsTienThien : dsHauThien;
    DatasetSource* lines = pre ? dsDaivanTT : dsDaivanHau;
    DatasetSource* nuclear = pre ? dsQueHoTT : dsQueHoHT;

    // Left column: the pictures, the line and the signs, the buttons at its foot.
    LayoutGroup* left = outer->addGroup(QString(), Qt::Vertical);
    DBGraphicEdit* picture =
        HexagramPictureBox(pre ? "edHinhQueTienThien" : "edHinhQueHauThien", HexagramPictureSize::Book, page);
    // The lambda keeps `pre` by value and forwards the decoder to the handler of this page's
    // picture.
    BindHexagramPicture(picture, hexagram, PictureFit::OwnSize, [this, pre](PictureKinds::Decoder& kind) {
        pre ? edHinhQueTienThienGetGraphicClass(kind) : edHinhQueHauThienGetGraphicClass(kind);
    });
    left->addWidget(picture, 0, Qt::AlignHCenter);
    auto* line = signLabel(page, pre ? "lbNguyenDuongTT" : "lbNguyenDuongHau", QColor(255, 128, 64));
    itemAbove(left, QStringLiteral(u"Nguyên Đường:"), line);
    auto* hoaCong = signLabel(page, pre ? "lbHoaCongTT" : "lbHoaCongHau", QColor(0, 128, 0));
    itemAbove(left, QStringLiteral(u"Hóa Công:"), hoaCong);
    auto* tnk = signLabel(page, pre ? "lbTNKTT" : "lbTNKHau", QColor(255, 0, 0));
    itemAbove(left, QStringLiteral(u"Thiên Nguyên Khí:"), tnk);
    auto* dnk = signLabel(page, pre ? "lbDNKTT" : "lbDNKHau", QColor(0, 0, 255));
    itemAbove(left, QStringLiteral(u"Địa Nguyên Khí"), dnk);
    auto* nuclearPicture = NamedComponent(new DBGraphicEdit(page), pre ? "edHinhQueHoTT" : "edHinhQueHoHT");
    BindHexagramPicture(nuclearPicture, nuclear, PictureFit::Stretched, [this, pre](PictureKinds::Decoder& kind) {
        pre ? edHinhQueHoTTGetGraphicClass(kind) : edHinhQueHoHTGetGraphicClass(kind);
    });
    // The nuclear picture is stretched into a fixed 74 by 103 box, unlike the main picture shown
    // at its own size.
    nuclearPicture->setFixedSize(74, 103);
    itemAbove(left, pre ? QStringLiteral(u"Hỗ Tiên Thiên") : QStringLiteral(u"Hỗ Hậu Thiên"), nuclearPicture, Qt::AlignHCenter);
    auto* nuclearName = signLabel(page, pre ? "lbQueHoTT" : "lbQueHoHT", QColor(0, 0, 160));
    nuclearName->setAlignment(Qt::AlignCenter);
    left->addWidget(nuclearName);
    left->addStretch(1);
    auto* print = NamedComponent(new CommandButton(QStringLiteral(u"&In"), page), pre ? "ElPopupButton2" : "ElPopupButton3");
    // The button triggers acInQue, which prints the current page, the one holding this button.
    connect(print, &QPushButton::clicked, acInQue, &QAction::trigger);
    auto* close = NamedComponent(new CommandButton(QStringLiteral(u"Đó&ng"), page), pre ? "btnBack" : "ElPopupButton1");
    // Closing ends the dialog as accepted; the window's queries are closed when it closes.
    connect(close, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    left->addWidget(print);
    left->addWidget(close);

    // Right column: the hexagram's texts, then the major periods.
    LayoutGroup* right = outer->addGroup(QString(), Qt::Vertical, 1);
    LayoutGroup* texts = right->addGroup(QStringLiteral(u"Nội dung Quẻ"), Qt::Vertical);
    auto* judgement = NamedComponent(new DBEdit(page), pre ? "dxDBMaskEdit1" : "dxDBMaskEdit2");
    DBFieldLink::bind(judgement, hexagram, QStringLiteral("NGUYEN_QUE"));
    texts->addItem(QStringLiteral(u"Lời quẻ"), judgement);
    auto* translation = BoundReadingMemo(page, pre ? "dxDBMemo3" : "dxDBMemo7", hexagram, "DICH_QUE");
    texts->addItem(QStringLiteral(u"Dịch"), translation);
    auto* commentary = BoundReadingMemo(page, pre ? "dxDBMemo4" : "dxDBMemo8", hexagram, "NOIDUNG_QUE");
    texts->addItem(QStringLiteral(u"Lời bàn"), commentary);

    LayoutGroup* periods = right->addGroup(QStringLiteral(u"Đại vận"), Qt::Vertical, 1);
    auto* grid = NamedComponent(new DataGrid(page), pre ? "dxgDaivanTien" : "dxgDaivanHau");
    // The columns are named by field, so DAI_VAN_HAO here is what paintPeriodCell looks for;
    // drawing goes to the page's CustomDrawCell handler.
    BindLineGrid(grid, lines,
                 {LineNumberColumn(),
                  LinePlaceColumn(),
                  {QStringLiteral("NGUYEN_HAO"), QStringLiteral(u"Lời hào"), 200},
                  {QStringLiteral("DICH_HAO"), QStringLiteral(u"Dịch nghĩa"), 150, false},
                  {QStringLiteral("NOIDUNG_HAO"), QStringLiteral(u"Giảng nghĩa"), 150, false},
                  {QStringLiteral("DAI_VAN_HAO"), QStringLiteral(u"Đại vận (Tuổi)"), 90, true, Qt::AlignCenter}},
                 [this, pre](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
                     return pre ? dxgDaivanTienCustomDrawCell(p, o, i) : dxgDaivanHauCustomDrawCell(p, o, i);
                 });
    // A right-click shows ElPopupMenu1 at the clicked point, mapped from grid to screen
    // coordinates.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint& at) { ElPopupMenu1->popup(grid->mapToGlobal(at)); });
    // The table's mouse events land on its viewport, so the filter goes there, and eventFilter
    // compares against that viewport.
    grid->view()->viewport()->installEventFilter(this);
    periods->addItem(QStringLiteral(" "), grid, 2);
    auto* lineTranslation = BoundReadingMemo(page, pre ? "dxDBMemo1" : "dxDBMemo5", lines, "DICH_HAO");
    periods->addItem(QStringLiteral(u"Dịch"), lineTranslation, 1);
    auto* lineCommentary = BoundReadingMemo(page, pre ? "dxDBMemo2" : "dxDBMemo6", lines, "NOIDUNG_HAO");
    periods->addItem(QStringLiteral(u"Lời bàn"), lineCommentary, 1);
    auto* reading = BoundReadingMemo(page, pre ? "dxDBMemo9" : "dxDBMemo10", lines, "HALAC_GIAI");
    periods->addItem(QStringLiteral(u"Giải đoán"), reading, 2);

    // The page's widgets are stored in its own members, which the loaders, the print command and
    // eventFilter use.
    if (pre) {
        lcTienThien = control;
        lcTienThienGroupTenQue = outer;
        edHinhQueTienThien = picture;
        lbNguyenDuongTT = line;
        lbHoaCongTT = hoaCong;
        lbTNKTT = tnk;
        lbDNKTT = dnk;
        edHinhQueHoTT = nuclearPicture;
        lbQueHoTT = nuclearName;
        ElPopupButton2 = print;
        btnBack = close;
        dxDBMaskEdit1 = judgement;
        dxDBMemo3 = translation;
        dxDBMemo4 = commentary;
        dxgDaivanTien = grid;
        dxDBMemo1 = lineTranslation;
        dxDBMemo2 = lineCommentary;
        dxDBMemo9 = reading;
    } else {
        lcHauThien = control;
        lcHauThienGroupTenQue = outer;
        edHinhQueHauThien = picture;
        lbNguyenDuongHau = line;
        lbHoaCongHau = hoaCong;
        lbTNKHau = tnk;
        lbDNKHau = dnk;
        edHinhQueHoHT = nuclearPicture;
        lbQueHoHT = nuclearName;
        ElPopupButton3 = print;
        ElPopupButton1 = close;
        dxDBMaskEdit2 = judgement;
        dxDBMemo7 = translation;
        dxDBMemo8 = commentary;
        dxgDaivanHau = grid;
        dxDBMemo5 = lineTranslation;
        dxDBMemo6 = lineCommentary;
        dxDBMemo10 = reading;
    }
    return page;
}

// A gradient banner with the logo, the read-only pattern text, then a bottom row with a label and
// two clickable links.
QWidget* TfrmHaLacChitiet::buildPatternsPage()
{
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    lcTheCachHaLac = addLayoutControl("lcTheCachHaLac", page);
    pageLayout->addWidget(lcTheCachHaLac);
    LayoutGroup* root = lcTheCachHaLac->root();

    ElPanel1 = NamedComponent(new GradientPanel(page), "ElPanel1");
    ElPanel1->setGradientStart(ColorValue(0xE6B186)); // RGB(134,177,230)
    ElPanel1->setGradientEnd(ColorValue(0xFBF2EE));   // RGB(238,242,251)
    auto* banner = new QHBoxLayout(ElPanel1);
    banner->setContentsMargins(6, 4, 6, 4);
    imgQUAVEL = NamedComponent(new QLabel(ElPanel1), "imgQUAVEL");
    imgQUAVEL->setFixedSize(91, 27);
    // The maker's logo is the main window's picture; a window shown without it keeps the panel.
    const QString logo = QStringLiteral(":/main/logo.svg");
    // A ":/" path is looked up in the compiled resources; without the file the label stays empty
    // and the banner still shows.
    if (QFile::exists(logo))
        imgQUAVEL->setPixmap(QIcon(logo).pixmap(QSize(91, 27)));
    banner->addWidget(imgQUAVEL);
    banner->addStretch(1);
    root->addWidget(ElPanel1);

    TntRichEdit1 = NamedComponent(new QTextEdit(page), "TntRichEdit1");
    TntRichEdit1->setReadOnly(true);
    TntRichEdit1->setFrameShape(QFrame::NoFrame);
    // The tab stop fixes where the "\t" entries of PatternLines start.
    TntRichEdit1->setTabStopDistance(48);
    // Each line of the text stays one line, as written, and the scroll bar stays put, so the
    // page keeps its width whatever the window's height.
    TntRichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    TntRichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QStringList lines;
    for (const char16_t* line : PatternLines)
        lines << QString::fromUtf16(line);
    // Joined with '\n', each array entry becomes one line of the text.
    TntRichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
    root->addWidget(TntRichEdit1, 1);

    LayoutGroup* bottom = root->addGroup(QString(), Qt::Horizontal);
    ElLabel1 = NamedComponent(new QLabel(QStringLiteral(u"Chưa hỗ trợ trong phiên bản 2.0"), page), "ElLabel1");
    bottom->addWidget(ElLabel1);
    bottom->addStretch(1);
    // Each link is blue, shows a pointing hand and is watched by eventFilter, which turns a mouse
    // release on it into a click.
    const auto link = [&](const char* name, const QString& text) {
        auto* label = NamedComponent(new QLabel(text, page), name);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        label->setPalette(p);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        return label;
    };
    lbmailto = link("lbmailto", MakerMailAddress);
    lbvisitto = link("lbvisitto", MakerWebPage);
    // The two links are added with captions beside them, after the stretch that pushes them right.
    bottom->addItem(QStringLiteral(u"Thư đến:"), lbmailto);
    bottom->addItem(QStringLiteral(u"Tới thăm:"), lbvisitto);
    return page;
}

bool TfrmHaLacChitiet::dxgDaivanTienCustomDrawCell(QPainter* painter, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index)
{
    // The marked line is the page's nguyên đường, so that row's cells are painted red.
    return paintPeriodCell(painter, option, index, FNguyenDuongTT);
}

bool TfrmHaLacChitiet::dxgDaivanHauCustomDrawCell(QPainter* painter, const QStyleOptionViewItem& option,
                                                  const QModelIndex& index)
{
    return paintPeriodCell(painter, option, index, FNguyenDuongHT);
}

bool TfrmHaLacChitiet::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse release on a link label opens the mail or web address; a double-click on either
    // period grid's viewport opens the annual reading, the pre-heaven one through the action, the
    // post-heaven one by calling acTinhLuuNienExecute.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lbmailto)
            lbmailtoClick();
        else if (watched == lbvisitto)
            lbvisittoClick();
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == dxgDaivanTien->view()->viewport())
            dxgDaivanTienDblClick();
        else if (watched == dxgDaivanHau->view()->viewport())
            acTinhLuuNienExecute();
    }
    // The filter never consumes an event itself; it returns what the base class answers.
    return QDialog::eventFilter(watched, event);
}
