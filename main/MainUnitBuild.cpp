// Building the main window's components: the frame, the action list, the menus and the pages.
#include "MainUnit.h"

#include "CaptionStrip.h"
#include "ClockControl.h"
#include "Dice.h"
#include "GradientLabel.h"
#include "GradientPanel.h"
#include "GraphicButton.h"
#include "LayoutControl.h"
#include "LayoutGroup.h"
#include "LayoutItem.h"
#include "MakerAddress.h"
#include "MonthView.h"

#include <array>
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int ClientWidth = 793;
constexpr int ClientHeight = 570;
constexpr int LeftBarWidth = 97;

template <typename T>
T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

QLabel* valueLabel(QWidget* parent, const char* name, int width)
{
    auto* label = named(new QLabel(parent), name);
    label->setMinimumWidth(width);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* underlinedCaption(const QString& text, QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(text, parent), name);
    QFont font = label->font();
    font.setUnderline(true);
    font.setBold(true);
    label->setFont(font);
    label->setMinimumWidth(72);
    return label;
}

QComboBox* numberList(QWidget* parent, const char* name, int count)
{
    auto* list = named(new QComboBox(parent), name);
    for (int i = 1; i <= count; ++i)
        list->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    return list;
}

QTimeEdit* timeEditor(QWidget* parent, const char* name)
{
    auto* editor = named(new QTimeEdit(parent), name);
    editor->setDisplayFormat(QStringLiteral("HH:mm"));
    return editor;
}

QSpinBox* yearEditor(QWidget* parent, const char* name)
{
    auto* editor = named(new QSpinBox(parent), name);
    editor->setRange(1901, 2100);
    return editor;
}

LayoutControl* pageLayout(QWidget* page, const char* name)
{
    auto* control = named(new LayoutControl(page), name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control);
    return control;
}

} // namespace

