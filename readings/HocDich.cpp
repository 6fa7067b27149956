/*
 * Builds the study window around two queries: qryQueDich reads the que table, with a where clause
 * chosen by the two combo boxes, and qryHaoDich reads the lines of the hexagram current in
 * qryQueDich, matched on STT_QUE. The left column holds the list, the arrows, the picture and the
 * name, and the right column holds the hexagram's texts and the line grid with its texts. Six
 * transparent labels lie over the picture's lines, and the event filter turns a click on one into
 * FlipLineAndGo, which flips that line and locates the resulting hexagram in the full list.
 * FInitializing stops the combo handlers from reloading while FormCreate sets their starting
 * items, so the lists load only once.
 */
#include "HocDich.h"

#include "DBEdit.h"
#include "DBFieldLink.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "LayoutControl.h"
#include "LayoutGroup.h"
#include "LayoutItem.h"
#include "MaiHoaDichSo.h"
#include "WordCast.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {


// Where the book's pictures draw their lines: line 6 at the top, one line every 14 pixels, each
// bar 8 pixels high starting 14 pixels from the top.
constexpr int PictureLineTop = 14;
// The six lines take 6 × 14 = 84 pixels, which is also the height of the label panel.
constexpr int PictureLineStep = 14;
constexpr int PictureBarHeight = 8;
// A label is 4 pixels taller than a bar, so centring it on its bar puts the label's top 2 pixels
// above the bar's top.
constexpr QSize LineLabelSize{95, 12};


