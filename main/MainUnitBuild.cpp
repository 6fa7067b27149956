// Building the main window's components: the frame, the action list, the menus and the pages.
#include "MainUnit.h"

#include "ClockControl.h"
#include "DBEdit.h"
#include "DatasetSource.h"
#include "DBFieldLink.h"
#include "Dice.h"
#include "GradientLabel.h"
#include "GlobalInterface.h"
#include "GradientPanel.h"
#include "GraphicButton.h"
#include "LayoutControl.h"
#include "LayoutGroup.h"
#include "LayoutItem.h"
#include "MakerAddress.h"
#include "MonthView.h"
#include "PaintedCaption.h"
#include "StackedMarks.h"
#include "WindowPictures.h"
#include "frmDMIChing.h"

#include <array>
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QSpinBox>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace {

// The window's client area below the painted caption: the left bar takes LeftBarWidth of its 793
// pixels and the page stack the other 696 (793 - 97), both at the full 570-pixel height.
constexpr int ClientWidth = 793;
constexpr int ClientHeight = 570;
constexpr int LeftBarWidth = 97;

// Sets the Qt object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression. The name is read as Latin-1 bytes, so the plain ASCII names used here
// come through unchanged.
template <typename T>
T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Tall enough for the marks stacked over capitals ("Ất Sửu"), which reach above the font's ascent.
void keepStackedMarks(QLabel* label)
{
    // The height is measured from the label's font as it stands at this call. A font set on the
    // label afterwards is not reflected in the minimum, so callers set bold or underline first.
    label->setMinimumHeight(StackedMarkBoxHeight(QFontMetrics(label->font())));
}

// A bold value label at least the given width wide. The bold font is set before keepStackedMarks,
// so the minimum height is measured with the font that is actually shown.
QLabel* valueLabel(QWidget* parent, const char* name, int width)
{
    auto* label = named(new QLabel(parent), name);
    label->setMinimumWidth(width);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    keepStackedMarks(label);
    return label;
}

// A bold, underlined caption at least 72 pixels wide. As in valueLabel, the font is finished
// before its height is measured.
QLabel* underlinedCaption(const QString& text, QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(text, parent), name);
    QFont font = label->font();
    font.setUnderline(true);
    font.setBold(true);
    label->setFont(font);
    label->setMinimumWidth(72);
    keepStackedMarks(label);
    return label;
}

// The items are the numbers 1 to count, zero-padded to two digits, so index i holds the number i +
// 1: with count 31, index 0 reads "01" and index 30 reads "31". Callers such as acQueBatTuExecute
// turn the index back into a day or month by adding one.
QComboBox* numberList(QWidget* parent, const char* name, int count)
{
    auto* list = named(new QComboBox(parent), name);
    for (int i = 1; i <= count; ++i)
        list->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    return list;
}

// Shows hours and minutes on a 24-hour clock. Seconds are not displayed, so only hour() and
// minute() carry meaning to the readers of this editor.
QTimeEdit* timeEditor(QWidget* parent, const char* name)
{
    auto* editor = named(new QTimeEdit(parent), name);
    editor->setDisplayFormat(QStringLiteral("HH:mm"));
    return editor;
}

// The template lets the Bát tự page use YearSpinBox, whose showsItsValue is read by
// refuseTypedBattuYear, while the Mai Hoa page keeps a plain QSpinBox. Both get the range 1901 to
// 2100 that YearRequiredMessage names.
template <class SpinBox = QSpinBox>
SpinBox* yearEditor(QWidget* parent, const char* name)
{
    auto* editor = named(new SpinBox(parent), name);
    editor->setRange(1901, 2100);
    return editor;
}

// A command button that is enabled exactly while its action is.
void followAction(QPushButton* button, QAction* action)
{
    // The current state is copied first because enabledChanged fires only on later changes.
    // Without it, a button built while its action is disabled, as acChitietDonQue starts, would
    // look enabled until the action next changed.
    button->setEnabled(action->isEnabled());
    QObject::connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
}

// Gives the page a zero-margin vertical layout holding a single LayoutControl, so the control
// fills the page. The control is returned so the page builders can add their groups to its root.
LayoutControl* pageLayout(QWidget* page, const char* name)
{
    auto* control = named(new LayoutControl(page), name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control);
    return control;
}

} // namespace

