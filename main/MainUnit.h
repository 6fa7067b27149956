#pragma once
// The main window: caption strip, the left bar of commands, the four pages (month calendar,
// Mai Hoa, birth chart, dice) behind hidden tabs, the menus, the action list and the icon in the
// notification area. Built in code; every component carries its name as its objectName.
//
// The window is spread over several files: MainUnit.cpp (creation and the frame's commands),
// MainUnitBuild.cpp (building the components), MainUnitCalendar.cpp (the calendar page) and
// MainUnitHexagram.cpp (the hexagram figure shared by three pages).
#include "GlobalUnit.h"

#include <QIcon>
#include <QList>
#include <QWidget>
#include <array>

class CaptionStrip;
class ClockControl;
class Dice;
class GradientLabel;
class GradientPanel;
class GraphicButton;
class LayoutControl;
class LayoutItem;
class MonthView;
class PlannerItem;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QSystemTrayIcon;
class QTimeEdit;
class QToolButton;

class TfrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // True only while FormCreate runs; the Mai Hoa cast holds back meanwhile.
    bool FInitializing = false;
    // Lines thrown in the dice page's current cast.
    quint8 CastLineCount = 0;
    // The moment (hour, minute) of the two-hourly reading in each period, index 1 Tý to 12 Hợi.
    std::array<int, 13> TipHour{};
    std::array<int, 13> TipMinute{};

    // Frame.
    CaptionStrip* ElFormCaption1;
    LayoutControl* dxlcMain;
    GradientPanel* ElPanel1;
    GraphicButton* btnCalendar;
    GraphicButton* btnMaihoa;
    GraphicButton* btnBattu;
    GraphicButton* btnDonQue;
    GraphicButton* btnHocDich;
    GraphicButton* btnHoiQUAVEL;
    GraphicButton* btnGioiThieu;
    GraphicButton* btnThoat;
    ClockControl* RxClock1;
    QLabel* imgQUAVEL;
    QStackedWidget* pgSolvane;
    QWidget* tabLich;
    QWidget* tabMaihoa;
    QWidget* tabBattu;
    QWidget* tabDonque;
    LayoutControl* dxlcLich;
    LayoutControl* dxlcMaihoa;
    LayoutControl* dxlcBattu;
    LayoutControl* dxlcDonque;

    // The action list.
    QObject* ActionList1;
    QAction* acQueMaiHoa;
    QAction* acQueBatTu;
    QAction* acChitietQueBatTu;
    QAction* acChitietQueMaiHoa;
    QAction* acChitietDonQue;
    QAction* acGoToday;
    QAction* acDonGianThat;
    QAction* acTuychonGiaodien;
    QAction* acHDSD;
    QAction* acTuychonHethong;
    QAction* acThongtinDich;
    QAction* acLuuThongtin;
    QAction* acMoThongtin;

    // Menus and the notification-area icon.
    QMenu* ppCalendar;
    QAction* ElMenuItemMaihoa;
    QAction* ElMenuItem1;
    QAction* ElMenuItem2;
    QMenu* ppmHelp;
    QAction* helpMenuAbout;
    QAction* ElMenuItem6;
    QMenu* ppmTrayIcon;
    QAction* ElMenuItem8;
    QAction* ElMenuItem9;
    QAction* trayMenuStudy;
    QAction* ElMenuItem12;
    QAction* ElMenuItem13;
    QAction* ElMenuItem16;
    QSystemTrayIcon* ElTrayIcon1;
    QList<QIcon> ImageListTray;

    // Calendar page.
    MonthView* pmvCalendar;
    QLabel* lblLunar;
    QLabel* lblALDay;
    QLabel* lblALMonth;
    QLabel* lblALYear;
    QLabel* lblCanChi;
    QLabel* lblCCDay;
    QLabel* lblCCMonth;
    QLabel* lblCCYear;
    QLabel* lblBeginHour;
    QLabel* lblNowHour;
    LayoutItem* dxlcLichItemGioHienTai;
    QPushButton* btnToday;
    QToolButton* btnHelp;

    // Hexagram figure: line N has its yang bar and its two yin halves (index 1 to 6).
    std::array<GradientLabel*, 7> lblHaoDuong{};
    std::array<GradientLabel*, 7> lblHaoAmLeft{};  // lblHaoAm11 ... lblHaoAm61
    std::array<GradientLabel*, 7> lblHaoAmRight{}; // lblHaoAm12 ... lblHaoAm62
    QLabel* lblQueDich;
    QLabel* lblHaoDong;
    GradientPanel* pnMaihoa;
    GradientPanel* pnBattu;
    GradientPanel* pnDonque;

    // Mai Hoa page inputs.
    QTimeEdit* edtMaihoaHour;
    QComboBox* edtMaihoaDay;
    QComboBox* edtMaihoaMonth;
    QSpinBox* edtMaihoaYear;
    MonthView* pmvMaiHoa;

    // Birth-chart page inputs.
    QTimeEdit* edtBattuHour;
    QComboBox* edtBattuDay;
    QComboBox* edtBattuMonth;
    QSpinBox* edtBattuYear;
    QComboBox* edtBattuSex;
    QPushButton* btnLayQueBattu;

    // Dice page.
    QWidget* AdvPanel2;
    Dice* RxDice1;
    Dice* RxDice2;
    Dice* RxDice3;

public slots:
    void FormCreate();

    // Frame commands.
    void btnCalendarClick();
    void acTuychonGiaodienExecute();
    void acTuychonHethongExecute();
    void acHDSDExecute();
    void ElMenuItem6Click();
    void ElMenuItem13Click();
    void ElMenuItem12Click();
    void acDonGianThatExecute();
    void imgQUAVELDblClick();
    void btnThoatClick();
    void ElMenuItem16Click();
    void ElFormCaption1Buttons0Click();
    void ElTrayIcon1Click();

    // Opening the pages from the left bar and the menus.
    void btnMaihoaClick();
    void ElMenuItemMaihoaClick();
    void btnBattuClick();
    void ElMenuItem1Click();
    void btnDonQueClick();

    // Calendar page.
    void pmvCalendarDayChange();
    void pmvCalendarMonthChange();
    void pmvCalendarYearChange();
    void pmvCalendarMonthChanged();
    void pmvCalendarYearChanged();
    void pmvCalendarDaySelect(const QDate& date);
    void pmvCalendarItemSelect(PlannerItem* item);
    void pmvCalendarItemDblClick(PlannerItem* item);
    void acGoTodayExecute();
    void ElMenuItem2Click();

    // Hexagram figure.
    void pgSolvaneChange();

public:
    void FillCalendarItems();
    void ShowCalendarInfo();

    void HideHexagram();
    void DrawHexagram(THexagramNumber Number);
    void MoveHexagramLabels(QWidget* Panel);
    void ShowMovingLineMarker(TLineNumber Line);

    void ScheduleHourlyTips();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitMainDefaults();
    void buildFrame();
    void buildActions();
    void buildMenus();
    void buildCalendarPage();
    void buildMaihoaPage();
    void buildBattuPage();
    void buildDonquePage();
    void buildHexagramFigure();
    void openCompanionFile(const QString& fileName);
    void askToExit();
};

extern TfrmMain* frmMain;