// Builds a 30 by 30 icon-only button. setDefaultAction makes the button trigger the action and
// follow its enabled state, so updateStepActions greys the button when it disables the action.
QToolButton* stepButton(const char* name, QAction* action)
{
    auto* button = NamedComponent(new QToolButton, name);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(false);
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(30, 30);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// Also catches -1, which QComboBox::currentIndex gives when nothing is selected, and returns 0
// instead of reading outside TrigramWordCodes.
TTrigramCode TfrmHocDich::TrigramOfItem(int itemIndex)
{
    // THIÊN, ĐỊA, HỎA, THỦY, LÔI, SƠN, PHONG, TRẠCH run in the word lists' order.
    if (itemIndex < 0 || itemIndex >= int(TrigramWordCodes.size()))
        return 0;
    return TrigramWordCodes[size_t(itemIndex)];
}

TfrmHocDich::TfrmHocDich(QWidget* owner)
    : ReadingWindow(owner, QStringLiteral("frmHocDich"), QStringLiteral(u"Tìm hiểu 64 Quẻ Dịch"), QSize(800, 600))
{
    qryQueDich = addQuery("qryQueDich", dsQueDich, "dsQueDich", {QStringLiteral("select * from que")});
    qryHaoDich = addQuery("qryHaoDich", dsHaoDich, "dsHaoDich",
                          {QStringLiteral("select * from hao"), QStringLiteral("where hao.stt_que = :STT_QUE")});
    // Ties the :STT_QUE parameter to dsQueDich's STT_QUE column, so the line grid shows the lines
    // of whichever hexagram is current in the list.
    qryHaoDich->setMasterSource(dsQueDich, {QStringLiteral("STT_QUE")});
    // The line query closes before the hexagram query it depends on, in the same order
    // RefreshQueList uses.
    setCloseOrder({qryHaoDich, qryQueDich});

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    lcQueDich = addLayoutControl("lcQueDich", this);
    outer->addWidget(lcQueDich);
    LayoutGroup* columns = lcQueDich->root()->addGroup(QString(), Qt::Horizontal, 1);

    // Left: the list, the arrows around the picture, the name and the close button.
    lcQueDichGroupDanhSach = NamedComponent(columns->addGroup(QStringLiteral(u"Danh sách Quẻ Dịch"), Qt::Vertical), "lcQueDichGroupDanhSach");
    LayoutGroup* choices = lcQueDichGroupDanhSach->addGroup(QString(), Qt::Horizontal);
    pkLishQue = NamedComponent(new QComboBox, "pkLishQue");
    // The item positions are the cases in RefreshQueList and pkLishQueChange: 0 lists all
    // hexagrams, 1 lists one upper trigram, 2 lists the doubled ones. Reordering these items
    // changes which filter each choice gets.
    pkLishQue->addItems({QStringLiteral(u"64 Quẻ"), QStringLiteral(u"8 Quẻ"), QStringLiteral(u"Trùng Quái")});
    choices->addItem(QStringLiteral("Xem"), pkLishQue, 1);
    pkListQuai = NamedComponent(new QComboBox, "pkListQuai");
    // TrigramOfItem reads codes by item position, so this order and the order of TrigramWordCodes
    // must stay the same.
    pkListQuai->addItems({QStringLiteral(u"THIÊN"), QStringLiteral(u"ĐỊA"), QStringLiteral(u"HỎA"), QStringLiteral(u"THỦY"),
                          QStringLiteral(u"LÔI"), QStringLiteral(u"SƠN"), QStringLiteral(u"PHONG"), QStringLiteral(u"TRẠCH")});
    // The whole item ("-" and the combo box) is kept, so it can be hidden as one row. It is shown
    // only while pkLishQue is on item 1.
    lcQueDichItemQuai = NamedComponent(choices->addItem(QStringLiteral("-"), pkListQuai, 1), "lcQueDichItemQuai");

    dxgQueDich = NamedComponent(new DataGrid, "dxgQueDich");
    dxgQueDich->setShowGroupPanel(false);
    dxgQueDich->setMinimumWidth(250);
    bindDataGrid(dxgQueDich, dsQueDich,
                 {{QStringLiteral("STT_QUE"), QStringLiteral("STT"), 45, true, Qt::AlignCenter},
                  {QStringLiteral("TEN_QUE"), QStringLiteral(u"Tên Quẻ"), 169},
                  {QStringLiteral("NGUYEN_QUE"), QStringLiteral(u"Lời quẻ"), 150, false},
                  {QStringLiteral("DICH_QUE"), QStringLiteral(u"Dịch"), 150, false},
                  {QStringLiteral("THUONG_QUAI_QUE"), QStringLiteral(u"Thượng quái"), 60, false},
                  {QStringLiteral("HA_QUAI_QUE"), QStringLiteral(u"Hạ Quái"), 60, false}});
    lcQueDichGroupDanhSach->addWidget(dxgQueDich, 1);

    DataSetPrior1 = NamedComponent(new QAction(style()->standardIcon(QStyle::SP_ArrowLeft), QStringLiteral(u"Quẻ trước"), this), "DataSetPrior1");
    DataSetNext1 = NamedComponent(new QAction(style()->standardIcon(QStyle::SP_ArrowRight), QStringLiteral(u"Quẻ sau"), this), "DataSetNext1");
    // The arrows only move the hexagram query's current row. The line grid follows through the
    // master source.
    connect(DataSetPrior1, &QAction::triggered, this, [this] { qryQueDich->prior(); });
    connect(DataSetNext1, &QAction::triggered, this, [this] { qryQueDich->next(); });
    btnPrior = stepButton("btnPrior", DataSetPrior1);
    btnNext = stepButton("btnNext", DataSetNext1);

    LayoutGroup* pictureRow = lcQueDichGroupDanhSach->addGroup(QString(), Qt::Horizontal);
    pictureRow->addWidget(btnPrior, 0, Qt::AlignVCenter);
    LayoutGroup* pictureColumn = pictureRow->addGroup(QString(), Qt::Vertical, 1);
    auto* pictureCaption = NamedComponent(new QLabel(QStringLiteral(u"Tượng Quẻ")), "lcQueDichItemTuong");
    pictureCaption->setAlignment(Qt::AlignCenter);
    pictureColumn->addWidget(pictureCaption);
    // Must be created before buildLineLabels, which places its label panel inside this widget.
    edHinhQueDich = HexagramPictureBox("edHinhQueDich");
    pictureColumn->addWidget(edHinhQueDich, 0, Qt::AlignHCenter);
    pictureRow->addWidget(btnNext, 0, Qt::AlignVCenter);

    dxDBEdit2 = NamedComponent(new DBEdit, "dxDBEdit2");
    dxDBEdit2->setAlignment(Qt::AlignCenter);
    lcQueDichGroupDanhSach->addWidget(dxDBEdit2);
    btnBack = NamedComponent(new CommandButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral(u"Đó&ng")), "btnBack");
    lcQueDichGroupDanhSach->addWidget(btnBack, 0, Qt::AlignRight);

    // Right: the hexagram's texts, its lines and the current line's texts.
    LayoutGroup* right = columns->addGroup(QString(), Qt::Vertical, 1);
    lcQueDichGroupNoiDung = NamedComponent(right->addGroup(QStringLiteral(u"Nội dung Quẻ Dịch"), Qt::Vertical, 1), "lcQueDichGroupNoiDung");
    dxDBEdit1 = NamedComponent(new DBEdit, "dxDBEdit1");
    lcQueDichGroupNoiDung->addItem(QStringLiteral(u"Lời quẻ"), dxDBEdit1);
    dxDBMemo3 = ReadingMemo("dxDBMemo3");
    lcQueDichGroupNoiDung->addItem(QStringLiteral(u"Dịch"), dxDBMemo3, 1);
    dxDBMemo4 = ReadingMemo("dxDBMemo4");
    lcQueDichGroupNoiDung->addItem(QStringLiteral(u"Lời bàn"), dxDBMemo4, 1);

    lcQueDichGroupLoiHao = NamedComponent(right->addGroup(QStringLiteral(u"Nội dung lời hào Quẻ Dịch"), Qt::Vertical, 2), "lcQueDichGroupLoiHao");
    dxgHaoDich = NamedComponent(new DataGrid, "dxgHaoDich");
    lcQueDichGroupLoiHao->addWidget(dxgHaoDich, 2);
    dxDBMemo1 = ReadingMemo("dxDBMemo1");
    lcQueDichGroupLoiHao->addItem(QStringLiteral(u"Dịch"), dxDBMemo1, 1);
    dxDBMemo2 = ReadingMemo("dxDBMemo2");
    lcQueDichGroupLoiHao->addItem(QStringLiteral(u"Lời bàn"), dxDBMemo2, 1);

    BindHexagramPicture(edHinhQueDich, dsQueDich, PictureFit::OwnSize, [this](auto& c) { edHinhQueDichGetGraphicClass(c); });
    // The study window marks no line: the grid's current row is the line being read.
    BindLineGrid(dxgHaoDich, dsHaoDich,
                 {LineNumberColumn(),
                  LinePlaceColumn(),
                  {QStringLiteral("NGUYEN_HAO"), QStringLiteral(u"Lời hào"), 200},
                  {QStringLiteral("DICH_HAO"), QStringLiteral(u"Dịch nghĩa"), 150, false},
                  {QStringLiteral("NOIDUNG_HAO"), QStringLiteral(u"Giảng nghĩa"), 150, false}},
                 {});
    // The hexagram texts come from dsQueDich. The two line memos come from dsHaoDich, so they
    // change with the line grid's current row.
    DBFieldLink::bind(dxDBEdit2, dsQueDich, QStringLiteral("TEN_QUE"));
    DBFieldLink::bind(dxDBEdit1, dsQueDich, QStringLiteral("NGUYEN_QUE"));
    DBFieldLink::bind(dxDBMemo3, dsQueDich, QStringLiteral("DICH_QUE"));
    DBFieldLink::bind(dxDBMemo4, dsQueDich, QStringLiteral("NOIDUNG_QUE"));
    DBFieldLink::bind(dxDBMemo1, dsHaoDich, QStringLiteral("DICH_HAO"));
    DBFieldLink::bind(dxDBMemo2, dsHaoDich, QStringLiteral("NOIDUNG_HAO"));

    buildLineLabels();

    connect(btnBack, &QPushButton::clicked, this, &QDialog::accept);
    connect(pkLishQue, &QComboBox::currentIndexChanged, this, &TfrmHocDich::pkLishQueChange);
    connect(pkListQuai, &QComboBox::currentIndexChanged, this, &TfrmHocDich::pkListQuaiChange);
    // The arrows depend on the current row, the row count and whether the query is open, so each
    // of these three signals re-checks them.
    connect(dsQueDich, &DatasetSource::currentRowChanged, this, &TfrmHocDich::updateStepActions);
    connect(dsQueDich, &DatasetSource::rowsChanged, this, &TfrmHocDich::updateStepActions);
    connect(dsQueDich, &DatasetSource::activeChanged, this, &TfrmHocDich::updateStepActions);

    // Runs after every connect, so the combo signals fired by FormCreate reach handlers that see
    // FInitializing and skip the reload.
    FormCreate();
    // A reader walks the list first.
    dxgQueDich->view()->setFocus();
}