// The left bar and the page stack are laid side by side under the painted caption. The caption is
// built first because the final fixed height adds its minimum height.
void TfrmMain::buildFrame()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProgramTitle);
    setWindowIcon(WindowPictures::programIcon());
    // No maximise hint is given, and together with setFixedSize below this keeps the window at one
    // size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Set on the window, this font is inherited by every child that does not set its own.
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);

    // The caption bar carries the minimise and close boxes but no maximise box, and the hide
    // button only while a notification area exists (FollowNotificationArea).
    ElFormCaption1 = PaintedCaption::acrossTheTop(this, PaintedCaption::MinimiseButton | PaintedCaption::CloseButton,
                                                  PaintedCaption::Border::Fixed);
    // The button starts hidden, and its click goes to ElFormCaption1Buttons0Click.
    m_hideToTray = ElFormCaption1->addButton(WindowPictures::picture("hide"), QStringLiteral(u"Ẩn xuống khay hệ thống"));
    m_hideToTray->setVisible(false);
    connect(m_hideToTray, &QToolButton::clicked, this, &TfrmMain::ElFormCaption1Buttons0Click);

    // Left bar.
    dxlcMain = named(new LayoutControl(this), "dxlcMain");
    // The bar's width is fixed, so the page stack never has to share the 97 pixels.
    dxlcMain->setFixedWidth(LeftBarWidth);
    ElPanel1 = named(new GradientPanel(dxlcMain), "ElPanel1");
    // Stretch factor 1 lets the gradient panel take the bar's whole height.
    dxlcMain->root()->addWidget(ElPanel1, 1);
    auto* bar = new QVBoxLayout(ElPanel1);
    bar->setContentsMargins(0, 4, 0, 4);
    bar->setSpacing(2);
    // Each entry gives the member to fill, its object name, caption, picture key and click
    // handler. The loop builds the buttons in table order, so the order of this table is their
    // top-to-bottom order in the bar.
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
        {&btnHocDich, "btnHocDich", QStringLiteral(u"64 Quẻ dịch"), "hocdich", &TfrmMain::btnHocDichClick},
        {&btnHoiQUAVEL, "btnHoiQUAVEL", QStringLiteral("?"), "hoi", &TfrmMain::btnHoiQUAVELClick},
        {&btnGioiThieu, "btnGioiThieu", QStringLiteral(u"Giới thiệu"), "gioithieu", &TfrmMain::btnGioiThieuClick},
        {&btnThoat, "btnThoat", QStringLiteral(u"Thoát"), "thoat", &TfrmMain::btnThoatClick},
    };
    for (const auto& entry : buttons) {
        auto* button = named(new GraphicButton(ElPanel1), entry.name);
        button->setText(entry.caption);
        button->setIcon(WindowPictures::picture(entry.picture));
        // A 75-pixel button centred in the 97-pixel bar leaves 11 pixels on each side: (97 - 75) /
        // 2.
        button->setFixedSize(75, 60);
        connect(button, &GraphicButton::clicked, this, entry.command);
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
    // Both the Active and the Inactive groups are set, so the "?" stays red when the window loses
    // focus. The Disabled group keeps the style's colour.
    red.setColor(QPalette::Active, QPalette::ButtonText, QColor(200, 0, 0));
    red.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(200, 0, 0));
    btnHoiQUAVEL->setPalette(red);

    // The stretch pushes the clock and the logo to the bottom of the bar, below the command
    // buttons.
    bar->addStretch(1);
    RxClock1 = named(new ClockControl(ElPanel1), "RxClock1");
    // The clock is built but hidden, and its getTime requests are answered by RxClock1GetTime.
    RxClock1->setVisible(false);
    bar->addWidget(RxClock1);
    connect(RxClock1, &ClockControl::getTime, this, &TfrmMain::RxClock1GetTime);
    imgQUAVEL = named(new QLabel(ElPanel1), "imgQUAVEL");
    imgQUAVEL->setFixedSize(91, 27);
    // The pixmap is made at the window's device pixel ratio, so the 91 × 27 logo stays sharp on
    // high-density screens.
    imgQUAVEL->setPixmap(WindowPictures::picture("logo").pixmap(QSize(91, 27), devicePixelRatioF()));
    imgQUAVEL->setToolTip(MakerWebPage);
    // With the filter installed, the logo's events pass through this window's eventFilter before
    // the label sees them.
    imgQUAVEL->installEventFilter(this);
    bar->addWidget(imgQUAVEL, 0, Qt::AlignHCenter);

    // Pages, switched only by the commands: the stack shows no tabs.
    pgSolvane = named(new QStackedWidget(this), "pgSolvane");
    // The stack is 696 × 570, the client area less the left bar.
    pgSolvane->setFixedSize(ClientWidth - LeftBarWidth, ClientHeight);
    // The pages are created without a parent, and addWidget reparents them to the stack. Their
    // order sets the indexes: 0 calendar, 1 Mai Hoa, 2 Bát tự, 3 Độn quẻ. btnBattuClick and
    // ElMenuItem1Click rely on index 2.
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

    // With no spacing and no margins, the bar and the stack add up exactly: 97 + 696 = 793.
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(dxlcMain);
    body->addWidget(pgSolvane);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addLayout(body);
    // The caption's minimum height is added on top of the 570-pixel client area, so the pages keep
    // their full height under it.
    setFixedSize(ClientWidth, ClientHeight + ElFormCaption1->minimumHeight());
    // The window is centred in the primary screen's available area. If there is no primary screen,
    // it stays where it was placed.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The actions are children of a plain QObject owned by the window, so they are deleted with it.
