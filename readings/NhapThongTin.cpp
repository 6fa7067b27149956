/*
 * Edits, in a fixed-size dialog, one person record of the PersonWindow base's query. The
 * constructor lays out a person group, a birth group and a row of record buttons. It then binds
 * the person editors as editable and the birth editors with the default access on a light ground.
 * When first shown on an inserted record, the dialog remembers that record's non-null values, and
 * cancelling the insert starts a new one with the same values. Every way of closing cancels any
 * pending edit or insert.
 */
#include "NhapThongTin.h"

#include "ColorValue.h"
#include "DBEdit.h"
#include "DBFieldLink.h"
#include "DatasetActions.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "LayoutControl.h"
#include "LayoutGroup.h"
#include "LayoutItem.h"
#include "PaintedCaption.h"
#include "PersonFields.h"
#include "ShellOpen.h"
#include "StackedMarks.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The birth data comes from the main window: its editors are read-only on a light ground.
constexpr ColorValue BirthDataGround{16250096};

// Both roles are set because the birth editors are of two kinds, spin boxes and combo boxes.
void paintBirthDataGround(QWidget* editor)
{
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, BirthDataGround.toQColor());
    palette.setColor(QPalette::Button, BirthDataGround.toQColor());
    editor->setPalette(palette);
}

QComboBox* numberList(const char* name, int first, int last)
{
    auto* list = named(new QComboBox, name);
    // Each item's text and data are the same number; for example, edGio holds "0" to "23" with
    // data 0 to 23.
    for (int n = first; n <= last; ++n)
        list->addItem(QString::number(n), n);
    return list;
}

QSpinBox* spinEdit(const char* name, int minimum, int maximum)
{
    auto* spin = named(new QSpinBox, name);
    spin->setRange(minimum, maximum);
    return spin;
}

} // namespace

