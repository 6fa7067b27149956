// Building the components of the annual and monthly windows: the grid of periods with the
// period's picture, line and signs on the left, the texts and lines on the right.
#include "PeriodReadingWindow.h"

#include "DBEdit.h"
#include "DBFieldLink.h"
#include "DBGraphicEdit.h"
#include "DBGridModel.h"
#include "DataGrid.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "LayoutControl.h"
#include "LayoutGroup.h"
#include "LayoutItem.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Names the object and returns the same pointer, so it can be created, named and assigned in one
// expression.
template <typename T>
T* named(T* object, const QString& name)
{
    object->setObjectName(name);
    return object;
}

QLabel* signLabel(QWidget* parent, const QString& name)
{
    auto* label = named(new QLabel(parent), name);
    // One line of the font plus 6 pixels, so an empty sign label keeps its row height before any
    // caption is set.
    label->setMinimumHeight(label->fontMetrics().height() + 6);
    return label;
}

} // namespace

// The four pointers are stored first because showLine, showSigns, paintMarkedLine and setReport
// read them. Every widget made below has the window as its parent.
void TPeriodReadingWindow::buildWindow(DatasetQuery* periods, DatasetSource* periodsSource, DatasetQuery* lines,
                                       DatasetSource* linesSource, const QList<DBGridColumn>& columns,
                                       const QString& sortField)
{
    m_periods = periods;
    m_periodsSource = periodsSource;
    m_lines = lines;
    m_linesSource = linesSource;

    // The print action hangs on a plain QObject owned by the window. The In button only triggers
    // it, and nothing here connects its triggered signal.
    ActionList1 = named(new QObject(this), QStringLiteral("ActionList1"));
    acPrint = named(new QAction(QStringLiteral(u"&In"), ActionList1), QStringLiteral("acPrint"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    lcQueChu = addLayoutControl("lcQueChu", this);
    outer->addWidget(lcQueChu);
    LayoutGroup* root = lcQueChu->root();
    // Turns the root group into a row, so the left and right groups sit side by side. A root
    // layout that is not a box layout is left as it is.
    if (auto* box = qobject_cast<QBoxLayout*>(root->layout()))
        box->setDirection(QBoxLayout::LeftToRight);

    // Left: the periods, then the current period's picture, name, line and signs.
    LayoutGroup* left = root->addGroup(m_texts.listGroup, Qt::Vertical);
    m_periodGrid = named(new DataGrid(this), m_texts.gridName);
    bindDataGrid(m_periodGrid, periodsSource, columns, sortField, Qt::AscendingOrder);
    m_periodGrid->setShowGroupPanel(false);
    m_periodGrid->setMinimumWidth(230);
    left->addWidget(m_periodGrid, 1);

    edHinhQueChu = HexagramPictureBox("edHinhQueChu", HexagramPictureSize::Book, this);
    // The lambda reads edHinhQueChu only when the picture is decoded, so the kind comes from the
    // KIEU_HINH field of the period row current at that time.
    BindHexagramPicture(edHinhQueChu, periodsSource, PictureFit::OwnSize,
                        [this](PictureKinds::Decoder& kind) { ChooseHexagramPictureKind(edHinhQueChu, kind); });
    LayoutItem* pictureItem = left->addItem(QStringLiteral(u"Tượng Quẻ"), edHinhQueChu);
    // Puts the caption above the picture and centres both, instead of the item's default
    // placement.
    if (auto* box = qobject_cast<QBoxLayout*>(pictureItem->layout())) {
        box->setDirection(QBoxLayout::TopToBottom);
        box->setAlignment(edHinhQueChu, Qt::AlignHCenter);
    }
    pictureItem->captionLabel()->setAlignment(Qt::AlignCenter);
    pictureItem->setShowBorder(false);

    dxDBEdit2 = named(new DBEdit(this), QStringLiteral("dxDBEdit2"));
    DBFieldLink::bind(dxDBEdit2, periodsSource, QStringLiteral("TEN_QUE"));
    QFont bold = dxDBEdit2->font();
    bold.setBold(true);
    dxDBEdit2->setFont(bold);
    dxDBEdit2->setAlignment(Qt::AlignCenter);
    dxDBEdit2->setFrame(false);
    // With an empty caption and no border, the period's bold name sits right under the picture as
    // its title.
    left->addItem(QString(), dxDBEdit2)->setShowBorder(false);

    lbNguyenDuongLuuNien = signLabel(this, QStringLiteral("lbNguyenDuongLuuNien"));
    left->addItem(QStringLiteral(u"Hào biến:"), lbNguyenDuongLuuNien);
    lbHoaCongLN = signLabel(this, QStringLiteral("lbHoaCongLN"));
    left->addItem(QStringLiteral(u"Hóa công:"), lbHoaCongLN);
    lbTNKLN = signLabel(this, QStringLiteral("lbTNKLN"));
    left->addItem(QStringLiteral(u"TNK"), lbTNKLN);
    lbDNKLN = signLabel(this, QStringLiteral("lbDNKLN"));
    left->addItem(QStringLiteral(u"ĐNK:"), lbDNKLN);

    LayoutGroup* buttons = left->addGroup(QString(), Qt::Horizontal);
    buttons->addStretch(1);
    ElPopupButton2 = named(new CommandButton(QStringLiteral(u"&In"), this), QStringLiteral("ElPopupButton2"));
    connect(ElPopupButton2, &QPushButton::clicked, acPrint, &QAction::trigger);
    buttons->addWidget(ElPopupButton2);
    btnBack = named(new CommandButton(QStringLiteral(u"Đó&ng"), this), QStringLiteral("btnBack"));
    // Accepting goes through done(), which ReadingWindow overrides so that it closes the queries
    // in its close order before the window ends.
    connect(btnBack, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(btnBack);
    buttons->addStretch(1);

    // Right: the hexagram's texts, then its lines.
    LayoutGroup* right = root->addGroup(QString(), Qt::Vertical, 1);
    LayoutGroup* texts = right->addGroup(m_texts.contentGroup, Qt::Vertical);
    dxDBEdit1 = named(new DBEdit(this), QStringLiteral("dxDBEdit1"));
    dxDBEdit1->setReadOnly(true);
    DBFieldLink::bind(dxDBEdit1, periodsSource, QStringLiteral("NGUYEN_QUE"));
    texts->addItem(QStringLiteral(u"Lời quẻ"), dxDBEdit1);
    dxDBMemo3 = BoundReadingMemo(this, "dxDBMemo3", periodsSource, "DICH_QUE");
    texts->addItem(QStringLiteral(u"Dịch"), dxDBMemo3);
    dxDBMemo4 = BoundReadingMemo(this, "dxDBMemo4", periodsSource, "NOIDUNG_QUE");
    texts->addItem(QStringLiteral(u"Lời bàn"), dxDBMemo4);

    LayoutGroup* lineGroup = right->addGroup(m_texts.linesGroup, Qt::Vertical, 1);
    dxgHaoChu = named(new DataGrid(this), QStringLiteral("dxgHaoChu"));
    // The marker lambda hands each cell to paintMarkedLine. Only cells of the current period's
    // nguyên đường line are painted red, and other cells are drawn by the grid as usual.
    BindLineGrid(dxgHaoChu, linesSource,
                 {LineNumberColumn(),
                  LinePlaceColumn(),
                  {QStringLiteral("NGUYEN_HAO"), QStringLiteral(u"Lời hào"), 200},
                  {QStringLiteral("DICH_HAO"), QStringLiteral(u"Dịch nghĩa"), 150, false},
                  {QStringLiteral("NOIDUNG_HAO"), QStringLiteral(u"Giảng nghĩa"), 150, false}},
                 [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
                     return paintMarkedLine(p, o, i);
                 });
    // Stretch factors 2, 1, 1 and 2: the grid and the Giải đoán memo each get twice the spare
    // height of each of the two middle memos.
    lineGroup->addItem(QStringLiteral(" "), dxgHaoChu, 2);
    dxDBMemo1 = BoundReadingMemo(this, "dxDBMemo1", linesSource, "DICH_HAO");
    lineGroup->addItem(QStringLiteral(u"Dịch"), dxDBMemo1, 1);
    dxDBMemo2 = BoundReadingMemo(this, "dxDBMemo2", linesSource, "NOIDUNG_HAO");
    lineGroup->addItem(QStringLiteral(u"Lời bàn"), dxDBMemo2, 1);
    edHaLacGiaidoan = BoundReadingMemo(this, "edHaLacGiaidoan", linesSource, "HALAC_GIAI");
    lineGroup->addItem(QStringLiteral(u"Giải đoán"), edHaLacGiaidoan, 2);
}