// buildMenus and the page builders read these pointers, so this method must run before them.
void TfrmMain::buildActions()
{
    ActionList1 = named(new QObject(this), "ActionList1");
    // An action is enabled unless the third argument says otherwise. Only acChitietDonQue is
    // created disabled.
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

    // Only the commands without a page are connected here. acQueMaiHoa, acQueBatTu and the detail
    // actions are connected in their page builders.
    connect(acGoToday, &QAction::triggered, this, &TfrmMain::acGoTodayExecute);
    connect(acDonGianThat, &QAction::triggered, this, &TfrmMain::acDonGianThatExecute);
    connect(acTuychonGiaodien, &QAction::triggered, this, &TfrmMain::acTuychonGiaodienExecute);
    connect(acHDSD, &QAction::triggered, this, &TfrmMain::acHDSDExecute);
    connect(acTuychonHethong, &QAction::triggered, this, &TfrmMain::acTuychonHethongExecute);
    connect(acThongtinDich, &QAction::triggered, this, &TfrmMain::acThongtinDichExecute);
    connect(acLuuThongtin, &QAction::triggered, this, &TfrmMain::acLuuThongtinExecute);
    connect(acMoThongtin, &QAction::triggered, this, &TfrmMain::acMoThongtinExecute);
}

// Builds the calendar's pop-up menu, the help menu and the tray menu, then the tray icon. The
// menus take acDonGianThat and the option actions from buildActions.
void TfrmMain::buildMenus()
{
    QFont menuFont(QStringLiteral("Tahoma"));
    menuFont.setPointSize(8);
    // The lambda captures menuFont by reference, so every menu gets the same Tahoma 8 font.
    auto menu = [&](const char* name) {
        auto* m = named(new QMenu(this), name);
        m->setFont(menuFont);
        return m;
    };
    // addAction makes the menu own the new entry. Each entry is named, stored by the caller and
    // wired to its handler.
    auto entry = [this](QMenu* owner, const char* name, const QString& caption, void (TfrmMain::*handler)()) {
        QAction* a = named(owner->addAction(caption), name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    ppCalendar = menu("ppCalendar");
    ElMenuItemMaihoa = entry(ppCalendar, "ElMenuItemMaihoa", QStringLiteral(u"Mai Hoa dịch"), &TfrmMain::ElMenuItemMaihoaClick);
    // ElMenuItem1Click first restores the window through ElTrayIcon1Click if it is hidden, then
    // opens the Bát tự page and runs the cast.
    ElMenuItem1 = entry(ppCalendar, "ElMenuItem1", QStringLiteral(u"Bát Tự Hà Lạc"), &TfrmMain::ElMenuItem1Click);
    ppCalendar->addSeparator();
    ElMenuItem2 = entry(ppCalendar, "ElMenuItem2", QStringLiteral(u"Hôm nay"), &TfrmMain::ElMenuItem2Click);
    // The same QAction object sits in all three menus, so enabling it or changing its caption
    // affects every menu at once.
    ppCalendar->addAction(acDonGianThat);
    ppCalendar->addSeparator();
    ppCalendar->addAction(acTuychonHethong);
    ppCalendar->addAction(acTuychonGiaodien);

    ppmHelp = menu("ppmHelp");
    // The About entry shares its handler with the left bar's btnGioiThieu.
    helpMenuAbout = entry(ppmHelp, "helpMenuAbout", QStringLiteral(u"Giới thiệu"), &TfrmMain::btnGioiThieuClick);
    ElMenuItem6 = entry(ppmHelp, "ElMenuItem6", QStringLiteral(u"Hướng dẫn sử dụng"), &TfrmMain::ElMenuItem6Click);
    ppmHelp->addAction(acDonGianThat);
    ppmHelp->addSeparator();
    ppmHelp->addAction(acTuychonHethong);
    ppmHelp->addAction(acTuychonGiaodien);

    ppmTrayIcon = menu("ppmTrayIcon");
    // The tray entries reuse the calendar menu's handlers, so choosing Bát Tự Hà Lạc from the tray
    // also brings a hidden window back first.
    ElMenuItem8 = entry(ppmTrayIcon, "ElMenuItem8", QStringLiteral(u"Mai Hoa dịch"), &TfrmMain::ElMenuItemMaihoaClick);
    ElMenuItem9 = entry(ppmTrayIcon, "ElMenuItem9", QStringLiteral(u"Bát Tự Hà Lạc"), &TfrmMain::ElMenuItem1Click);
    trayMenuStudy = entry(ppmTrayIcon, "trayMenuStudy", QStringLiteral(u"64 Quẻ dịch"), &TfrmMain::btnHocDichClick);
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
    ImageListTray = {windowIcon()};
    // ImageListTray was filled just above, so first() always has an icon to give.
    ElTrayIcon1 = named(new QSystemTrayIcon(ImageListTray.first(), this), "ElTrayIcon1");
    ElTrayIcon1->setToolTip(ProgramTitle);
    ElTrayIcon1->setContextMenu(ppmTrayIcon);
    // Only a Trigger activation calls ElTrayIcon1Click. The context menu comes from
    // setContextMenu, and other activation reasons do nothing.
    connect(ElTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            ElTrayIcon1Click();
    });
    // FollowNotificationArea runs once now and then every 2000 ms, so a notification area that
    // appears or disappears later is noticed within about two seconds.
    FollowNotificationArea();
    auto* trayWatch = named(new QTimer(this), "trayWatch");
    trayWatch->setInterval(2000);
    connect(trayWatch, &QTimer::timeout, this, &TfrmMain::FollowNotificationArea);
    trayWatch->start();
}

// Uses ppCalendar, ppmHelp, acGoToday and acHDSD, so it must run after buildActions and
// buildMenus.
void TfrmMain::buildCalendarPage()
{
    LayoutGroup* group = dxlcLich->root()->addGroup(QStringLiteral(u"Lịch Âm - Dương - Can Chi"));
    pmvCalendar = named(new MonthView(group), "pmvCalendar");
    pmvCalendar->setMinimumSize(666, 392);
    // The calendar covers 1900 to 2100, one year more at the start than the year inputs on the
    // other pages.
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
        // The month column is wider, 120 against 90 pixels for day and year.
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
    // Only the current-hour label is painted red; the hour the day begins keeps the normal text
    // colour.
    QPalette redText = lblNowHour->palette();
    redText.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblNowHour->setPalette(redText);
    hourRow->addItem(QStringLiteral(u"Giờ: Khởi ngày"), lblBeginHour);
    // addItem returns the layout item, which is named so it can be found as
    // dxlcLichItemGioHienTai.
    dxlcLichItemGioHienTai = named(hourRow->addItem(QStringLiteral(u"Hiện tại"), lblNowHour), "dxlcLichItemGioHienTai");
    hourRow->addStretch();

    btnToday = named(new QPushButton(QStringLiteral(u"Hôm nay"), hourRow), "btnToday");
    QPalette redButton = btnToday->palette();
    redButton.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    btnToday->setPalette(redButton);
    btnToday->setCursor(Qt::PointingHandCursor);
    // The button only triggers acGoToday, so the action's handler holds all of the Today logic.
    connect(btnToday, &QPushButton::clicked, acGoToday, &QAction::trigger);
    hourRow->addWidget(btnToday);
    btnHelp = named(new QToolButton(hourRow), "btnHelp");
    // In MenuButtonPopup mode a click on the main part runs acHDSD, and the arrow opens ppmHelp.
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

// Every bar and label is parented to pnMaihoa, so this must run after buildMaihoaPage has created
// that panel.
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
            // Every bar starts hidden, so an empty panel shows no hexagram.
            label->hide();
            return label;
        };
        // The whole bar runs from 166 to 322. The halves run from 166 to 231 and from 257 to 322,
        // leaving a 26-pixel gap. Slots 1 to 6 are used, so the line number indexes the arrays
        // directly.
        lblHaoDuong[size_t(line)] = bar(QStringLiteral("lblHaoDuong%1").arg(line), 166, 156);
        // Left half N1, right half N2: lblHaoAm11, lblHaoAm12 ... lblHaoAm62.
        lblHaoAmLeft[size_t(line)] = bar(QStringLiteral("lblHaoAm%1").arg(10 * line + 1), 166, 65);
        lblHaoAmRight[size_t(line)] = bar(QStringLiteral("lblHaoAm%1").arg(10 * line + 2), 257, 65);
    }
    lblQueDich = named(new QLabel(pnMaihoa), "lblQueDich");
    // The name label spans 112 to 377, a middle of about 244, the same as the bars' middle (166 +
    // 322) / 2 = 244.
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