TfrmNhapThongTin::TfrmNhapThongTin(QWidget* owner)
    : PersonWindow(owner, "frmNhapThongTin", QStringLiteral(u"Thông tin cá nhân"))
{
    ElFormCaption1 = PaintedCaption::acrossTheTop(this, PaintedCaption::CloseButton, PaintedCaption::Border::Fixed);
    lcTTCanhan = addLayoutControl("lcTTCanhan");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(lcTTCanhan);

    LayoutGroup* person = lcTTCanhan->root()->addGroup(QStringLiteral(u"Thông tin cá nhân"));
    person->setObjectName(QStringLiteral("lcTTCanhanGroupPerson"));
    edHoten = named(new DBEdit, "edHoten");
    edGioitinh = named(new QComboBox, "edGioitinh");
    // Each item shows the text and stores the value in the bound field.
    for (const auto& [text, value] : PersonSexItems())
        edGioitinh->addItem(text, value);
    LayoutGroup* nameRow = person->addGroup(QString(), Qt::Horizontal);
    // The stretch of 1 gives the name most of the row, leaving the sex list at its own width.
    LayoutItem* nameItem = nameRow->addItem(QStringLiteral(u"Họ Tên"), edHoten, 1);
    nameRow->addItem(QStringLiteral(u"Giới tính"), edGioitinh);
    edDiachi = named(new DBEdit, "edDiachi");
    LayoutItem* addressItem = person->addItem(QStringLiteral(u"Địa chỉ"), edDiachi);
    // The mail address is a link: its button hands it to the desktop's mail program.
    edEmail = named(new DBEdit, "edEmail");
    QFont linkFont = edEmail->font();
    linkFont.setUnderline(true);
    edEmail->setFont(linkFont);
    QPalette linkPalette = edEmail->palette();
    linkPalette.setColor(QPalette::Text, QColor(0, 0, 255));
    edEmail->setPalette(linkPalette);
    QAction* sendMail = edEmail->addAction(style()->standardIcon(QStyle::SP_ArrowRight), QLineEdit::TrailingPosition);
    sendMail->setObjectName(QStringLiteral("acGuiEmail"));
    sendMail->setToolTip(QStringLiteral(u"Gửi thư"));
    connect(sendMail, &QAction::triggered, this, [this] {
        const QString address = edEmail->text().trimmed();
        // A blank or all-space address does nothing; otherwise the trimmed text goes through
        // MailtoAddress.
        if (!address.isEmpty())
            ShellOpen::openAddress(MailtoAddress(address));
    });
    edSoDT = named(new DBEdit, "edSoDT");
    LayoutGroup* contactRow = person->addGroup(QString(), Qt::Horizontal);
    LayoutItem* mailItem = contactRow->addItem(QStringLiteral("E-mail"), edEmail, 1);
    contactRow->addItem(QStringLiteral(u"Số ĐT"), edSoDT);
    edNotes = named(new QPlainTextEdit, "edNotes");
    // Tab moves to the next control instead of typing a tab into the notes.
    edNotes->setTabChangesFocus(true);
    // For example, a line spacing of 13 gives a height of at least 34.
    edNotes->setMinimumHeight(edNotes->fontMetrics().lineSpacing() * 2 + 8);
    LayoutItem* notes = person->addItem(QStringLiteral(u"Ghi chú"), edNotes, 1);
    // The caption is top-aligned so it stays beside the notes' first line as the box grows.
    if (notes->captionLabel())
        notes->captionLabel()->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    LayoutGroup* birth = lcTTCanhan->root()->addGroup(QStringLiteral(u"Ngày giờ sinh"), Qt::Horizontal);
    birth->setObjectName(QStringLiteral("lcTTCanhanGroupBirth"));
    edGio = numberList("edGio", 0, 23);
    edPhut = spinEdit("edPhut", 0, 59);
    edNgay = numberList("edNgay", 1, 31);
    edThang = numberList("edThang", 1, 12);
    edNam = spinEdit("edNam", 1900, 2100);
    birth->addItem(QStringLiteral(u"Giờ"), edGio);
    birth->addItem(QString(), edPhut);
    birth->addItem(QStringLiteral(u"Ngày"), edNgay);
    birth->addItem(QStringLiteral(u"Tháng"), edThang);
    birth->addItem(QStringLiteral(u"Năm"), edNam);

    // Each button runs the dataset action it is given.
    btnThem = actionButton("btnThem", QStringLiteral(u"&Thêm"), DataSetInsert1);
    btnXoa = actionButton("btnXoa", QStringLiteral(u"&Xóa"), DataSetDelete1);
    btnLuu = actionButton("btnLuu", QStringLiteral(u"&Lưu"), DataSetPost1);
    btnKhongLuu = actionButton("btnKhongLuu", QStringLiteral(u"&Không lưu"), DataSetCancel1);
    btnDong = named(new QPushButton(QStringLiteral(u"Đó&ng")), "btnDong");
    btnDong->setAutoDefault(false);
    // Đóng only accepts; done then cancels any unsaved edit on the way out, so changes must be
    // saved with Lưu first.
    connect(btnDong, &QPushButton::clicked, this, &QDialog::accept);
    LayoutGroup* buttons = lcTTCanhan->root()->addGroup(QString(), Qt::Horizontal);
    lcTTCanhanItemIns = named(buttons->addItem(QString(), btnThem), "lcTTCanhanItemIns");
    lcTTCanhanItemDel = named(buttons->addItem(QString(), btnXoa), "lcTTCanhanItemDel");
    lcTTCanhanItemIns->hide(); // the entry window neither adds nor deletes records
    lcTTCanhanItemDel->hide();
    buttons->addItem(QString(), btnLuu)->setShowBorder(false);
    buttons->addItem(QString(), btnKhongLuu)->setShowBorder(false);
    buttons->addStretch();
    buttons->addItem(QString(), btnDong)->setShowBorder(false);

    DatasetSource* source = dsNguoi();
    using Access = DBFieldLink::Access;
    DBFieldLink::bind(edHoten, source, QStringLiteral("HO_TEN"), Access::Editable);
    DBFieldLink::bind(edGioitinh, source, QStringLiteral("GIOI_TINH"), Access::Editable);
    DBFieldLink::bind(edDiachi, source, QStringLiteral("DIA_CHI"), Access::Editable);
    DBFieldLink::bind(edEmail, source, QStringLiteral("E_MAIL"), Access::Editable);
    DBFieldLink::bind(edSoDT, source, QStringLiteral("SO_DIENTHOAI"), Access::Editable);
    DBFieldLink::bind(edNotes, source, QStringLiteral("NOTES"), Access::Editable);
    // Bound without an Access argument, so DBFieldLink's default applies.
    for (auto [editor, field] : {std::pair<QWidget*, const char*>{edGio, "GIO_SINH"}, {edPhut, "PHUT_SINH"},
                                 {edNgay, "NGAY_SINH"}, {edThang, "THANG_SINH"}, {edNam, "NAM_SINH"}}) {
        DBFieldLink::bind(editor, source, QString::fromLatin1(field));
        paintBirthDataGround(editor);
    }

    connect(recordActions(), &DatasetActions::cancelled, this, [this](DatasetQuery::State state) {
        // Only a cancelled insert starts a new record; cancelling an edit leaves the record as it
        // was.
        if (state == DatasetQuery::State::Insert)
            StartFreshRecord();
    });

    edHoten->setFocus();
    FormCreate();
    // The boxes of the person group start at one left edge, the widest caption's.
    int captionWidth = 0;
    for (const LayoutItem* item : {nameItem, addressItem, mailItem, notes})
        captionWidth = std::max(captionWidth, item->captionLabel()->sizeHint().width());
    for (const LayoutItem* item : {nameItem, addressItem, mailItem, notes})
        item->captionLabel()->setMinimumWidth(captionWidth);
    // Room for the marks stacked over capitals ("Ất", "Ố"), in the font the style gave.
    for (DBEdit* edit : {edHoten, edDiachi, edEmail, edSoDT}) {
        const QFontMetrics metrics(edit->font());
        // The box's own padding is added to the taller text height; for example, a marks box of
        // 20, a size hint of 22 and a font height of 16 give 20 + 22 - 16 = 26.
        edit->setMinimumHeight(StackedMarkBoxHeight(metrics) + edit->sizeHint().height() - metrics.height());
    }
    // The notes are a data-bound editor too: the ground and border the style gave the boxes.
    edNotes->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; border: 1px solid %2; }")
                               .arg(edHoten->color().toQColor().name(), edHoten->borderColor().toQColor().name()));
    // A fixed-size window whose client area below the caption bar is as designed (the notes take
    // what height is left), larger only where this system's fonts cannot fit in it.
    setFixedSize(minimumSizeHint().expandedTo(QSize(442, 266 + ElFormCaption1->minimumHeight())));
}