void TfrmHocDich::buildLineLabels()
{
    // The transparent panel lies on the picture itself, so each label stays on its line wherever
    // the layout puts the picture.
    const int frame = edHinhQueDich->frameWidth();
    pnHaoBien = NamedComponent(new QWidget(edHinhQueDich), "pnHaoBien");
    const int panelTop = PictureLineTop - (LineLabelSize.height() - PictureBarHeight) / 2;
    // The panel is 2 pixels wider than a label, and each label sits at x = 1, which leaves one
    // pixel on each side.
    pnHaoBien->setGeometry(frame + 2, frame + panelTop, LineLabelSize.width() + 2, 6 * PictureLineStep);
    const std::array<QLabel**, 6> labels{&lb1, &lb2, &lb3, &lb4, &lb5, &lb6};
    for (int line = 1; line <= 6; ++line) {
        auto* label = new QLabel(pnHaoBien);
        label->setObjectName(QStringLiteral("lb%1").arg(line));
        label->setGeometry(1, (6 - line) * PictureLineStep, LineLabelSize.width(), LineLabelSize.height());
        label->setCursor(Qt::PointingHandCursor);
        label->setToolTip(QStringLiteral(u"Đổi hào %1").arg(line));
        // QLabel has no click signal, so the window filters the label's mouse events instead.
        label->installEventFilter(this);
        *labels[size_t(line - 1)] = label;
    }
}