// Builds the Mai Hoa page: the figure with the main hexagram's texts, the changed hexagram's
// texts, then the time, lunar and can-chi columns on the right.
void TfrmMain::buildMaihoaPage()
{
    // A read-only text of the book: it follows its query and takes no tab stop.
    auto bookText = [](QWidget* parent, const char* name) {
        auto* edit = named(new DBEdit(parent), name);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
        return edit;
    };

    LayoutGroup* outer = dxlcMaihoa->root()->addGroup(QStringLiteral(u"An quẻ Mai Hoa dịch"), Qt::Horizontal, 1);
    LayoutGroup* left = outer->addGroup(QString(), Qt::Vertical, 1);
    LayoutGroup* figure = left->addGroup(QStringLiteral(u"Quẻ Chủ Mai Hoa"), Qt::Vertical, 1);
    pnMaihoa = named(new GradientPanel(figure), "pnMaihoa");
    // The same minimum size as pnBattu, 390 × 302, which holds the figure's bars and labels.
    pnMaihoa->setMinimumSize(390, 302);
    figure->addWidget(pnMaihoa, 1);
    dxDBEdit3 = bookText(figure, "dxDBEdit3");
    dxDBEdit4 = bookText(figure, "dxDBEdit4");
    figure->addItem(QStringLiteral(u"Lời quẻ:"), dxDBEdit3);
    figure->addItem(QStringLiteral(u"Lời hào biến:"), dxDBEdit4);

    LayoutGroup* changed = left->addGroup(QStringLiteral(u"Quẻ Biến Mai Hoa"));
    dxDBEdit1 = bookText(changed, "dxDBEdit1");
    QFont bold = dxDBEdit1->font();
    bold.setBold(true);
    dxDBEdit1->setFont(bold);
    dxDBEdit2 = bookText(changed, "dxDBEdit2");
    dxDBEdit5 = bookText(changed, "dxDBEdit5");
    changed->addItem(QStringLiteral(u"Tên quẻ:"), dxDBEdit1);
    changed->addItem(QStringLiteral(u"Lời quẻ:"), dxDBEdit2);
    changed->addItem(QStringLiteral(u"Lời hào biến:"), dxDBEdit5);

    LayoutGroup* right = outer->addGroup(QString(), Qt::Vertical);
    LayoutGroup* time = right->addGroup(QStringLiteral(u"Thời gian (Dương lịch)"));
    LayoutGroup* hourRow = time->addGroup(QString(), Qt::Horizontal);
    edtMaihoaHour = timeEditor(hourRow, "edtMaihoaHour");
    hourRow->addItem(QStringLiteral(u"Giờ"), edtMaihoaHour, 1);
    btnNowMaihoa = named(new QToolButton(hourRow), "btnNowMaihoa");
    btnNowMaihoa->setIcon(WindowPictures::picture("now"));
    btnNowMaihoa->setToolTip(QStringLiteral(u"Bây giờ"));
    btnNowMaihoa->setFixedSize(21, 21);
    btnNowMaihoa->setCursor(Qt::PointingHandCursor);
    hourRow->addWidget(btnNowMaihoa, 0, Qt::AlignVCenter);
    pmvMaiHoa = named(new MonthView(time), "pmvMaiHoa");
    pmvMaiHoa->setFixedSize(200, 170);
    // The year input begins at 1901, so the month view does too: no date of 1900 can be picked.
    pmvMaiHoa->setDateRange(QDate(1901, 1, 1), QDate(2100, 12, 31));
    time->addWidget(pmvMaiHoa);
    // The date is picked in the month view; these three hold it for the cast, out of sight.
    edtMaihoaDay = numberList(time, "edtMaihoaDay", 31);
    edtMaihoaMonth = numberList(time, "edtMaihoaMonth", 12);
    edtMaihoaYear = yearEditor(time, "edtMaihoaYear");
    // addItem returns the layout item, and hiding it takes the caption along with its field.
    time->addItem(QStringLiteral(u"Ngày"), edtMaihoaDay)->hide();
    time->addItem(QStringLiteral(u"Tháng"), edtMaihoaMonth)->hide();
    time->addItem(QStringLiteral(u"Năm"), edtMaihoaYear)->hide();

    LayoutGroup* lunar = right->addGroup(QStringLiteral(u"Âm lịch"));
    lbNgayAmMH = valueLabel(lunar, "lbNgayAmMH", 90);
    lbThangAmMH = valueLabel(lunar, "lbThangAmMH", 90);
    lbNamAmMH = valueLabel(lunar, "lbNamAmMH", 90);
    lunar->addItem(QStringLiteral(u"Ngày:"), lbNgayAmMH);
    lunar->addItem(QStringLiteral(u"Tháng:"), lbThangAmMH);
    lunar->addItem(QStringLiteral(u"Năm:"), lbNamAmMH);

    LayoutGroup* canChi = right->addGroup(QStringLiteral("Can Chi"));
    lbGioCCMH = valueLabel(canChi, "lbGioCCMH", 90);
    lbNgayCCMH = valueLabel(canChi, "lbNgayCCMH", 90);
    lbThangCCMH = valueLabel(canChi, "lbThangCCMH", 90);
    lbNamCCMH = valueLabel(canChi, "lbNamCCMH", 90);
    canChi->addItem(QStringLiteral(u"Giờ:"), lbGioCCMH);
    canChi->addItem(QStringLiteral(u"Ngày:"), lbNgayCCMH);
    canChi->addItem(QStringLiteral(u"Tháng:"), lbThangCCMH);
    canChi->addItem(QStringLiteral(u"Năm:"), lbNamCCMH);
    right->addStretch();

    btnChitietMaiHoa = named(new QPushButton(QStringLiteral(u"Xem chi tiết"), right), "btnChitietMaiHoa");
    btnChitietMaiHoa->setCursor(Qt::PointingHandCursor);
    right->addWidget(btnChitietMaiHoa);

    // The texts are bound to the book's data sources only when IchingDM exists; without it they
    // stay empty.
    if (IchingDM) {
        DBFieldLink::bind(dxDBEdit3, IchingDM->dsQueChuMaiHoa, QStringLiteral("NGUYEN_QUE"));
        DBFieldLink::bind(dxDBEdit4, IchingDM->dsHaoChuMaiHoa, QStringLiteral("NGUYEN_HAO"));
        DBFieldLink::bind(dxDBEdit1, IchingDM->dsQueBienMaiHoa, QStringLiteral("TEN_QUE"));
        DBFieldLink::bind(dxDBEdit2, IchingDM->dsQueBienMaiHoa, QStringLiteral("NGUYEN_QUE"));
        DBFieldLink::bind(dxDBEdit5, IchingDM->dsHaoBienMaiHoa, QStringLiteral("NGUYEN_HAO"));
    }

    connect(acQueMaiHoa, &QAction::triggered, this, &TfrmMain::acQueMaiHoaExecute);
    // Every change of hour, day, month or year reruns the cast at once. The Bát tự page instead
    // clears its result and waits for a click.
    connect(edtMaihoaHour, &QTimeEdit::timeChanged, this, &TfrmMain::acQueMaiHoaExecute);
    connect(edtMaihoaDay, &QComboBox::currentIndexChanged, this, &TfrmMain::acQueMaiHoaExecute);
    connect(edtMaihoaMonth, &QComboBox::currentIndexChanged, this, &TfrmMain::acQueMaiHoaExecute);
    connect(edtMaihoaYear, &QSpinBox::valueChanged, this, &TfrmMain::acQueMaiHoaExecute);
    // The month view's day, month and year changes go to their own handlers, not straight to the
    // cast.
    connect(pmvMaiHoa, &MonthView::dayChange, this, &TfrmMain::pmvMaiHoaDayChange);
    connect(pmvMaiHoa, &MonthView::monthChange, this, &TfrmMain::pmvMaiHoaMonthChange);
    connect(pmvMaiHoa, &MonthView::yearChange, this, &TfrmMain::pmvMaiHoaYearChange);
    connect(btnNowMaihoa, &QToolButton::clicked, this, &TfrmMain::btnNowMaihoaClick);
    connect(btnChitietMaiHoa, &QPushButton::clicked, acChitietQueMaiHoa, &QAction::trigger);
    connect(acChitietQueMaiHoa, &QAction::triggered, this, &TfrmMain::acChitietQueMaiHoaExecute);
}

