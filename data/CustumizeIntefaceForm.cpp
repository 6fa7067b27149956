/*
 * Builds and runs the dialog in which the user picks one of seven preset looks, or changes the
 * edit-box style piece by piece, with sample editors, a sample menu and a sample grid showing the
 * result. Presets holds each look's border and button settings and its sample colours. ApplyPreset
 * copies one preset into ActiveStyleController, the samples and the layout look-and-feel, and
 * records its index in FStyleIndex. The picker widgets write each change straight into
 * ActiveStyleController, and ShowControllerValues copies its settings back into them. OK stores
 * everything through Registry in one batch; only when that succeeds are the settings pushed into
 * InterfaceDM's controller and every top-level window restyled.
 */
#include "CustumizeIntefaceForm.h"

#include "BarManager.h"
#include "DMInterface.h"
#include "DataGrid.h"
#include "DateEdit.h"
#include "EditStyleController.h"
#include "GlobalInterface.h"
#include "GradientPanel.h"
#include "GraphicButton.h"
#include "LayoutControl.h"
#include "LayoutGroup.h"
#include "LayoutItem.h"
#include "LayoutLookAndFeel.h"
#include "MsgDlgForm.h"
#include "PaintedCaption.h"
#include "Registry.h"
#include "SystemErrorText.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QTableView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionToolButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

// One look: the border and button settings that are copied into the style controller, then the
// colours of the sample grid and of the top panel's gradient. The gradient colours and the border
// colour also paint the preset button's picture.
struct TfrmCustomizeInterface::Preset
{
    QString caption;
    ColorValue borderColor;
    EditStyleController::BorderStyle borderStyle;
    EditStyleController::ButtonStyle buttonStyle;
    EditStyleController::ButtonTransparence buttonTransparence;
    bool shadow;
    bool hotTrack;
    ColorValue gridHeader, groupPanel, groupNode, groupPanelFont;
    ColorValue gradientStart, gradientEnd;
};

namespace {

// Tells the user that the settings were not stored, and why, from the store's error code.
void tellNotStored(quint32 error)
{
    // The store's path is shown with native separators, so the message names the file as the
    // user's system writes it.
    const QString store = QDir::toNativeSeparators(Registry::storeFilePath(RegistryRoot::CurrentUser));
    // BadDb means the store file itself is unusable; any other code is reported as a failed write.
    const QString why = error == SystemError::BadDb
        ? QStringLiteral(u"Tệp thiết lập %1 bị hỏng hoặc không phải là một tệp thông thường.").arg(store)
        : QStringLiteral(u"Không ghi được vào tệp thiết lập %1: thư mục không cho ghi hoặc ổ đĩa đã đầy.").arg(store);
    ShowMsgDlg(QStringLiteral(u"Chưa lưu được tùy chọn giao diện; giao diện chưa thay đổi.\n") + why, 0, 2);
}

using ESC = EditStyleController;

// A picture for a preset button: the style's top-panel gradient with one trigram on it.
QPixmap presetPicture(ColorValue top, ColorValue bottom, ColorValue border, const QPixmap& trigram)
{
    // 32 by 32 matches the icon size the preset buttons are given. The rounded rectangle is inset
    // by 1.5, so its one-pixel outline falls on whole pixels.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, 32);
    gradient.setColorAt(0, top.toQColor());
    gradient.setColorAt(1, bottom.toQColor());
    QPainterPath path;
    path.addRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
    p.fillPath(path, gradient);
    // The outline is the preset's border colour with its brightness divided by 1.3.
    p.setPen(QPen(border.toQColor().darker(130), 1));
    p.drawPath(path);
    // A null trigram, as when InterfaceDM is missing or gives fewer than four pictures, leaves
    // only the gradient.
    if (!trigram.isNull())
        p.drawPixmap(4, 4, trigram);
    return picture;
}

// The colour box's button: three dots.
QIcon ellipsisIcon()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // Three 2-by-2 dots at x 3, 7 and 11, low in the box at y 10.
    for (int x : {3, 7, 11})
        p.fillRect(x, 10, 2, 2, QColor(0x30, 0x30, 0x30));
    return QIcon(picture);
}

