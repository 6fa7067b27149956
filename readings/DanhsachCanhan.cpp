/*
 * Shows the people of dsNguoi in an editable grid, with add, delete, save and cancel buttons and
 * an OK and cancel pair, and keeps the dialog from closing over an unsaved row. The constructor
 * builds the column list with small helpers that turn a column into a free-text, pick-list or spin
 * editor, then groups the columns into two bands and sizes rows and headers. Every close goes
 * through done, which calls settlePendingChange. That method commits any open cell editor; if the
 * row is still being edited or inserted, it saves on OK and asks the user otherwise. save runs the
 * post inside dsNguoi's tryChange.
 */
#include "DanhsachCanhan.h"

#include "DBGridModel.h"
#include "DatasetSource.h"
#include "DataGrid.h"
#include "DatasetActions.h"
#include "DatasetQuery.h"
#include "LayoutControl.h"
#include "LayoutGroup.h"
#include "MsgDlgForm.h"
#include "PersonFields.h"
#include "StackedMarks.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Each pair's caption is the number's text and its value is the number itself: numberItems(1, 3)
// gives ("1",1), ("2",2), ("3",3). A first greater than last gives an empty list.
QList<std::pair<QString, QVariant>> numberItems(int first, int last)
{
    QList<std::pair<QString, QVariant>> items;
    for (int n = first; n <= last; ++n)
        items.append({QString::number(n), n});
    return items;
}

// These helpers take the column by value and return the changed copy, so they can wrap
// brace-initialised columns inline; each one also makes the column editable.
DBGridColumn editable(DBGridColumn column)
{
    column.editable = true;
    return column;
}

DBGridColumn pickList(DBGridColumn column, QList<std::pair<QString, QVariant>> items)
{
    column.editable = true;
    column.pickList = std::move(items);
    return column;
}

DBGridColumn spin(DBGridColumn column, int minimum, int maximum)
{
    column.editable = true;
    column.spinRange = std::pair{minimum, maximum};
    return column;
}

} // namespace