// Acts on the release, and only when it is still inside the label, so pressing a label and
// dragging off it cancels the click, as on a button. A matched release is consumed; every other
// event goes to ReadingWindow.
bool TfrmHocDich::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        // The parent check keeps the filter to the six line labels, even if other widgets install
        // this window as a filter.
        if (label && label->parent() == pnHaoBien && mouse->button() == Qt::LeftButton
            && label->rect().contains(mouse->position().toPoint())) {
            const std::array<void (TfrmHocDich::*)(), 6> handlers{&TfrmHocDich::lb1Click, &TfrmHocDich::lb2Click,
                                                                  &TfrmHocDich::lb3Click, &TfrmHocDich::lb4Click,
                                                                  &TfrmHocDich::lb5Click, &TfrmHocDich::lb6Click};
            const std::array<QLabel*, 6> labels{lb1, lb2, lb3, lb4, lb5, lb6};
            // The label's index picks its handler: labels[i] is lb(i+1), and its handler calls
            // FlipLineAndGo(i+1).
            for (size_t i = 0; i < labels.size(); ++i)
                if (labels[i] == label)
                    (this->*handlers[i])();
            return true;
        }
    }
    return ReadingWindow::eventFilter(watched, event);
}

void TfrmHocDich::FormCreate()
{
    // setCurrentIndex can fire the combo handlers; the flag makes them skip RefreshQueList, so the
    // lists load once at the end.
    FInitializing = true;
    // The base creation steps run before this window's own items are set.
    ReadingWindow::FormCreate();
    pkLishQue->setCurrentIndex(0);
    pkListQuai->setCurrentIndex(0);
    // Item 0 (the full list) needs no trigram choice, so its row starts hidden.
    lcQueDichItemQuai->hide();
    RefreshQueList();
    FInitializing = false;
}

void TfrmHocDich::RefreshQueList()
{
    // Example: pkListQuai on item 2 gives TrigramWordCodes[2] as the upper trigram, but only case
    // 1 uses it.
    const TTrigramCode upper = TrigramOfItem(pkListQuai->currentIndex());
    // The line query is closed first and reopened after qryQueDich, so it opens against the new
    // list's current hexagram.
    qryHaoDich->close();
    qryQueDich->close();
    switch (pkLishQue->currentIndex()) {
    case 1:
        qryQueDich->setSqlWhere({QStringLiteral("where que.thuong_quai_que = :THUONG_QUAI")});
        qryQueDich->setParam(QStringLiteral("THUONG_QUAI"), int(upper));
        break;
    case 2:
        // Lists the doubled hexagrams, where the upper trigram equals the lower; no parameter is
        // needed.
        qryQueDich->setSqlWhere({QStringLiteral("where que.thuong_quai_que = que.ha_quai_que")});
        break;
    default:
        // No where clause: the full list of hexagrams.
        qryQueDich->setSqlWhere({});
        break;
    }
    qryQueDich->open();
    qryHaoDich->open();
    updateStepActions();
}