void TfrmNhapThongTin::showEvent(QShowEvent* event)
{
    // The opener has inserted the record and set its birth data: that is the record this window is for.
    const DatasetQuery* query = qryNguoi();
    // Captured once, and only in Insert state, so later shows or an edited record leave
    // m_openedWith as it is.
    if (m_openedWith.isEmpty() && query->state() == DatasetQuery::State::Insert)
        for (const QString& field : query->fieldNames())
            if (!query->isNull(field))
                m_openedWith.append({field, query->value(field)});
    PersonWindow::showEvent(event);
}

void TfrmNhapThongTin::StartFreshRecord()
{
    DatasetQuery* query = qryNguoi();
    // Inserts a new record, then copies the opener's values back into it.
    query->insert();
    for (const auto& [field, value] : std::as_const(m_openedWith))
        query->setValue(field, value);
    edHoten->setFocus();
}

void TfrmNhapThongTin::FormClose()
{
    const DatasetQuery* query = qryNguoi();
    // Only a pending edit or insert is cancelled; a record that is only being browsed is left
    // alone.
    if (query->state() == DatasetQuery::State::Edit || query->state() == DatasetQuery::State::Insert)
        qryNguoi()->cancel();
}

void TfrmNhapThongTin::done(int result)
{
    // accept, reject and the close box all reach done, so each way out drops unsaved changes
    // before the dialog closes.
    FormClose();
    QDialog::done(result);
}