TfrmDSCanhan::TfrmDSCanhan(QWidget* owner)
    : PersonWindow(owner, "frmDSCanhan", QStringLiteral(u"Danh sách cá nhân"))
{
    // A sizeable window with every border icon.
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(600, 400);

    lcDSCanhan = addLayoutControl("lcDSCanhan");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(lcDSCanhan);

    dxgDSCanhan = new DataGrid;
    dxgDSCanhan->setObjectName(QStringLiteral("dxgDSCanhan"));
    dxgDSCanhan->setShowGroupPanel(false);
    const auto centred = Qt::AlignCenter;
    // The order of this list fixes the column indexes that setBands uses: HO_TEN is 0, NOTES 5,
    // GIO_SINH 6 and NAM_SINH 10.
    const DBGridModel* model = bindDataGrid(dxgDSCanhan, dsNguoi(),
                 {editable({QStringLiteral("HO_TEN"), QStringLiteral(u"Họ và tên"), 150}),
                  pickList({QStringLiteral("GIOI_TINH"), QStringLiteral(u"Giới tính"), 50}, PersonSexItems()),
                  editable({QStringLiteral("DIA_CHI"), QStringLiteral(u"Địa chỉ"), 150}),
                  editable({QStringLiteral("SO_DIENTHOAI"), QStringLiteral(u"Số ĐT"), 80}),
                  editable({QStringLiteral("E_MAIL"), QStringLiteral("Email"), 100, false}),
                  editable({QStringLiteral("NOTES"), QStringLiteral(u"Ghi chú"), 100, false}),
                  pickList({QStringLiteral("GIO_SINH"), QStringLiteral(u"Giờ"), 40, true, centred}, numberItems(0, 23)),
                  spin({QStringLiteral("PHUT_SINH"), QStringLiteral(u"Phút"), 40, true, centred}, 0, 59),
                  pickList({QStringLiteral("NGAY_SINH"), QStringLiteral(u"Ngày"), 40, true, centred}, numberItems(1, 31)),
                  pickList({QStringLiteral("THANG_SINH"), QStringLiteral(u"Tháng"), 45, true, centred}, numberItems(1, 12)),
                  spin({QStringLiteral("NAM_SINH"), QStringLiteral(u"Năm"), 50, true, centred}, 1900, 2100)});
    // The bands cover columns 0 to 5 (name through notes) and 6 to 10 (hour through year). Adding
    // or moving a column above means shifting these ranges.
    dxgDSCanhan->setBands({{QStringLiteral(u"Thông tin cá nhân"), 0, 5}, {QStringLiteral(u"Ngày giờ sinh"), 6, 10}});
    QTableView* view = dxgDSCanhan->view();
    view->verticalHeader()->show(); // the row indicator
    // A row is as tall as the larger of the text height plus 8 and the stacked mark box plus 2.
    view->verticalHeader()->setDefaultSectionSize(
        std::max(view->fontMetrics().height() + 8, StackedMarkBoxHeight(view->fontMetrics()) + 2));
    view->verticalHeader()->setMinimumWidth(view->fontMetrics().horizontalAdvance(QStringLiteral("WW")));
    view->horizontalHeader()->setStretchLastSection(false);
    // Called for an entry the grid refused. The message names the column and its allowed range,
    // and an empty cell is worded differently from a typed value.
    dxgDSCanhan->setRefusedEntry([](const QString& column, const QString& typed, int minimum, int maximum) {
        const QString what = typed.isEmpty() ? QStringLiteral(u"ô để trống") : QStringLiteral(u"giá trị \"%1\"").arg(typed);
        ShowMsgDlg(QStringLiteral(u"Cột \"%1\" chỉ nhận số nguyên từ %2 đến %3; %4 không được ghi.")
                       .arg(column)
                       .arg(minimum)
                       .arg(maximum)
                       .arg(what),
                   0, 2);
    });
    // The record is deleted only when the dialog returns 6.
    recordActions()->setConfirmDelete([this] {
        return ShowMsgDlg(QStringLiteral(u"Bạn có muốn xóa bản ghi này không?"), 4, 1) == 6;
    });

    btnThem = actionButton("btnThem", QStringLiteral(u"&Thêm"), DataSetInsert1);
    btnXoa = actionButton("btnXoa", QStringLiteral(u"&Xóa"), DataSetDelete1);
    btnLuu = actionButton("btnLuu", QStringLiteral(u"&Lưu"), DataSetPost1);
    btnKhongLuu = actionButton("btnKhongLuu", QStringLiteral(u"&Không lưu"), DataSetCancel1);
    btnDongY = new QPushButton(QStringLiteral(u"Đồ&ng ý"), this);
    btnDongY->setObjectName(QStringLiteral("btnDongY"));
    btnBoQua = new QPushButton(QStringLiteral(u"&Bỏ qua"), this);
    btnBoQua->setObjectName(QStringLiteral("btnBoQua"));
    // Neither button is auto-default, so neither becomes the default button that Enter presses
    // while the grid has focus.
    for (QPushButton* button : {btnDongY, btnBoQua})
        button->setAutoDefault(false);
    connect(btnDongY, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnBoQua, &QPushButton::clicked, this, &QDialog::reject);

    lcDSCanhan->root()->addWidget(dxgDSCanhan, 1);
    LayoutGroup* buttons = lcDSCanhan->root()->addGroup(QString(), Qt::Horizontal);
    for (QPushButton* button : {btnThem, btnXoa, btnLuu, btnKhongLuu})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnDongY);
    buttons->addWidget(btnBoQua);

    view->setFocus();
    FormCreate();
    // Every shown column fits the window's width beside the row indicator: the name and the
    // address share the room the others leave, so the grid never scrolls sideways. (With whole
    // rows selected, every caption would be set in bold, wider than its column.)
    QHeaderView* header = view->horizontalHeader();
    header->setHighlightSections(false);
    for (const char* field : {"HO_TEN", "DIA_CHI"})
        header->setSectionResizeMode(model->columnOf(QLatin1String(field)), QHeaderView::Stretch);
}

// accept, reject and closing the window all end here. The dialog closes only if
// settlePendingChange allows it; otherwise it stays open with the row still pending.
void TfrmDSCanhan::done(int result)
{
    if (settlePendingChange(result))
        QDialog::done(result);
}

bool TfrmDSCanhan::settlePendingChange(int result)
{
    DatasetQuery* query = qryNguoi();
    // An editor still open in the grid hands its text to the row first (a shortcut such as Alt+B
    // closes the window without taking the focus from it).
    QTableView* view = dxgDSCanhan->view();
    // commitData and closeEditor are protected slots of QAbstractItemView, so they are reached by
    // name through invokeMethod. Committing before closing keeps the typed text.
    if (QWidget* editor = view->indexWidget(view->currentIndex())) {
        QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(view, "closeEditor", Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
    // With nothing pending, the window closes at once, whatever the result.
    if (query->state() != DatasetQuery::State::Edit && query->state() != DatasetQuery::State::Insert)
        return true;
    // "Đồng ý" saves what the user sees, so the person opened is that one.
    if (result == QDialog::Accepted)
        return save();
    // 6 saves and closes only if the save succeeds. 7 drops the change and closes. Any other
    // answer keeps the window open.
    switch (ShowMsgDlg(QStringLiteral(u"Bản ghi đang sửa chưa được lưu. Bạn có muốn lưu lại không?"), 3, 1)) {
    case 6: return save();
    case 7: query->cancel(); return true;
    default: return false;
    }
}

bool TfrmDSCanhan::save()
{
    // saved stays false unless tryChange runs the lambda and post succeeds, so a failed save
    // returns false and keeps the window open.
    bool saved = false;
    dsNguoi()->tryChange(DatasetSource::Change::Save, [&] { saved = qryNguoi()->post(); });
    return saved;
}