// Builds the Bát tự page: inputs and lunar date on the left, the pre-heaven figure on the right,
// the eight characters and the chart's facts below, then the commands.
void TfrmMain::buildBattuPage()
{
    LayoutGroup* outer = dxlcBattu->root()->addGroup(QStringLiteral(u"An quẻ Bát Tự Hà Lạc"), Qt::Vertical, 1);
    LayoutGroup* top = outer->addGroup(QString(), Qt::Horizontal, 1);
    LayoutGroup* left = top->addGroup(QString(), Qt::Vertical);
    LayoutGroup* time = left->addGroup(QStringLiteral(u"Thời gian (Dương lịch)"));
    edtBattuHour = timeEditor(time, "edtBattuHour");
    edtBattuDay = numberList(time, "edtBattuDay", 31);
    edtBattuMonth = numberList(time, "edtBattuMonth", 12);
    edtBattuYear = yearEditor<YearSpinBox>(time, "edtBattuYear");
    edtBattuSex = named(new QComboBox(time), "edtBattuSex");
    edtBattuSex->setEditable(true); // the sex can also be typed
    edtBattuSex->setInsertPolicy(QComboBox::NoInsert); // ...but stays one of the two choices
    // The item order is the sex code: battuSexIndex gives 0 for "Nữ" and 1 for "Nam", and
    // acQueBatTuExecute casts that straight to TSexCode. Reordering the items changes the code,
    // and typed text that matches neither gives -1, which is refused.
    edtBattuSex->addItems({QStringLiteral(u"Nữ"), QStringLiteral("Nam")});
    time->addItem(QStringLiteral(u"Giờ"), edtBattuHour);
    time->addItem(QStringLiteral(u"Ngày"), edtBattuDay);
    time->addItem(QStringLiteral(u"Tháng"), edtBattuMonth);
    time->addItem(QStringLiteral(u"Năm"), edtBattuYear);
    time->addItem(QStringLiteral(u"Giới tính"), edtBattuSex);
    btnLayQueBattu = named(new QPushButton(QStringLiteral(u"An quẻ"), time), "btnLayQueBattu");
    btnLayQueBattu->setCursor(Qt::PointingHandCursor);
    time->addWidget(btnLayQueBattu);

    // The four result groups are kept as members so showBattuChart can show them and
    // edtBattuHourChange can hide them.
    dxlcBattuGroupAmLich = named(left->addGroup(QStringLiteral(u"Âm lịch")), "dxlcBattuGroupAmLich");
    lbNgayAmHL = valueLabel(dxlcBattuGroupAmLich, "lbNgayAmHL", 110);
    lbThangAmHL = valueLabel(dxlcBattuGroupAmLich, "lbThangAmHL", 110);
    lbNamAmHL = valueLabel(dxlcBattuGroupAmLich, "lbNamAmHL", 110);
    dxlcBattuGroupAmLich->addItem(QStringLiteral(u"Ngày:"), lbNgayAmHL);
    dxlcBattuGroupAmLich->addItem(QStringLiteral(u"Tháng:"), lbThangAmHL);
    dxlcBattuGroupAmLich->addItem(QStringLiteral(u"Năm"), lbNamAmHL);

    left->addStretch();

    dxlcBattuGroupTienThien = named(top->addGroup(QStringLiteral(u"Quẻ Tiên Thiên"), Qt::Vertical, 1),
                                    "dxlcBattuGroupTienThien");
    pnBattu = named(new GradientPanel(dxlcBattuGroupTienThien), "pnBattu");
    // The same minimum size as pnMaihoa, so the two figure panels match.
    pnBattu->setMinimumSize(390, 302);
    dxlcBattuGroupTienThien->addWidget(pnBattu, 1);

    // Below the figure: the eight characters beside the chart's facts.
    LayoutGroup* bottom = outer->addGroup(QString(), Qt::Horizontal);
    dxlcBattuGroupCanChi = named(bottom->addGroup(QStringLiteral(u"Bát Tự")), "dxlcBattuGroupCanChi");
    lblBatTuHour = valueLabel(dxlcBattuGroupCanChi, "lblBatTuHour", 110);
    lblBatTuDay = valueLabel(dxlcBattuGroupCanChi, "lblBatTuDay", 110);
    lblBatTuMonth = valueLabel(dxlcBattuGroupCanChi, "lblBatTuMonth", 110);
    lblBatTuYear = valueLabel(dxlcBattuGroupCanChi, "lblBatTuYear", 110);
    dxlcBattuGroupCanChi->addItem(QStringLiteral(u"Giờ:"), lblBatTuHour);
    dxlcBattuGroupCanChi->addItem(QStringLiteral(u"Ngày:"), lblBatTuDay);
    dxlcBattuGroupCanChi->addItem(QStringLiteral(u"Tháng:"), lblBatTuMonth);
    dxlcBattuGroupCanChi->addItem(QStringLiteral(u"Năm:"), lblBatTuYear);
    dxlcBattuGroupThongtin = named(bottom->addGroup(QStringLiteral(u"Thông tin quẻ Hà Lạc - Tiên Thiên"), Qt::Vertical, 1),
                                   "dxlcBattuGroupThongtin");
    // The rows of the chart's facts, each a caption and its value.
    auto row = [this](std::initializer_list<std::tuple<QString, QLabel**, const char*>> items) {
        LayoutGroup* line = dxlcBattuGroupThongtin->addGroup(QString(), Qt::Horizontal);
        for (const auto& [caption, label, name] : items) {
            *label = valueLabel(line, name, 60);
            line->addItem(caption, *label, 1);
        }
    };
    row({{QStringLiteral(u"Tổng số Âm:"), &lbTongSoAm, "lbTongSoAm"},
         {QStringLiteral(u"Tổng số Dương:"), &lbTongSoDuong, "lbTongSoDuong"},
         {QStringLiteral(u"Tuổi: "), &lbAmDuongTinh, "lbAmDuongTinh"}});
    row({{QStringLiteral(u"Hóa Công:"), &lbHoaCong, "lbHoaCong"}});
    row({{QStringLiteral(u"Thiên Nguyên Khí:"), &lbTNK, "lbTNK"},
         {QStringLiteral(u"Địa Nguyên Khí:"), &lbDNK, "lbDNK"}});
    row({{QStringLiteral(u"Tiết Khí:"), &lbTietKhi, "lbTietKhi"},
         {QStringLiteral(u"Quẻ hợp mùa sinh:"), &lbHopmuasinh, "lbHopmuasinh"}});
    LayoutGroup* element = dxlcBattuGroupThongtin->addGroup(QString(), Qt::Horizontal);
    // The element label is narrow, and the Nạp âm text beside it takes the rest of the row through
    // stretch 1.
    lbHanhNam = valueLabel(element, "lbHanhNam", 40);
    lbBieuTuongHL = valueLabel(element, "lbBieuTuongHL", 60);
    element->addItem(QStringLiteral(u"Mạng:"), lbHanhNam);
    element->addWidget(lbBieuTuongHL, 1);

    // An input change hides the result but keeps its room, so nothing else on the page moves.
    for (LayoutGroup* result : {dxlcBattuGroupTienThien, dxlcBattuGroupThongtin, dxlcBattuGroupCanChi, dxlcBattuGroupAmLich}) {
        QSizePolicy policy = result->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        result->setSizePolicy(policy);
    }

    LayoutGroup* commands = outer->addGroup(QString(), Qt::Horizontal);
    btnChitietQueBattu = named(new QPushButton(QStringLiteral(u"Xem chi tiết"), commands), "btnChitietQueBattu");
    btnChitietQueBattu->setCursor(Qt::PointingHandCursor);
    commands->addWidget(btnChitietQueBattu);
    commands->addStretch();
    // The person-record commands: open and save.
    // Pictures of our own: the style's standard ones send Qt through the desktop's icon themes,
    // which costs the window's opening more than the rest of this page.
    auto glyphButton = [commands](const char* name, QAction* action, const char* glyph) {
        auto* button = named(new QToolButton(commands), name);
        // The default action gives the button its text, tooltip, enabled state and trigger. The
        // icon set on the next line then replaces the action's icon.
        button->setDefaultAction(action);
        button->setIcon(WindowPictures::picture(glyph));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setCursor(Qt::PointingHandCursor);
        commands->addWidget(button);
        return button;
    };
    ElPopupButton2 = glyphButton("ElPopupButton2", acMoThongtin, "open");
    ElPopupButton1 = glyphButton("ElPopupButton1", acLuuThongtin, "save");

    // A click reaches acQueBatTuExecute through btnLayQueBattuClick, which triggers acQueBatTu.
    // btnBattuClick and ElMenuItem1Click take the same path by clicking the button.
    connect(btnLayQueBattu, &QPushButton::clicked, this, &TfrmMain::btnLayQueBattuClick);
    connect(acQueBatTu, &QAction::triggered, this, &TfrmMain::acQueBatTuExecute);
    // Every input change goes to edtBattuHourChange, which hides the result groups, disables the
    // detail action and drops m_battuChart. A stale chart therefore never shows beside new inputs.
    connect(edtBattuHour, &QTimeEdit::timeChanged, this, &TfrmMain::edtBattuHourChange);
    connect(edtBattuDay, &QComboBox::currentIndexChanged, this, &TfrmMain::edtBattuHourChange);
    connect(edtBattuMonth, &QComboBox::currentIndexChanged, this, &TfrmMain::edtBattuHourChange);
    connect(edtBattuYear, &QSpinBox::valueChanged, this, &TfrmMain::edtBattuHourChange);
    // A typed year that is not yet a value is a change of the inputs all the same.
    connect(edtBattuYear, &QSpinBox::textChanged, this, &TfrmMain::edtBattuHourChange);
    connect(edtBattuSex, &QComboBox::currentIndexChanged, this, &TfrmMain::edtBattuHourChange);
    // editTextChanged fires on each keystroke in the sex field, so even partly typed text clears
    // the shown chart.
    connect(edtBattuSex, &QComboBox::editTextChanged, this, &TfrmMain::edtBattuHourChange);
    connect(btnChitietQueBattu, &QPushButton::clicked, acChitietQueBatTu, &QAction::trigger);
    connect(acChitietQueBatTu, &QAction::triggered, this, &TfrmMain::acChitietQueBatTuExecute);
    // showBattuChart enables acChitietQueBatTu and edtBattuHourChange disables it, so the detail
    // button follows the chart being shown.
    followAction(btnChitietQueBattu, acChitietQueBatTu);
}