void TfrmMain::buildFrame()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("QUAVEL ORVEN 2.0"));
    setWindowIcon(QIcon(QStringLiteral(":/main/quavel-orven.svg")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);

    ElFormCaption1 = named(new CaptionStrip(this), "ElFormCaption1");
    ElFormCaption1->setText(QStringLiteral("QUAVEL ORVEN 2.0"));
    ElFormCaption1->addButton(QIcon(QStringLiteral(":/main/hide.svg")), QStringLiteral(u"Ẩn xuống khay hệ thống"));
    // Hidden, the window comes back only through the notification area: without one there is no
    // hiding, and the strip, which only carries that button, is left out.
    ElFormCaption1->setVisible(QSystemTrayIcon::isSystemTrayAvailable());
    connect(ElFormCaption1, &CaptionStrip::buttonClicked, this, [this](int index) {
        if (index == 0)
            ElFormCaption1Buttons0Click();
    });

    // Left bar.
    dxlcMain = named(new LayoutControl(this), "dxlcMain");
    dxlcMain->setFixedWidth(LeftBarWidth);
    ElPanel1 = named(new GradientPanel(dxlcMain), "ElPanel1");
    dxlcMain->root()->addWidget(ElPanel1, 1);
    auto* bar = new QVBoxLayout(ElPanel1);
    bar->setContentsMargins(0, 4, 0, 4);
    bar->setSpacing(2);
    const struct
    {
        GraphicButton** button;
        const char* name;
        QString caption;
        const char* picture;
        void (TfrmMain::*command)();
    } buttons[] = {
        {&btnCalendar, "btnCalendar", QStringLiteral(u"Lịch"), "calendar", &TfrmMain::btnCalendarClick},
        {&btnMaihoa, "btnMaihoa", QStringLiteral(u"Mai Hoa dịch"), "maihoa", &TfrmMain::btnMaihoaClick},
        {&btnBattu, "btnBattu", QStringLiteral(u"Bát Tự Hà Lạc"), "battu", &TfrmMain::btnBattuClick},
        {&btnDonQue, "btnDonQue", QStringLiteral(u"Độn Quẻ"), "donque", &TfrmMain::btnDonQueClick},
        {&btnHocDich, "btnHocDich", QStringLiteral(u"64 Quẻ dịch"), "hocdich", nullptr},
        {&btnHoiQUAVEL, "btnHoiQUAVEL", QStringLiteral("?"), "hoi", nullptr},
        {&btnGioiThieu, "btnGioiThieu", QStringLiteral(u"Giới thiệu"), "gioithieu", nullptr},
        {&btnThoat, "btnThoat", QStringLiteral(u"Thoát"), "thoat", &TfrmMain::btnThoatClick},
    };
    for (const auto& entry : buttons) {
        auto* button = named(new GraphicButton(ElPanel1), entry.name);
        button->setText(entry.caption);
        button->setIcon(QIcon(QStringLiteral(":/main/%1.svg").arg(QLatin1String(entry.picture))));
        button->setFixedSize(75, 60);
        // The study, asking and about windows come with the reading windows; until then their
        // commands are shown disabled.
        if (entry.command)
            connect(button, &GraphicButton::clicked, this, entry.command);
        else
            button->setEnabled(false);
        bar->addWidget(button, 0, Qt::AlignHCenter);
        *entry.button = button;
    }
    // The question button: a red bold "?" over its picture.
    btnHoiQUAVEL->setGlyphPlace(GraphicButton::GlyphPlace::Below);
    QFont question(QStringLiteral("Times New Roman"));
    question.setPointSize(13);
    question.setBold(true);
    btnHoiQUAVEL->setFont(question);
    QPalette red = btnHoiQUAVEL->palette();
    red.setColor(QPalette::Active, QPalette::ButtonText, QColor(200, 0, 0));
    red.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(200, 0, 0));
    btnHoiQUAVEL->setPalette(red);

    bar->addStretch(1);
    RxClock1 = named(new ClockControl(ElPanel1), "RxClock1");
    RxClock1->setVisible(false);
    bar->addWidget(RxClock1);
    imgQUAVEL = named(new QLabel(ElPanel1), "imgQUAVEL");
    imgQUAVEL->setFixedSize(91, 27);
    imgQUAVEL->setPixmap(QIcon(QStringLiteral(":/main/logo.svg")).pixmap(QSize(91, 27), devicePixelRatioF()));
    imgQUAVEL->setToolTip(MakerWebPage);
    imgQUAVEL->installEventFilter(this);
    bar->addWidget(imgQUAVEL, 0, Qt::AlignHCenter);

    // Pages, switched only by the commands: the stack shows no tabs.
    pgSolvane = named(new QStackedWidget(this), "pgSolvane");
    pgSolvane->setFixedSize(ClientWidth - LeftBarWidth, ClientHeight);
    tabLich = named(new QWidget, "tabLich");
    tabMaihoa = named(new QWidget, "tabMaihoa");
    tabBattu = named(new QWidget, "tabBattu");
    tabDonque = named(new QWidget, "tabDonque");
    for (QWidget* page : {tabLich, tabMaihoa, tabBattu, tabDonque})
        pgSolvane->addWidget(page);
    dxlcLich = pageLayout(tabLich, "dxlcLich");
    dxlcMaihoa = pageLayout(tabMaihoa, "dxlcMaihoa");
    dxlcBattu = pageLayout(tabBattu, "dxlcBattu");
    dxlcDonque = pageLayout(tabDonque, "dxlcDonque");

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(dxlcMain);
    body->addWidget(pgSolvane);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(ElFormCaption1);
    window->addLayout(body);
    setFixedSize(ClientWidth, ClientHeight + (ElFormCaption1->isHidden() ? 0 : ElFormCaption1->height()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmMain::buildActions()
{
    ActionList1 = named(new QObject(this), "ActionList1");
    auto action = [this](const char* name, const QString& caption, bool enabled = true) {
        auto* a = named(new QAction(caption, ActionList1), name);
        a->setEnabled(enabled);
        return a;
    };
    acQueMaiHoa = action("acQueMaiHoa", QStringLiteral(u"An quẻ Mai Hoa"));
    acQueBatTu = action("acQueBatTu", QStringLiteral(u"An quẻ"));
    acChitietQueBatTu = action("acChitietQueBatTu", QStringLiteral(u"Xem chi tiết"));
    acChitietQueMaiHoa = action("acChitietQueMaiHoa", QStringLiteral(u"Xem chi tiết"));
    acChitietDonQue = action("acChitietDonQue", QStringLiteral(u"Xem chi tiết"), false);
    acGoToday = action("acGoToday", QStringLiteral(u"Hôm nay"));
    acDonGianThat = action("acDonGianThat", QStringLiteral(u"Đơn giản thật"));
    acTuychonGiaodien = action("acTuychonGiaodien", QStringLiteral(u"Tùy chọn giao diện"));
    acHDSD = action("acHDSD", QStringLiteral("HDSD"));
    acTuychonHethong = action("acTuychonHethong", QStringLiteral(u"Tùy chọn hệ thống"));
    acThongtinDich = action("acThongtinDich", QStringLiteral(u"Thông tin dịch lý"));
    acLuuThongtin = action("acLuuThongtin", QStringLiteral(u"Lưu thông tin"));
    acMoThongtin = action("acMoThongtin", QStringLiteral(u"Mở thông tin"));

    connect(acGoToday, &QAction::triggered, this, &TfrmMain::acGoTodayExecute);
    connect(acDonGianThat, &QAction::triggered, this, &TfrmMain::acDonGianThatExecute);
    connect(acTuychonGiaodien, &QAction::triggered, this, &TfrmMain::acTuychonGiaodienExecute);
    connect(acHDSD, &QAction::triggered, this, &TfrmMain::acHDSDExecute);
    connect(acTuychonHethong, &QAction::triggered, this, &TfrmMain::acTuychonHethongExecute);
}

void TfrmMain::buildMenus()
{
    QFont menuFont(QStringLiteral("Tahoma"));
    menuFont.setPointSize(8);
    auto menu = [&](const char* name) {
        auto* m = named(new QMenu(this), name);
        m->setFont(menuFont);
        return m;
    };
    auto entry = [this](QMenu* owner, const char* name, const QString& caption, void (TfrmMain::*handler)()) {
        QAction* a = named(owner->addAction(caption), name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    ppCalendar = menu("ppCalendar");
    ElMenuItemMaihoa = entry(ppCalendar, "ElMenuItemMaihoa", QStringLiteral(u"Mai Hoa dịch"), &TfrmMain::ElMenuItemMaihoaClick);
    ElMenuItem1 = entry(ppCalendar, "ElMenuItem1", QStringLiteral(u"Bát Tự Hà Lạc"), &TfrmMain::ElMenuItem1Click);
    ppCalendar->addSeparator();
    ElMenuItem2 = entry(ppCalendar, "ElMenuItem2", QStringLiteral(u"Hôm nay"), &TfrmMain::ElMenuItem2Click);
    ppCalendar->addAction(acDonGianThat);
    ppCalendar->addSeparator();
    ppCalendar->addAction(acTuychonHethong);
    ppCalendar->addAction(acTuychonGiaodien);

    ppmHelp = menu("ppmHelp");
    helpMenuAbout = named(ppmHelp->addAction(QStringLiteral(u"Giới thiệu")), "helpMenuAbout");
    helpMenuAbout->setEnabled(false);
    ElMenuItem6 = entry(ppmHelp, "ElMenuItem6", QStringLiteral(u"Hướng dẫn sử dụng"), &TfrmMain::ElMenuItem6Click);
    ppmHelp->addAction(acDonGianThat);
    ppmHelp->addSeparator();
    ppmHelp->addAction(acTuychonHethong);
    ppmHelp->addAction(acTuychonGiaodien);

    ppmTrayIcon = menu("ppmTrayIcon");
    ElMenuItem8 = entry(ppmTrayIcon, "ElMenuItem8", QStringLiteral(u"Mai Hoa dịch"), &TfrmMain::ElMenuItemMaihoaClick);
    ElMenuItem9 = entry(ppmTrayIcon, "ElMenuItem9", QStringLiteral(u"Bát Tự Hà Lạc"), &TfrmMain::ElMenuItem1Click);
    trayMenuStudy = named(ppmTrayIcon->addAction(QStringLiteral(u"64 Quẻ dịch")), "trayMenuStudy");
    trayMenuStudy->setEnabled(false);
    ppmTrayIcon->addSeparator();
    ElMenuItem12 = entry(ppmTrayIcon, "ElMenuItem12", QStringLiteral(u"Giới thiệu"), &TfrmMain::ElMenuItem12Click);
    ElMenuItem13 = entry(ppmTrayIcon, "ElMenuItem13", QStringLiteral(u"Hướng dẫn sử dụng"), &TfrmMain::ElMenuItem13Click);
    ppmTrayIcon->addAction(acDonGianThat);
    ppmTrayIcon->addSeparator();
    ppmTrayIcon->addAction(acTuychonHethong);
    ppmTrayIcon->addAction(acTuychonGiaodien);
    ppmTrayIcon->addSeparator();
    ElMenuItem16 = entry(ppmTrayIcon, "ElMenuItem16", QStringLiteral(u"Thoát"), &TfrmMain::ElMenuItem16Click);

    // The notification-area icon lives as long as the program.
    ImageListTray = {QIcon(QStringLiteral(":/main/quavel-orven.svg"))};
    ElTrayIcon1 = named(new QSystemTrayIcon(ImageListTray.first(), this), "ElTrayIcon1");
    ElTrayIcon1->setToolTip(QStringLiteral("QUAVEL ORVEN 2.0"));
    ElTrayIcon1->setContextMenu(ppmTrayIcon);
    connect(ElTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            ElTrayIcon1Click();
    });
    if (QSystemTrayIcon::isSystemTrayAvailable())
        ElTrayIcon1->show();
}

void TfrmMain::buildCalendarPage()
{
    LayoutGroup* group = dxlcLich->root()->addGroup(QStringLiteral(u"Lịch Âm - Dương - Can Chi"));
    pmvCalendar = named(new MonthView(group), "pmvCalendar");
    pmvCalendar->setMinimumSize(666, 392);
    pmvCalendar->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    pmvCalendar->setPopupMenu(ppCalendar);
    group->addWidget(pmvCalendar, 1);

    // The lunar-date row and the can-chi row: a caption, then day, month and year values.
    auto dateRow = [&](const QString& caption, const char* captionName, QLabel*& captionLabel,
                       std::array<std::pair<QLabel**, const char*>, 3> values) {
        LayoutGroup* row = group->addGroup(QString(), Qt::Horizontal);
        captionLabel = underlinedCaption(caption, row, captionName);
        row->addWidget(captionLabel);
        const QString names[] = {QStringLiteral(u"Ngày"), QStringLiteral(u"Tháng"), QStringLiteral(u"Năm")};
        const int widths[] = {90, 120, 90};
        for (int i = 0; i < 3; ++i) {
            *values[i].first = valueLabel(row, values[i].second, widths[i]);
            row->addItem(names[i], *values[i].first);
        }
        row->addStretch();
    };
    dateRow(QStringLiteral(u"Âm lịch: "), "lblLunar", lblLunar,
            {{{&lblALDay, "lblALDay"}, {&lblALMonth, "lblALMonth"}, {&lblALYear, "lblALYear"}}});
    dateRow(QStringLiteral("Can-Chi:"), "lblCanChi", lblCanChi,
            {{{&lblCCDay, "lblCCDay"}, {&lblCCMonth, "lblCCMonth"}, {&lblCCYear, "lblCCYear"}}});

    LayoutGroup* hourRow = group->addGroup(QString(), Qt::Horizontal);
    lblBeginHour = valueLabel(hourRow, "lblBeginHour", 90);
    lblNowHour = valueLabel(hourRow, "lblNowHour", 90);
    QPalette redText = lblNowHour->palette();
    redText.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblNowHour->setPalette(redText);
    hourRow->addItem(QStringLiteral(u"Giờ: Khởi ngày"), lblBeginHour);
    dxlcLichItemGioHienTai = named(hourRow->addItem(QStringLiteral(u"Hiện tại"), lblNowHour), "dxlcLichItemGioHienTai");
    hourRow->addStretch();

    btnToday = named(new QPushButton(QStringLiteral(u"Hôm nay"), hourRow), "btnToday");
    QPalette redButton = btnToday->palette();
    redButton.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    btnToday->setPalette(redButton);
    btnToday->setCursor(Qt::PointingHandCursor);
    connect(btnToday, &QPushButton::clicked, acGoToday, &QAction::trigger);
    hourRow->addWidget(btnToday);
    btnHelp = named(new QToolButton(hourRow), "btnHelp");
    btnHelp->setDefaultAction(acHDSD);
    btnHelp->setMenu(ppmHelp);
    btnHelp->setPopupMode(QToolButton::MenuButtonPopup);
    btnHelp->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnHelp->setCursor(Qt::PointingHandCursor);
    hourRow->addWidget(btnHelp);

    connect(pmvCalendar, &MonthView::dayChange, this, &TfrmMain::pmvCalendarDayChange);
    connect(pmvCalendar, &MonthView::monthChange, this, &TfrmMain::pmvCalendarMonthChange);
    connect(pmvCalendar, &MonthView::yearChange, this, &TfrmMain::pmvCalendarYearChange);
    connect(pmvCalendar, &MonthView::monthChanged, this, &TfrmMain::pmvCalendarMonthChanged);
    connect(pmvCalendar, &MonthView::yearChanged, this, &TfrmMain::pmvCalendarYearChanged);
    connect(pmvCalendar, &MonthView::daySelect, this, &TfrmMain::pmvCalendarDaySelect);
    connect(pmvCalendar, &MonthView::itemSelect, this, &TfrmMain::pmvCalendarItemSelect);
    connect(pmvCalendar, &MonthView::itemDblClick, this, &TfrmMain::pmvCalendarItemDblClick);
}

void TfrmMain::buildHexagramFigure()
{
    // Line N sits at top 216 - 32 (N - 1) of its panel: a whole bar, or two halves with a gap.
    for (int line = 1; line <= 6; ++line) {
        const int top = 216 - 32 * (line - 1);
        auto bar = [&](const QString& name, int left, int width) {
            auto* label = new GradientLabel(pnMaihoa);
            label->setObjectName(name);
            label->setDirection(GradientLabel::Direction::Bar);
            label->setGeometry(left, top, width, 17);
            label->hide();
            return label;
        };
        lblHaoDuong[size_t(line)] = bar(QStringLiteral("lblHaoDuong%1").arg(line), 166, 156);
        lblHaoAmLeft[size_t(line)] = bar(QStringLiteral("lblHaoAm%11").arg(line), 166, 65);
        lblHaoAmRight[size_t(line)] = bar(QStringLiteral("lblHaoAm%12").arg(line), 257, 65);
    }
    lblQueDich = named(new QLabel(pnMaihoa), "lblQueDich");
    lblQueDich->setGeometry(112, 273, 265, 25);
    lblQueDich->setAlignment(Qt::AlignCenter);
    QFont name(QStringLiteral("Tahoma"));
    name.setPixelSize(16);
    name.setBold(true);
    lblQueDich->setFont(name);
    lblQueDich->hide();

    lblHaoDong = named(new QLabel(QStringLiteral(u"HÀO ĐỘNG"), pnMaihoa), "lblHaoDong");
    lblHaoDong->setGeometry(184, 216, 121, 17);
    lblHaoDong->setAlignment(Qt::AlignCenter);
    QFont marker(QStringLiteral("Tahoma"));
    marker.setPointSize(8);
    marker.setBold(true);
    lblHaoDong->setFont(marker);
    // Yellow on a dark box reads on every style's bar colours.
    lblHaoDong->setStyleSheet(QStringLiteral("color: #FFE000; background: rgba(90, 20, 20, 210); border-radius: 3px;"));
    lblHaoDong->hide();
}

void TfrmMain::buildMaihoaPage()
{
    LayoutGroup* outer = dxlcMaihoa->root()->addGroup(QStringLiteral(u"An quẻ Mai Hoa dịch"), Qt::Horizontal, 1);
    LayoutGroup* figure = outer->addGroup(QStringLiteral(u"Quẻ Chủ Mai Hoa"), Qt::Vertical, 1);
    pnMaihoa = named(new GradientPanel(figure), "pnMaihoa");
    pnMaihoa->setMinimumSize(390, 305);
    figure->addWidget(pnMaihoa, 1);

    LayoutGroup* time = outer->addGroup(QStringLiteral(u"Thời gian (Dương lịch)"));
    edtMaihoaHour = timeEditor(time, "edtMaihoaHour");
    time->addItem(QStringLiteral(u"Giờ"), edtMaihoaHour);
    pmvMaiHoa = named(new MonthView(time), "pmvMaiHoa");
    pmvMaiHoa->setFixedSize(200, 170);
    pmvMaiHoa->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    time->addWidget(pmvMaiHoa);
    // The date is picked in the month view; these three hold it for the cast, out of sight.
    edtMaihoaDay = numberList(time, "edtMaihoaDay", 31);
    edtMaihoaMonth = numberList(time, "edtMaihoaMonth", 12);
    edtMaihoaYear = yearEditor(time, "edtMaihoaYear");
    time->addItem(QStringLiteral(u"Ngày"), edtMaihoaDay)->hide();
    time->addItem(QStringLiteral(u"Tháng"), edtMaihoaMonth)->hide();
    time->addItem(QStringLiteral(u"Năm"), edtMaihoaYear)->hide();
    time->addStretch();
}

void TfrmMain::buildBattuPage()
{
    LayoutGroup* outer = dxlcBattu->root()->addGroup(QStringLiteral(u"An quẻ Bát Tự Hà Lạc"), Qt::Horizontal, 1);
    LayoutGroup* time = outer->addGroup(QStringLiteral(u"Thời gian (Dương lịch)"));
    edtBattuHour = timeEditor(time, "edtBattuHour");
    edtBattuDay = numberList(time, "edtBattuDay", 31);
    edtBattuMonth = numberList(time, "edtBattuMonth", 12);
    edtBattuYear = yearEditor(time, "edtBattuYear");
    edtBattuSex = named(new QComboBox(time), "edtBattuSex");
    edtBattuSex->setEditable(true); // the sex can also be typed
    edtBattuSex->setInsertPolicy(QComboBox::NoInsert); // ...but stays one of the two choices
    edtBattuSex->addItems({QStringLiteral(u"Nữ"), QStringLiteral("Nam")});
    time->addItem(QStringLiteral(u"Giờ"), edtBattuHour);
    time->addItem(QStringLiteral(u"Ngày"), edtBattuDay);
    time->addItem(QStringLiteral(u"Tháng"), edtBattuMonth);
    time->addItem(QStringLiteral(u"Năm"), edtBattuYear);
    time->addItem(QStringLiteral(u"Giới tính"), edtBattuSex);
    btnLayQueBattu = named(new QPushButton(QStringLiteral(u"An quẻ"), time), "btnLayQueBattu");
    connect(btnLayQueBattu, &QPushButton::clicked, acQueBatTu, &QAction::trigger);
    time->addWidget(btnLayQueBattu);
    time->addStretch();

    LayoutGroup* figure = outer->addGroup(QStringLiteral(u"Quẻ Tiên Thiên"), Qt::Vertical, 1);
    figure->setObjectName(QStringLiteral("dxlcBattuGroupTienThien"));
    pnBattu = named(new GradientPanel(figure), "pnBattu");
    pnBattu->setMinimumSize(390, 305);
    figure->addWidget(pnBattu, 1);
}

void TfrmMain::buildDonquePage()
{
    LayoutGroup* outer = dxlcDonque->root()->addGroup(QStringLiteral(u"Độn Quẻ Dịch"), Qt::Vertical, 1);
    pnDonque = named(new GradientPanel(outer), "pnDonque");
    pnDonque->setMinimumSize(390, 305);
    outer->addWidget(pnDonque, 1);

    AdvPanel2 = named(new QWidget(outer), "AdvPanel2");
    AdvPanel2->setAutoFillBackground(true);
    QPalette maroon = AdvPanel2->palette();
    maroon.setColor(QPalette::Window, QColor(128, 0, 0));
    AdvPanel2->setPalette(maroon);
    auto* dice = new QHBoxLayout(AdvPanel2);
    dice->addStretch();
    const struct
    {
        Dice** die;
        const char* name;
        int autoStop;
    } faces[] = {{&RxDice1, "RxDice1", 1000}, {&RxDice2, "RxDice2", 900}, {&RxDice3, "RxDice3", 900}};
    for (const auto& face : faces) {
        auto* die = named(new Dice(AdvPanel2), face.name);
        die->setFixedSize(64, 64);
        die->setInterval(50);
        die->setAutoStopInterval(face.autoStop);
        dice->addWidget(die);
        *face.die = die;
    }
    dice->addStretch();
    outer->addWidget(AdvPanel2);
}