void TfrmHocDich::FlipLineAndGo(quint8 Line)
{
    // Needs an open query with a current row, because the trigrams are read from that row.
    if (Line < 1 || Line > 6 || !qryQueDich->isActive() || qryQueDich->currentRow() < 0)
        return;
    // Both trigrams are read before the list switch below, because that switch reloads qryQueDich
    // through pkLishQueChange and the current row would be lost.
    TTrigramCode upper = TTrigramCode(qryQueDich->asInteger(QStringLiteral("THUONG_QUAI_QUE")));
    TTrigramCode lower = TTrigramCode(qryQueDich->asInteger(QStringLiteral("HA_QUAI_QUE")));
    if (pkLishQue->currentIndex() != 0)
        pkLishQue->setCurrentIndex(0); // its handler hides the trigram pick and reloads all 64
    TTrigramCode newUpper = upper;
    TTrigramCode newLower = lower;
    TLineNumber line = Line;
    // Only the new trigram pair is used; the hexagram is found by that pair in the full list.
    MaiHoaChangedHexagram(upper, lower, Line, newUpper, newLower, line);
    qryQueDich->locate(QStringLiteral("THUONG_QUAI_QUE;HA_QUAI_QUE"), {int(newUpper), int(newLower)});
}

// The hexagram is located first, because the line query follows its master. Locating the line
// first would search the previous hexagram's lines. PlaceOn leaves pkLishQue as it is; after
// FormCreate it is on the full list.
void TfrmHocDich::PlaceOn(TTrigramCode upper, TTrigramCode lower, TLineNumber line)
{
    qryQueDich->locate(QStringLiteral("THUONG_QUAI_QUE;HA_QUAI_QUE"), {int(upper), int(lower)});
    qryHaoDich->locate(QStringLiteral("STT_HAO"), {int(line)});
}

// Example: with 64 rows on row 63, Next is disabled. With 8 rows on row 0, Prior is disabled. A
// closed or empty query gives row −1, which disables both.
void TfrmHocDich::updateStepActions()
{
    const int row = qryQueDich->isActive() ? qryQueDich->currentRow() : -1;
    DataSetPrior1->setEnabled(row > 0);
    DataSetNext1->setEnabled(row >= 0 && row < qryQueDich->recordCount() - 1);
}

// The trigram row's visibility is set even during FormCreate; only the reload waits for
// FInitializing to clear.
void TfrmHocDich::pkLishQueChange()
{
    lcQueDichItemQuai->setVisible(pkLishQue->currentIndex() == 1);
    if (!FInitializing)
        RefreshQueList();
}

void TfrmHocDich::pkListQuaiChange()
{
    if (!FInitializing)
        RefreshQueList();
}

void TfrmHocDich::lb1Click() { FlipLineAndGo(1); }
void TfrmHocDich::lb2Click() { FlipLineAndGo(2); }
void TfrmHocDich::lb3Click() { FlipLineAndGo(3); }
void TfrmHocDich::lb4Click() { FlipLineAndGo(4); }
void TfrmHocDich::lb5Click() { FlipLineAndGo(5); }
void TfrmHocDich::lb6Click() { FlipLineAndGo(6); }

// The picture kind is chosen from the picture box itself.
void TfrmHocDich::edHinhQueDichGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueDich, GraphicClass);
}

// Opens the window with no set-up, so it shows the full list at its first row.
void ShowHocDich(QWidget* owner)
{
    ShowReadingWindow<TfrmHocDich>(owner, BuildCursor::HourGlass, [](TfrmHocDich&) {});
}

void ShowHocDichOn(QWidget* owner, TTrigramCode upper, TTrigramCode lower, TLineNumber line)
{
    // The window is placed after it is built, so the hexagram is located in the full list that
    // FormCreate loaded.
    ShowReadingWindow<TfrmHocDich>(owner, BuildCursor::HourGlass, [&](TfrmHocDich& w) { w.PlaceOn(upper, lower, line); });
}