// Builds the Độn quẻ page: the figure panel, a maroon strip with three dice, and the cast and
// detail buttons.
void TfrmMain::buildDonquePage()
{
    LayoutGroup* outer = dxlcDonque->root()->addGroup(QStringLiteral(u"Độn Quẻ Dịch"), Qt::Vertical, 1);
    pnDonque = named(new GradientPanel(outer), "pnDonque");
    // The figure's labels sit at fixed places: a panel as wide as twice their middle centres them.
    pnDonque->setMinimumHeight(302);
    // The fixed width keeps the figure's fixed label positions centred, whatever width the page
    // gives.
    pnDonque->setFixedWidth(488);
    outer->addWidget(pnDonque, 1, Qt::AlignHCenter);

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

    LayoutGroup* commands = outer->addGroup(QString(), Qt::Horizontal);
    commands->addStretch();
    btnLayHao = named(new QPushButton(QStringLiteral(u"Thực hiện"), commands), "btnLayHao");
    btnChitietDonQue = named(new QPushButton(QStringLiteral(u"Xem chi tiết"), commands), "btnChitietDonQue");
    // Both buttons get at least 110 pixels and sit between two stretches, so the pair stays
    // centred.
    for (QPushButton* button : {btnLayHao, btnChitietDonQue}) {
        button->setMinimumWidth(110);
        button->setCursor(Qt::PointingHandCursor);
        commands->addWidget(button);
    }
    commands->addStretch();

    connect(btnLayHao, &QPushButton::clicked, this, &TfrmMain::btnLayHaoClick);
    connect(RxDice1, &Dice::stopped, this, &TfrmMain::RxDice1Stop);
    connect(btnChitietDonQue, &QPushButton::clicked, acChitietDonQue, &QAction::trigger);
    connect(acChitietDonQue, &QAction::triggered, this, &TfrmMain::acChitietDonQueExecute);
    // acChitietDonQue is created disabled, so the detail button starts disabled and follows the
    // action from then on.
    followAction(btnChitietDonQue, acChitietDonQue);
}
