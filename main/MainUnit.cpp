// The main window's creation, its defaults and the commands of the frame.
#include "MainUnit.h"

#include "Clock.h"
#include "CustumizeIntefaceForm.h"
#include "Dice.h"
#include "GlobalInterface.h"
#include "MakerAddress.h"
#include "MonthView.h"
#include "MsgDlgForm.h"
#include "RandomSource.h"
#include "ShellOpen.h"
#include "Tuychon.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QSystemTrayIcon>
#include <QTimeEdit>
#include <QToolButton>

// The destructor clears this only while it still points at the window being destroyed.
TfrmMain* frmMain = nullptr;

bool (*TfrmMain::NotificationAreaAvailable)() = &QSystemTrayIcon::isSystemTrayAvailable;

// The build steps must run before the connections and FormCreate, which reach into the widgets
// they create.
TfrmMain::TfrmMain(QWidget* parent) : QWidget(parent)
{
    buildFrame();
    buildActions();
    buildMenus();
    buildCalendarPage();
    buildMaihoaPage();
    buildBattuPage();
    buildDonquePage();
    buildHexagramFigure();
    // Both handlers run on each page change, in the order they are connected.
    connect(pgSolvane, &QStackedWidget::currentChanged, this, &TfrmMain::pgSolvaneChange);
    // The calendar answers the keys whenever its page is shown.
    connect(pgSolvane, &QStackedWidget::currentChanged, this, [this](int page) {
        if (page == 0)
            pmvCalendar->setFocus(Qt::OtherFocusReason);
    });
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::FormCreate()
{
    ApplyInterfaceStyle(this);
    pgSolvane->setCurrentIndex(0);
    // The two buttons of the calendar page keep the plain look, whatever the desktop's theme.
    QStyle* plain = QStyleFactory::create(QStringLiteral("Windows"));
    if (plain) {
        plain->setParent(this);
        btnToday->setStyle(plain);
        btnHelp->setStyle(plain);
    }
    // The setters in InitMainDefaults fire change events on the Mai Hoa inputs; the flag keeps
    // them from casting until every default is set.
    FInitializing = true;
    InitMainDefaults();
    CastLineCount = 0;
    ScheduleHourlyTips();
    FillCalendarItems();
    FInitializing = false;
    pmvCalendar->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::InitMainDefaults()
{
    // The week starts on Monday and ends on Sunday, "CN".
    pmvCalendar->setWeekdayNames({QStringLiteral("T.2"), QStringLiteral("T.3"), QStringLiteral("T.4"), QStringLiteral("T.5"),
                                  QStringLiteral("T.6"), QStringLiteral("T.7"), QStringLiteral("CN")});
    pmvMaiHoa->setWeekdayNames({QStringLiteral("t2"), QStringLiteral("t3"), QStringLiteral("t4"), QStringLiteral("t5"),
                                QStringLiteral("t6"), QStringLiteral("t7"), QStringLiteral("CN")});
    QStringList monthNames;
    // Width 2, padded with '0', gives "01 -" through "12 -".
    for (int month = 1; month <= 12; ++month)
        monthNames << QStringLiteral("%1 -").arg(month, 2, 10, QLatin1Char('0'));
    pmvMaiHoa->setMonthNames(monthNames);

    const QDateTime now = Clock::now();
    const QDate today = now.date();
    pmvCalendar->setDate(today);
    pmvMaiHoa->setDate(today);
    ShowCalendarInfo();

    edtMaihoaHour->setTime(now.time());
    // The index is one less than the day or month, as the first item of each list stands for 1.
    edtMaihoaDay->setCurrentIndex(today.day() - 1);
    edtMaihoaMonth->setCurrentIndex(today.month() - 1);
    edtMaihoaYear->setValue(today.year());

    edtBattuHour->setTime(now.time());
    edtBattuDay->setCurrentIndex(today.day() - 1);
    edtBattuMonth->setCurrentIndex(today.month() - 1);
    edtBattuYear->setValue(today.year());
    edtBattuSex->setCurrentIndex(1);

    // Each die starts on a random face from 1 to 6.
    for (Dice* die : {RxDice1, RxDice2, RxDice3})
        die->setValue(RandomSource::between(1, 6));
}

void TfrmMain::FollowNotificationArea()
{
    const bool available = NotificationAreaAvailable();
    // Nothing changes when the icon and the hide button already match the desktop's answer.
    if (available == ElTrayIcon1->isVisible() && available == !m_hideToTray->isHidden())
        return;
    ElTrayIcon1->setVisible(available);
    // Hidden, the window comes back only through the notification area: without one there is no
    // hiding, and a window hidden when the area went away comes back.
    m_hideToTray->setVisible(available);
    // A window hidden to the tray whose area has gone comes back by the same path a tray click
    // takes.
    if (!available && m_hiddenToTray)
        ElTrayIcon1Click();
}

bool TfrmMain::event(QEvent* event)
{
    // The base handler runs first, so the Close check sees the final accept or ignore.
    const bool handled = QWidget::event(event);
    // Decided after every handler has had its say: a refused close keeps the program running.
    if (event->type() == QEvent::Close && event->isAccepted())
        emit MainWindowClosed();
    return handled;
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the double-click, so the logo does not handle it as well.
    if (watched == imgQUAVEL && event->type() == QEvent::MouseButtonDblClick) {
        imgQUAVELDblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmMain::btnCalendarClick()
{
    pgSolvane->setCurrentIndex(0);
}

void TfrmMain::acTuychonGiaodienExecute()
{
    // The dialog lives on the stack and is destroyed as soon as exec returns.
    TfrmCustomizeInterface window(this);
    window.exec();
}

void TfrmMain::acTuychonHethongExecute()
{
    TfrmTuychon window(this);
    window.exec();
}

void TfrmMain::openCompanionFile(const QString& fileName)
{
    // A missing file or viewer changes nothing and says nothing.
    try {
        // The file is looked for beside the executable, not in the working folder.
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
        if (fileName.endsWith(QLatin1String(".exe")))
            ShellOpen::startProgram(path, ShellOpen::ShowMode::Maximized);
        else
            ShellOpen::openDocument(path, ShellOpen::ShowMode::Normal);
    } catch (...) {
    }
}

void TfrmMain::acHDSDExecute()
{
    openCompanionFile(QStringLiteral("VELMORIAHelp.pdf"));
}

void TfrmMain::ElMenuItem6Click()
{
    openCompanionFile(QStringLiteral("VELMORIAHelp.pdf"));
}

void TfrmMain::ElMenuItem13Click()
{
    openCompanionFile(QStringLiteral("VELMORIAHelp.pdf"));
}

void TfrmMain::ElMenuItem12Click()
{
    openCompanionFile(QStringLiteral("VELMORIAAbout.pdf"));
}

void TfrmMain::acDonGianThatExecute()
{
    openCompanionFile(QStringLiteral("QUAVELIntro.exe"));
}

void TfrmMain::imgQUAVELDblClick()
{
    ShellOpen::openAddress(MakerWebPage, ShellOpen::ShowMode::Normal);
}

void TfrmMain::askToExit()
{
    // close() runs only on the answer 6; event() then emits MainWindowClosed if no handler refused
    // the close.
    if (ShowMsgDlg(QStringLiteral(u"Bạn có đồng ý thoát khỏi chương trình ?"), 4, 1) == 6)
        close();
}

void TfrmMain::btnThoatClick()
{
    askToExit();
}

void TfrmMain::ElMenuItem16Click()
{
    askToExit();
}

void TfrmMain::ElFormCaption1Buttons0Click()
{
    // The flag is set before hiding, so FollowNotificationArea can bring the window back if the
    // notification area goes away.
    m_hiddenToTray = true;
    hide();
}

void TfrmMain::ElTrayIcon1Click()
{
    // raise and activateWindow bring the restored window to the front and give it the focus.
    m_hiddenToTray = false;
    show();
    raise();
    activateWindow();
}
