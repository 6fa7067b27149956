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
#include <QTimeEdit>

TfrmMain* frmMain = nullptr;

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
    connect(pgSolvane, &QStackedWidget::currentChanged, this, &TfrmMain::pgSolvaneChange);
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
    FInitializing = true;
    InitMainDefaults();
    CastLineCount = 0;
    for (Dice* die : {RxDice1, RxDice2, RxDice3})
        die->setValue(RandomSource::between(1, 6));
    ScheduleHourlyTips();
    FillCalendarItems();
    FInitializing = false;
}

void TfrmMain::InitMainDefaults()
{
    pmvCalendar->setWeekdayNames({QStringLiteral("T.2"), QStringLiteral("T.3"), QStringLiteral("T.4"), QStringLiteral("T.5"),
                                  QStringLiteral("T.6"), QStringLiteral("T.7"), QStringLiteral("CN")});
    pmvMaiHoa->setWeekdayNames({QStringLiteral("t2"), QStringLiteral("t3"), QStringLiteral("t4"), QStringLiteral("t5"),
                                QStringLiteral("t6"), QStringLiteral("t7"), QStringLiteral("CN")});
    QStringList monthNames;
    for (int month = 1; month <= 12; ++month)
        monthNames << QStringLiteral("%1 -").arg(month, 2, 10, QLatin1Char('0'));
    pmvMaiHoa->setMonthNames(monthNames);

    const QDateTime now = Clock::now();
    const QDate today = now.date();
    pmvCalendar->setDate(today);
    pmvMaiHoa->setDate(today);
    ShowCalendarInfo();

    edtMaihoaHour->setTime(now.time());
    edtMaihoaDay->setCurrentIndex(today.day() - 1);
    edtMaihoaMonth->setCurrentIndex(today.month() - 1);
    edtMaihoaYear->setValue(today.year());

    edtBattuHour->setTime(now.time());
    edtBattuDay->setCurrentIndex(today.day() - 1);
    edtBattuMonth->setCurrentIndex(today.month() - 1);
    edtBattuYear->setValue(today.year());
    edtBattuSex->setCurrentIndex(1);
}

void TfrmMain::ScheduleHourlyTips()
{
    RandomSource::seedFromClock();
    for (int period = 1; period <= 12; ++period) {
        TipHour[size_t(period)] = period == 1 ? 23 : RandomSource::between(2 * period - 3, 2 * period - 2);
        TipMinute[size_t(period)] = RandomSource::between(1, 44);
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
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
    hide();
}

void TfrmMain::ElTrayIcon1Click()
{
    show();
    raise();
    activateWindow();
}

void TfrmMain::btnMaihoaClick()
{
    pgSolvane->setCurrentIndex(1);
    edtMaihoaHour->setTime(Clock::now().time());
    edtMaihoaDay->setCurrentIndex(pmvCalendar->day() - 1);
    edtMaihoaMonth->setCurrentIndex(pmvCalendar->month() - 1);
    edtMaihoaYear->setValue(pmvCalendar->year());
    pmvMaiHoa->setDate(pmvCalendar->date());
    pmvMaiHoa->setFocus();
    acQueMaiHoa->trigger();
}

void TfrmMain::ElMenuItemMaihoaClick()
{
    if (!isVisible())
        show();
    btnMaihoaClick();
}

void TfrmMain::btnBattuClick()
{
    pgSolvane->setCurrentIndex(2);
    btnLayQueBattu->click();
}

void TfrmMain::ElMenuItem1Click()
{
    if (!isVisible())
        show();
    pgSolvane->setCurrentIndex(2);
    btnLayQueBattu->click();
}

void TfrmMain::btnDonQueClick()
{
    pgSolvane->setCurrentIndex(3);
    acChitietDonQue->setEnabled(false);
}