// The sample menu's pictures: 0 delete, 1 add, 2 details.
QList<QPixmap> sampleMenuPictures()
{
    QList<QPixmap> pictures;
    // The index of each picture matters: the constructor picks them by number for the sample menu.
    for (int i = 0; i < 3; ++i) {
        QPixmap picture(16, 16);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        if (i == 0) {
            p.setPen(QPen(QColor(0xC6, 0x28, 0x28), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(4, 4, 12, 12);
            p.drawLine(12, 4, 4, 12);
        } else if (i == 1) {
            p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(8, 3, 8, 13);
            p.drawLine(3, 8, 13, 8);
        } else {
            p.setPen(QColor(0x1F, 0x4E, 0x9C));
            p.setBrush(QColor(0xE8, 0xF0, 0xFB));
            p.drawRect(QRectF(2.5, 1.5, 11, 13));
            for (int y = 5; y <= 11; y += 3)
                p.drawLine(5, y, 11, y);
        }
        pictures << picture;
    }
    return pictures;
}

// Each item's data is its position in texts. The change handlers cast that number straight to a
// style enum, so a list's texts must follow the order of the values they are read as.
QComboBox* pickList(const char* name, const QStringList& texts, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < texts.size(); ++i)
        box->addItem(texts[i], i);
    return box;
}

QCheckBox* checkBox(const char* name, const QString& text, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

void setPickedNumber(QComboBox* box, int number)
{
    // findData gives -1 for a number no item holds, which clears the selection. The change
    // handlers then skip their update, because the current index is negative.
    box->setCurrentIndex(box->findData(number));
}
}

// Index order 0 to 6: "Mây cỏ", "Khói sương", "Ban mai", "Trúc xanh", "Cổ điển", "Bóng trăng", "Thủy Thiên".
const TfrmCustomizeInterface::Preset TfrmCustomizeInterface::Presets[7] = {
    {QStringLiteral(u"Mây cỏ"), rgb(0xFFC093), ESC::BorderSingle, ESC::ButtonSimple, ESC::TransparenceNone, true, true,
     rgb(0xC0EAFE), rgb(0xBDD0DD), rgb(0xD7F4FF), rgb(0x000000), rgb(0xF2D8C2), rgb(0xFBF2EA)},
    {QStringLiteral(u"Khói sương"), rgb(0x9FA7AA), ESC::BorderSingle, ESC::Button3D, ESC::TransparenceNone, false, true,
     rgb(0xE1E1E1), rgb(0xD7D7D7), rgb(0xF0F0F0), rgb(0x000000), rgb(0x9FA7AA), rgb(0xF8F8F8)},
    {QStringLiteral(u"Ban mai"), rgb(0xB7C0DB), ESC::BorderSingle, ESC::Button3D, ESC::TransparenceHideInactive, false, true,
     rgb(0xB9D7FF), rgb(0xC2D7EB), rgb(0xE6F0FF), rgb(0x000000), rgb(0xCCE0FF), rgb(0xECF4FF)},
    {QStringLiteral(u"Trúc xanh"), rgb(0xBABEA7), ESC::BorderFlat, ESC::ButtonDefault, ESC::TransparenceNone, false, false,
     rgb(0xD9E2D3), rgb(0xBDCEB3), rgb(0xEDF1EB), rgb(0x000000), rgb(0xCCDBC1), rgb(0xF2F5EF)},
    {QStringLiteral(u"Cổ điển"), rgb(0xF0CAA6), ESC::BorderFlat, ESC::ButtonDefault, ESC::TransparenceNone, false, false,
     ColorValue::buttonFace(), ColorValue::buttonShadow(), ColorValue::buttonFace(), rgb(0x000000), ColorValue::buttonShadow(),
     ColorValue::buttonFace()},
    {QStringLiteral(u"Bóng trăng"), rgb(0xB4D3DE), ESC::BorderSingle, ESC::ButtonSimple, ESC::TransparenceNone, false, true,
     rgb(0xC0EAFE), rgb(0xBDD0DD), rgb(0xD7F4FF), rgb(0x000000), rgb(0xA6E7FF), rgb(0xF0FBFF)},
    {QStringLiteral(u"Thủy Thiên"), rgb(0x209C860C), ESC::BorderSingle, ESC::ButtonSimple, ESC::TransparenceNone, true, true,
     rgb(0xC0EAFE), rgb(0xBDD0DD), rgb(0xD7F4FF), rgb(0x209C860C), rgb(0x20DCD5BC), rgb(0x20F2EFE7)},
};

// The order matters here. The look-and-feel list and the sample menu must exist before
// buildWindow, and FormCreate reads the widgets that buildWindow makes.
TfrmCustomizeInterface::TfrmCustomizeInterface(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ActiveStyleController(new EditStyleController(this)),
      ColorDialog(new QColorDialog(this)),
      barManager(new BarManager(this)),
      barppSample(new QMenu(this)),
      ImageList(sampleMenuPictures())
{
    setObjectName(QStringLiteral("frmCustomizeInterface"));
    ActiveStyleController->setObjectName(QStringLiteral("ActiveStyleController"));
    ColorDialog->setObjectName(QStringLiteral("ColorDialog"));
    barManager->setObjectName(QStringLiteral("barManager"));
    barppSample->setObjectName(QStringLiteral("barppSample"));
    const char* lookNames[] = {"Mayco", "Khoisuong", "Banmai", "Trucxanh", "Codien", "Bongtrang", "Thuythien"};
    // Entry i of dxLayoutLookAndFeelListGobal is the look for preset i; ApplyPreset and FormCreate
    // index the list with a preset number.
    for (int i = 0; i <= 6; ++i) {
        dxLayoutLookAndFeelListGobal << TInterfaceDM::CreateStyleLookAndFeel(i, this);
        dxLayoutLookAndFeelListGobal[i]->setObjectName(QString::fromLatin1(lookNames[i]));
    }
    // These are named handles to the same objects the list holds, not separate looks.
    Mayco = dxLayoutLookAndFeelListGobal[0];
    Khoisuong = dxLayoutLookAndFeelListGobal[1];
    Banmai = dxLayoutLookAndFeelListGobal[2];
    Trucxanh = dxLayoutLookAndFeelListGobal[3];
    Codien = dxLayoutLookAndFeelListGobal[4];
    Bongtrang = dxLayoutLookAndFeelListGobal[5];
    Thuythien = dxLayoutLookAndFeelListGobal[6];

    barManager->setStyle(BarManager::Flat);
    // Picture 1 is "add" and picture 0 is "delete", as sampleMenuPictures draws them; two entries
    // have no picture.
    barppSample->addAction(QIcon(ImageList[1]), QStringLiteral(u"Thêm mới"));
    barppSample->addAction(QIcon(ImageList[0]), QStringLiteral(u"Xóa"));
    barppSample->addAction(QStringLiteral(u"Lưu"));
    barppSample->addAction(QStringLiteral(u"Không lưu"));
    barppSample->addSeparator();
    barppSample->addAction(QIcon(ImageList[2]), QStringLiteral(u"Chi tiết"));

    // buildWindow must run before FormCreate, which fills the widgets it creates from the style in
    // use.
    buildWindow();
    FormCreate();
    CentreOnScreen(this);
}

void TfrmCustomizeInterface::buildWindow()
{
    setWindowTitle(QStringLiteral(u"Tùy chọn giao diện"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    ElFormCaption1 = PaintedCaption::acrossTheTop(this, PaintedCaption::CloseButton, PaintedCaption::Border::Resizable);
    // The painted caption's height is added to both the starting and the minimum size, so the body
    // keeps its designed room.
    const int caption = ElFormCaption1->minimumHeight();
    resize(592, 416 + caption);
    setMinimumSize(525, 350 + caption);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, rgb(0xEFF3F3).toQColor());
    setPalette(pal);
    setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    pnTop = new GradientPanel(this);
    pnTop->setObjectName(QStringLiteral("pnTop"));
    // 66 leaves room for the 55-pixel buttons and the 5-pixel margins above and below.
    pnTop->setFixedHeight(66);
    auto* presets = new QHBoxLayout(pnTop);
    presets->setContentsMargins(6, 5, 6, 5);
    presets->setSpacing(2);
    // Left to right: Thủy Thiên, Mây cỏ, Khói sương, Ban mai, Trúc xanh, Bóng trăng, Cổ điển.
    const struct
    {
        // Each entry holds where the new button is stored, its object name, its preset index and
        // its click slot. The row's left-to-right order differs from the index order.
        GraphicButton** button;
        const char* name;
        int index;
        void (TfrmCustomizeInterface::*click)();
    } buttons[] = {
        {&BQuavel, "BQuavel", 6, &TfrmCustomizeInterface::BQuavelClick},
        {&BSample, "BSample", 0, &TfrmCustomizeInterface::BSampleClick},
        {&BWeb, "BWeb", 1, &TfrmCustomizeInterface::BWebClick},
        {&BRealBlank, "BRealBlank", 2, &TfrmCustomizeInterface::BRealBlankClick},
        {&BFlat, "BFlat", 3, &TfrmCustomizeInterface::BFlatClick},
        {&BCustomize, "BCustomize", 5, &TfrmCustomizeInterface::BCustomizeClick},
        {&BStandard, "BStandard", 4, &TfrmCustomizeInterface::BStandardClick},
    };
    // A button's caption and picture come from the preset with its index, not from its place in
    // the row: BQuavel, first from the left, shows preset 6.
    for (const auto& b : buttons) {
        const Preset& preset = Presets[b.index];
        auto* button = new GraphicButton(pnTop);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setText(preset.caption);
        button->setFixedSize(75, 55);
        button->setCheckable(true);
        // Without InterfaceDM no trigrams are loaded, and value(3) then returns a null pixmap, so
        // the picture is the gradient alone.
        const QList<QPixmap> trigrams = InterfaceDM ? InterfaceDM->StyleImages(b.index) : QList<QPixmap>();
        button->setIcon(QIcon(presetPicture(preset.gradientStart, preset.gradientEnd, preset.borderColor,
                                            trigrams.value(3))));
        button->setIconSize(QSize(32, 32));
        // Like radio buttons, but pressing the one that is down raises it.
        connect(button, &QAbstractButton::toggled, this, [this, button](bool down) {
            // Only a button going down clears the others. A button going up touches nothing, so
            // all seven can be up at once.
            if (down)
                for (int i = 0; i <= 6; ++i)
                    if (presetButton(i) != button)
                        presetButton(i)->setChecked(false);
        });
        // QAbstractButton emits toggled before clicked, so the exclusivity above is settled before
        // the preset is applied. Clicking a button that is down raises it but still applies its
        // preset.
        connect(button, &QAbstractButton::clicked, this, b.click);
        *b.button = button;
        presets->addWidget(button);
    }
    presets->addStretch();
    outer->addWidget(pnTop);

    dxLayoutControl = new LayoutControl(this);
    dxLayoutControl->setObjectName(QStringLiteral("dxLayoutControl"));
    outer->addWidget(dxLayoutControl, 1);
    LayoutGroup* root = dxLayoutControl->root();
    // Two columns, so that everything fits at the smallest size: the samples at the left, the
    // settings with OK and cancel under them at the right.
    LayoutGroup* body = root->addGroup(QString(), Qt::Horizontal, 1);
    LayoutGroup* left = body->addGroup(QString(), Qt::Vertical, 1);
    LayoutGroup* right = body->addGroup(QString(), Qt::Vertical);

    LayoutGroup* show = left->addGroup(QStringLiteral(u"Hiển thị"), Qt::Vertical);
    edName = new QLineEdit(QStringLiteral(u"Nguyễn Văn An"));
    edName->setObjectName(QStringLiteral("edName"));
    dxDateEdit1 = new DateEdit;
    dxDateEdit1->setObjectName(QStringLiteral("dxDateEdit1"));
    dxDateEdit1->setDate(QDate(2010, 1, 1));
    ieNoiSinh = pickList("ieNoiSinh",
                         {QStringLiteral(u"TP. HỒ Chí Minh"), QStringLiteral(u"Hà Nội"), QStringLiteral(u"Huế"),
                          QStringLiteral(u"Đà Lạt"), QStringLiteral(u"Cao Bằng"), QStringLiteral(u"Cà Mau")},
                         nullptr);
    // The list's first entry is spelt with a capital Ồ, the text shown is not.
    ieNoiSinh->setEditable(true);
    ieNoiSinh->setEditText(QStringLiteral(u"TP. Hồ Chí Minh"));
    ieNgheNghiep = pickList("ieNgheNghiep",
                            {QStringLiteral(u"Kiến Trúc Sư"), QStringLiteral(u"Giáo viên"), QStringLiteral(u"Lập trình viên"),
                             QStringLiteral(u"Bảo vệ"), QStringLiteral(u"Luật sư")},
                            nullptr);
    const std::pair<const char16_t*, QWidget*> shownItems[] = {
        {u"Họ tên", edName}, {u"Ngày sinh", dxDateEdit1}, {u"Nơi sinh", ieNoiSinh}, {u"Nghề nghiệp", ieNgheNghiep}};
    // Each sample editor is bound to the dialog's own controller. It therefore shows
    // ActiveStyleController's settings, not those of InterfaceDM's controller, until OK copies
    // them over.
    for (const auto& [caption, editor] : shownItems) {
        show->addItem(QString::fromUtf16(caption), editor)->setShowBorder(false);
        ActiveStyleController->bind(editor);
    }

    LayoutGroup* menu = left->addGroup(QStringLiteral(u"Menu tương tác"), Qt::Horizontal);
    ieMenuStyle = pickList("ieMenuStyle", {QStringLiteral(u"Bình thường"), QStringLiteral(u"Sâu hơn"), QStringLiteral(u"Phẳng hơn")},
                           nullptr);
    menu->addItem(QStringLiteral(u"Phong cách"), ieMenuStyle, 1)->setShowBorder(false);
    ActiveStyleController->bind(ieMenuStyle);
    btnTestMenu = new QToolButton;
    btnTestMenu->setObjectName(QStringLiteral("btnTestMenu"));
    btnTestMenu->setText(QStringLiteral("Xem"));
    // MenuButtonPopup splits the button. The main part emits clicked, and the arrow would open the
    // menu under the button if the event filter did not take the press first.
    btnTestMenu->setPopupMode(QToolButton::MenuButtonPopup);
    btnTestMenu->setMenu(barppSample);
    btnTestMenu->setMinimumWidth(70);
    btnTestMenu->setMinimumHeight(btnTestMenu->minimumSizeHint().height());
    // The arrow opens the sample menu where the mouse is, as the button does, not under the button.
    btnTestMenu->installEventFilter(this);
    connect(btnTestMenu, &QToolButton::clicked, this, &TfrmCustomizeInterface::btnTestMenuClick);
    menu->addWidget(btnTestMenu);

    LayoutGroup* gridGroup = left->addGroup(QStringLiteral(u"Lưới dữ liệu"), Qt::Vertical, 1);
    dxgSample = new DataGrid;
    dxgSample->setObjectName(QStringLiteral("dxgSample"));
    // The model has three columns and no rows, so the grid shows only its header and group panel,
    // which is where the preset colours appear.
    auto* columns = new QStandardItemModel(0, 3, dxgSample);
    columns->setHorizontalHeaderLabels({QStringLiteral(u"Cột thứ nhất"), QStringLiteral(u"Cột thứ hai"), QStringLiteral(u"Cột thứ ba")});
    dxgSample->setSourceModel(columns);
    // The three columns share the width, so each shows its whole title at every window size.
    dxgSample->view()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dxgSample->setMinimumSize(200, 60);
    // The group panel's hint wraps rather than losing its end in a narrow window.
    if (auto* hint = dxgSample->findChild<QLabel*>(QStringLiteral("groupPanel")))
        hint->setWordWrap(true);
    gridGroup->addItem(QString(), dxgSample, 1);

    LayoutGroup* settings = right->addGroup(QStringLiteral(u"Thông số giao diện"), Qt::Vertical, 1);
    settings->addWidget(buildCustomizePanel());
    settings->addStretch();

    LayoutGroup* bottom = right->addGroup(QString(), Qt::Horizontal);
    bottom->addStretch();
    btnOK = new QPushButton(QStringLiteral(u"Đồ&ng ý"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnLoaibo = new QPushButton(QStringLiteral(u"&Bỏ qua"));
    btnLoaibo->setObjectName(QStringLiteral("btnLoaibo"));
    bottom->addWidget(btnOK);
    bottom->addWidget(btnLoaibo);
    connect(btnOK, &QPushButton::clicked, this, &TfrmCustomizeInterface::btnOKClick);
    connect(btnLoaibo, &QPushButton::clicked, this, &QDialog::reject);

    connect(ieMenuStyle, &QComboBox::currentIndexChanged, this, &TfrmCustomizeInterface::ieMenuStyleChange);
}

QWidget* TfrmCustomizeInterface::buildCustomizePanel()
{
    pnCustomize = new QWidget;
    pnCustomize->setObjectName(QStringLiteral("pnCustomize"));
    auto* grid = new QGridLayout(pnCustomize);
    grid->setContentsMargins(2, 0, 2, 0);
    grid->setVerticalSpacing(1);
    int row = 0;
    auto section = [&](const QString& title) {
        auto* label = new QLabel(title, pnCustomize);
        QFont bold = font(); // the window's: a label with a style sheet takes no font from its parent
        bold.setBold(true);
        label->setFont(bold);
        // The bottom border underlines each section title across both columns.
        label->setStyleSheet(QStringLiteral("border-bottom: 1px solid palette(mid);"));
        grid->addWidget(label, row++, 0, 1, 2);
    };
    // Each editor sits in column 1 with its label in column 0. The label's buddy makes its &
    // mnemonic move focus to the editor.
    auto labelled = [&](const QString& text, QWidget* editor) {
        auto* label = new QLabel(text, pnCustomize);
        label->setBuddy(editor);
        grid->addWidget(label, row, 0);
        grid->addWidget(editor, row++, 1);
    };

    section(QStringLiteral(u"Đường viền"));
    edBorderColor = new QLineEdit(pnCustomize);
    edBorderColor->setObjectName(QStringLiteral("edBorderColor"));
    // The colour box is read-only and shows the colour as its Base colour. The trailing button,
    // Ctrl+M and a double click each open the colour dialog.
    edBorderColor->setReadOnly(true);
    edBorderColor->setContextMenuPolicy(Qt::NoContextMenu);
    QAction* pick = edBorderColor->addAction(ellipsisIcon(), QLineEdit::TrailingPosition);
    pick->setToolTip(QStringLiteral("Ctrl+M"));
    connect(pick, &QAction::triggered, this, &TfrmCustomizeInterface::edBorderColorButtonClick);
    // As a WidgetShortcut, Ctrl+M works only while the colour box has focus.
    auto* pickKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), edBorderColor, nullptr, nullptr, Qt::WidgetShortcut);
    connect(pickKey, &QShortcut::activated, this, &TfrmCustomizeInterface::edBorderColorButtonClick);
    // The filter turns a double click in the box into the colour dialog.
    edBorderColor->installEventFilter(this);
    labelled(QStringLiteral(u"&Màu"), edBorderColor);
    ieBorderStyle = pickList("ieBorderStyle",
                             {QStringLiteral(u"Không viền"), QStringLiteral(u"Viền đơn"), QStringLiteral(u"Viền đậm"),
                              QStringLiteral(u"Phẳng"), QStringLiteral("3D")},
                             pnCustomize);
    labelled(QStringLiteral(u"&Kiểu"), ieBorderStyle);

    section(QStringLiteral(u"Nút"));
    ieButtonViewStyle = pickList("ieButtonViewStyle",
                                 {QStringLiteral(u"Chuẩn"), QStringLiteral("3D"), QStringLiteral(u"Phẳng"),
                                  QStringLiteral(u"Đơn giản"), QStringLiteral(u"Siêu phẳng")},
                                 pnCustomize);
    labelled(QStringLiteral(u"Kiểu"), ieButtonViewStyle);
    ieButtonTransparence = pickList("ieButtonTransparence",
                                    {QStringLiteral(u"Không dùng"), QStringLiteral(u"Lúc không chọn"),
                                     QStringLiteral(u"Luôn luôn nổi"), QStringLiteral(u"Giấu lúc không chọn")},
                                    pnCustomize);
    labelled(QStringLiteral(u"Bề mặt"), ieButtonTransparence);

    section(QStringLiteral(u"Canh lề"));
    cbLeft = checkBox("cbLeft", QStringLiteral(u"Trái"), pnCustomize);
    cbRight = checkBox("cbRight", QStringLiteral(u"Phải"), pnCustomize);
    cbTop = checkBox("cbTop", QStringLiteral(u"Trên"), pnCustomize);
    cbBottom = checkBox("cbBottom", QStringLiteral(u"Dưới"), pnCustomize);
    grid->addWidget(cbLeft, row, 0);
    grid->addWidget(cbRight, row++, 1);
    grid->addWidget(cbTop, row, 0);
    grid->addWidget(cbBottom, row++, 1);

    section(QStringLiteral(u"Khác"));
    cbHotTrack = checkBox("cbHotTrack", QStringLiteral("&HotTrack"), pnCustomize);
    cbShadow = checkBox("cbShadow", QStringLiteral(u"&Có bóng"), pnCustomize);
    grid->addWidget(cbHotTrack, row, 0);
    grid->addWidget(cbShadow, row++, 1);
    // Column 1 takes the spare width, so the editors widen while the labels keep their size.
    grid->setColumnStretch(1, 1);

    // The connections are made after pickList has filled the lists. The index change that adding
    // the first item causes therefore reaches no handler.
    connect(cbLeft, &QCheckBox::toggled, this, &TfrmCustomizeInterface::cbLeftClick);
    connect(cbTop, &QCheckBox::toggled, this, &TfrmCustomizeInterface::cbTopChange);
    connect(cbRight, &QCheckBox::toggled, this, &TfrmCustomizeInterface::cbRightChange);
    connect(cbBottom, &QCheckBox::toggled, this, &TfrmCustomizeInterface::cbBottomChange);
    connect(cbHotTrack, &QCheckBox::toggled, this, &TfrmCustomizeInterface::cbHotTrackClick);
    connect(cbShadow, &QCheckBox::toggled, this, &TfrmCustomizeInterface::cbShadowClick);
    connect(ieBorderStyle, &QComboBox::currentIndexChanged, this, &TfrmCustomizeInterface::ieBorderStyleChange);
    connect(ieButtonViewStyle, &QComboBox::currentIndexChanged, this, &TfrmCustomizeInterface::ieButtonViewStyleChange);
    connect(ieButtonTransparence, &QComboBox::currentIndexChanged, this, &TfrmCustomizeInterface::ieButtonTransparenceChange);
    return pnCustomize;
}

void TfrmCustomizeInterface::FormCreate()
{
    // Starts from the style in use: its index and, when InterfaceDM exists, a copy of the shared
    // controller's settings.
    FStyleIndex = ActiveStyleIndex;
    if (InterfaceDM)
        ActiveStyleController->assign(*InterfaceDM->StyleController);
    ShowControllerValues();
    // The sample menu shows the style the list shows from the start.
    ieMenuStyleChange();
    // A stored index outside 0 to 6 leaves the layout look, the sample colours and the preset
    // buttons as built, with every button up.
    if (FStyleIndex >= 0 && FStyleIndex <= 6) {
        dxLayoutControl->setLookAndFeel(dxLayoutLookAndFeelListGobal[FStyleIndex]);
        SetSampleColors(Presets[FStyleIndex]);
        showPresetDown(FStyleIndex);
    }
}

GraphicButton* TfrmCustomizeInterface::presetButton(int index) const
{
    // Maps a preset index to its button, the reverse of the table in buildWindow. index must be 0
    // to 6.
    GraphicButton* const byIndex[7] = {BSample, BWeb, BRealBlank, BFlat, BStandard, BCustomize, BQuavel};
    return byIndex[index];
}

void TfrmCustomizeInterface::showPresetDown(int index)
{
    GraphicButton* button = presetButton(index);
    // Only the button being set down is blocked, so its toggled handler does not run. The others
    // are set up, and a button going up does nothing in that handler.
    const QSignalBlocker block(button);
    for (int i = 0; i <= 6; ++i)
        presetButton(i)->setChecked(i == index);
}

void TfrmCustomizeInterface::ApplyPreset(int index)
{
    const Preset& p = Presets[index];
    // Starting from the current settings keeps whatever the preset does not name. The edges are
    // always reset to all four.
    EditStyleController::Settings s = ActiveStyleController->settings();
    s.borderColor = p.borderColor;
    s.borderStyle = p.borderStyle;
    s.buttonStyle = p.buttonStyle;
    s.buttonTransparence = p.buttonTransparence;
    s.shadow = p.shadow;
    s.hotTrack = p.hotTrack;
    s.edges = EditStyleController::AllEdges;
    ActiveStyleController->setSettings(s);
    SetSampleColors(p);
    ShowControllerValues();
    // FStyleIndex changes only here and in FormCreate, and it is the number OK stores as
    // PosActiveStyle. The preset buttons' states are left to the click that called this.
    dxLayoutControl->setLookAndFeel(dxLayoutLookAndFeelListGobal[index]);
    FStyleIndex = index;
}

void TfrmCustomizeInterface::BSampleClick() { ApplyPreset(0); }
void TfrmCustomizeInterface::BWebClick() { ApplyPreset(1); }
void TfrmCustomizeInterface::BRealBlankClick() { ApplyPreset(2); }
void TfrmCustomizeInterface::BFlatClick() { ApplyPreset(3); }
void TfrmCustomizeInterface::BStandardClick() { ApplyPreset(4); }
void TfrmCustomizeInterface::BCustomizeClick() { ApplyPreset(5); }
void TfrmCustomizeInterface::BQuavelClick() { ApplyPreset(6); }

// Sets colours only, on the grid and the top panel; the callers set the layout control's look
// separately.
void TfrmCustomizeInterface::SetSampleColors(const Preset& preset)
{
    dxgSample->setHeaderColor(preset.gridHeader);
    dxgSample->setGroupPanelColor(preset.groupPanel);
    dxgSample->setGroupNodeColor(preset.groupNode);
    dxgSample->setGroupPanelFontColor(preset.groupPanelFont);
    pnTop->setGradientStart(preset.gradientStart);
    pnTop->setGradientEnd(preset.gradientEnd);
}

void TfrmCustomizeInterface::ShowControllerValues()
{
    const EditStyleController::Settings s = ActiveStyleController->settings();
    // Only the Base colour changes here, whereas edBorderColorButtonClick also sets a contrasting
    // text colour.
    QPalette pal = edBorderColor->palette();
    pal.setColor(QPalette::Base, s.borderColor.toQColor());
    edBorderColor->setPalette(pal);
    // Setting the pickers and boxes fires their change handlers, which only write the same values
    // back into ActiveStyleController.
    setPickedNumber(ieBorderStyle, s.borderStyle);
    setPickedNumber(ieButtonViewStyle, s.buttonStyle);
    setPickedNumber(ieButtonTransparence, s.buttonTransparence);
    cbHotTrack->setChecked(s.hotTrack);
    cbShadow->setChecked(s.shadow);
    cbLeft->setChecked(s.edges & EditStyleController::EdgeLeft);
    cbRight->setChecked(s.edges & EditStyleController::EdgeRight);
    cbTop->setChecked(s.edges & EditStyleController::EdgeTop);
    cbBottom->setChecked(s.edges & EditStyleController::EdgeBottom);
    // The menu style comes from ActiveMenuStyle, not from the controller.
    setPickedNumber(ieMenuStyle, ActiveMenuStyle);
}

void TfrmCustomizeInterface::edBorderColorButtonClick()
{
    // The dialog is always Qt's own, never the platform's.
    ColorDialog->setOption(QColorDialog::DontUseNativeDialog);
    ColorDialog->setCurrentColor(ActiveStyleController->settings().borderColor.toQColor());
    if (ColorDialog->exec() != QDialog::Accepted)
        return;
    const ColorValue chosen = ColorValue::fromQColor(ColorDialog->selectedColor());
    QPalette pal = edBorderColor->palette();
    pal.setColor(QPalette::Base, chosen.toQColor());
    // The text colour flips each of the low 24 bits of the raw value and keeps the top byte: for
    // example, 0x202020 gives text of 0xDFDFDF.
    pal.setColor(QPalette::Text, ColorValue(chosen.raw() ^ 0xFFFFFFu).toQColor());
    edBorderColor->setPalette(pal);
    // The colour reaches the controller only when the dialog is accepted. Cancelling leaves both
    // the box and the controller as they were.
    ActiveStyleController->setBorderColor(chosen);
}

void TfrmCustomizeInterface::edBorderColorDblClick()
{
    edBorderColorButtonClick();
}

bool TfrmCustomizeInterface::eventFilter(QObject* watched, QEvent* event)
{
    // The double click is consumed, so the line edit does not also select a word.
    if (watched == edBorderColor && event->type() == QEvent::MouseButtonDblClick) {
        edBorderColorDblClick();
        return true;
    }
    if (watched == btnTestMenu && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The arrow's rectangle is asked of the style with an option built as the button draws
        // itself, so the hit test matches what is shown.
        QStyleOptionToolButton option;
        option.initFrom(btnTestMenu);
        option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
        option.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
        const QRect arrow = btnTestMenu->style()->subControlRect(QStyle::CC_ToolButton, &option,
                                                                 QStyle::SC_ToolButtonMenu, btnTestMenu);
        // A left press inside the arrow is consumed before QToolButton sees it, so the menu opens
        // at the cursor. Any other press falls through to the button.
        if (press->button() == Qt::LeftButton && arrow.contains(press->position().toPoint())) {
            btnTestMenuArrowClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCustomizeInterface::cbLeftClick() { ActiveStyleController->setEdge(EditStyleController::EdgeLeft, cbLeft->isChecked()); }
void TfrmCustomizeInterface::cbTopChange() { ActiveStyleController->setEdge(EditStyleController::EdgeTop, cbTop->isChecked()); }
void TfrmCustomizeInterface::cbRightChange() { ActiveStyleController->setEdge(EditStyleController::EdgeRight, cbRight->isChecked()); }
void TfrmCustomizeInterface::cbBottomChange() { ActiveStyleController->setEdge(EditStyleController::EdgeBottom, cbBottom->isChecked()); }
void TfrmCustomizeInterface::cbHotTrackClick() { ActiveStyleController->setHotTrack(cbHotTrack->isChecked()); }
void TfrmCustomizeInterface::cbShadowClick() { ActiveStyleController->setShadow(cbShadow->isChecked()); }

void TfrmCustomizeInterface::ieBorderStyleChange()
{
    // A negative index means no item matched, as after setPickedNumber with a number not in the
    // list; the controller is then left alone.
    if (ieBorderStyle->currentIndex() >= 0)
        ActiveStyleController->setBorderStyle(EditStyleController::BorderStyle(ieBorderStyle->currentData().toInt()));
}

void TfrmCustomizeInterface::ieButtonViewStyleChange()
{
    // As above: no matching item, no change to the button style.
    if (ieButtonViewStyle->currentIndex() >= 0)
        ActiveStyleController->setButtonStyle(EditStyleController::ButtonStyle(ieButtonViewStyle->currentData().toInt()));
}

void TfrmCustomizeInterface::ieButtonTransparenceChange()
{
    // As above: no matching item, no change to the transparence.
    if (ieButtonTransparence->currentIndex() >= 0)
        ActiveStyleController->setButtonTransparence(
            EditStyleController::ButtonTransparence(ieButtonTransparence->currentData().toInt()));
}

void TfrmCustomizeInterface::ieMenuStyleChange()
{
    // As above: no matching item, and the sample menu keeps its style.
    if (ieMenuStyle->currentIndex() >= 0)
        barManager->setStyle(BarManager::Style(ieMenuStyle->currentData().toInt()));
}

void TfrmCustomizeInterface::btnTestMenuClick()
{
    // The sample menu opens at the mouse pointer rather than under the button.
    barppSample->popup(QCursor::pos());
}

void TfrmCustomizeInterface::btnTestMenuArrowClick()
{
    barppSample->popup(QCursor::pos());
}

void TfrmCustomizeInterface::btnOKClick()
{
    // Settings that could not be stored stay in the window, to be stored again or dropped.
    if (WriteRegistry(InterfaceRegKey))
        accept();
}

// Stores the dialog's settings under Key. Only when every value is committed does it make them the
// program's: ActiveMenuStyle, the shared controller and the style index change, and every
// top-level window is restyled. It returns false, after telling the user, when the key cannot be
// opened or the batch fails.
bool TfrmCustomizeInterface::WriteRegistry(const QString& Key)
{
    Registry reg(RegistryRoot::CurrentUser);
    if (!reg.openKey(Key, true)) {
        tellNotStored(reg.lastError());
        return false;
    }
    const EditStyleController::Settings s = ActiveStyleController->settings();
    // A menu style the list cannot show (a stored number out of range) is kept as it was.
    const int menuStyle = ieMenuStyle->currentIndex() >= 0 ? ieMenuStyle->currentData().toInt() : ActiveMenuStyle;
    // The twelve values are stored as one: one read of the file, one atomic replacement.
    try {
        reg.beginBatch();
        // The raw colour is written as a signed 32-bit number, so a raw value with its top bit set
        // is stored as a negative number.
        reg.writeInteger(QStringLiteral("BorderColor"), qint32(s.borderColor.raw()));
        reg.writeInteger(QStringLiteral("BorderStyle"), s.borderStyle);
        reg.writeInteger(QStringLiteral("ButtonStyle"), s.buttonStyle);
        reg.writeInteger(QStringLiteral("ButtonTransparence"), s.buttonTransparence);
        // Each edge is stored as its own 0 or 1 rather than as the mask.
        reg.writeInteger(QStringLiteral("EdgesLeft"), (s.edges & EditStyleController::EdgeLeft) ? 1 : 0);
        reg.writeInteger(QStringLiteral("EdgesRight"), (s.edges & EditStyleController::EdgeRight) ? 1 : 0);
        reg.writeInteger(QStringLiteral("EdgesTop"), (s.edges & EditStyleController::EdgeTop) ? 1 : 0);
        reg.writeInteger(QStringLiteral("EdgesBottom"), (s.edges & EditStyleController::EdgeBottom) ? 1 : 0);
        reg.writeInteger(QStringLiteral("HotTrack"), s.hotTrack ? 1 : 0);
        reg.writeInteger(QStringLiteral("Shadow"), s.shadow ? 1 : 0);
        // When no preset was chosen in this session, FStyleIndex is still the index the dialog
        // opened with.
        reg.writeInteger(QStringLiteral("PosActiveStyle"), FStyleIndex);
        reg.writeInteger(QStringLiteral("MenuStyle"), menuStyle);
        reg.commitBatch();
    } catch (const RegistryError& error) {
        tellNotStored(error.code());
        return false;
    }
    ActiveMenuStyle = menuStyle;
    if (InterfaceDM)
        InterfaceDM->StyleController->assign(*ActiveStyleController);
    ApplyInterface();
    reg.closeKey();
    return true;
}

void TfrmCustomizeInterface::ApplyInterface()
{
    // ActiveStyleIndex takes the index only after a successful store, and FormCreate opens the
    // next dialog on it.
    ActiveStyleIndex = FStyleIndex;
    // Every top-level widget is restyled, hidden ones and this dialog included.
    for (QWidget* window : QApplication::topLevelWidgets())
        ApplyInterfaceStyle(window);
}
