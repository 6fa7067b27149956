#pragma once
// The main window: caption bar, the left bar of commands, the four pages (month calendar,
// Mai Hoa, birth chart, dice) behind hidden tabs, the menus, the action list and the icon in the
// notification area. Built in code; every component carries its name as its objectName.
//
// The window is spread over several files: MainUnit.cpp (creation and the frame's commands),
// MainUnitBuild.cpp (building the components), MainUnitCalendar.cpp (the calendar page) and
// MainUnitHexagram.cpp (the hexagram figure shared by three pages).
#include "GlobalUnit.h"
#include "HaLacChart.h"
#include "YearSpinBox.h"

#include <QIcon>
#include <QList>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <optional>

class ClockControl;
class DatasetQuery;
class DBEdit;
class Dice;
class GradientLabel;
class GradientPanel;
class GraphicButton;
class LayoutControl;
class LayoutGroup;
class LayoutItem;
class MonthView;
class PaintedCaption;
class PlannerItem;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QSystemTrayIcon;
class QTime;
class QTimeEdit;
class QToolButton;

class TfrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // True only while FormCreate sets the window's defaults; the Mai Hoa cast holds back meanwhile.
    bool FInitializing = false;
    // Lines thrown in the dice page's current cast.
    quint8 CastLineCount = 0;
    // The moment (hour, minute) of the two-hourly reading in each period, index 1 Tý to 12 Hợi.
    std::array<int, 13> TipHour{};
    std::array<int, 13> TipMinute{};

    // Frame.
    PaintedCaption* ElFormCaption1; // with the minimise and close boxes and the hide button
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
    QLabel* lblQueDich{};
    QLabel* lblHaoDong{};
    GradientPanel* pnMaihoa{};
    GradientPanel* pnBattu{};
    GradientPanel* pnDonque{};

    // Mai Hoa page inputs.
    QTimeEdit* edtMaihoaHour{};
    QComboBox* edtMaihoaDay{};
    QComboBox* edtMaihoaMonth{};
    QSpinBox* edtMaihoaYear{};
    MonthView* pmvMaiHoa{};

    // Birth-chart page inputs.
    QTimeEdit* edtBattuHour{};
    QComboBox* edtBattuDay{};
    QComboBox* edtBattuMonth{};
    YearSpinBox* edtBattuYear{};
    QComboBox* edtBattuSex{};
    QPushButton* btnLayQueBattu{};

    // Dice page.
    QWidget* AdvPanel2{};
    Dice* RxDice1{};
    Dice* RxDice2{};
    Dice* RxDice3{};

    // Mai Hoa page: the present-moment button, the texts of both hexagrams, the lunar date and the
    // can-chi names of the cast, and the detail command.
    QToolButton* btnNowMaihoa{};
    DBEdit* dxDBEdit3{}; // main hexagram's judgement
    DBEdit* dxDBEdit4{}; // main hexagram's moving line
    DBEdit* dxDBEdit1{}; // changed hexagram's name
    DBEdit* dxDBEdit2{}; // changed hexagram's judgement
    DBEdit* dxDBEdit5{}; // changed hexagram's line at the moving place
    QLabel* lbNgayAmMH{};
    QLabel* lbThangAmMH{};
    QLabel* lbNamAmMH{};
    QLabel* lbGioCCMH{};
    QLabel* lbNgayCCMH{};
    QLabel* lbThangCCMH{};
    QLabel* lbNamCCMH{};
    QPushButton* btnChitietMaiHoa{};

    // Birth-chart page: the four result groups and their labels, the detail command and the two
    // person-record buttons.
    LayoutGroup* dxlcBattuGroupTienThien{};
    LayoutGroup* dxlcBattuGroupThongtin{};
    LayoutGroup* dxlcBattuGroupAmLich{};
    LayoutGroup* dxlcBattuGroupCanChi{};
    QLabel* lblBatTuHour{};
    QLabel* lblBatTuDay{};
    QLabel* lblBatTuMonth{};
    QLabel* lblBatTuYear{};
    QLabel* lbTongSoAm{};
    QLabel* lbTongSoDuong{};
    QLabel* lbAmDuongTinh{};
    QLabel* lbHoaCong{};
    QLabel* lbTNK{};
    QLabel* lbDNK{};
    QLabel* lbNgayAmHL{};
    QLabel* lbThangAmHL{};
    QLabel* lbNamAmHL{};
    QLabel* lbTietKhi{};
    QLabel* lbHanhNam{};
    QLabel* lbBieuTuongHL{};
    QLabel* lbHopmuasinh{};
    QPushButton* btnChitietQueBattu{};
    QToolButton* ElPopupButton2{}; // open a person record
    QToolButton* ElPopupButton1{}; // save the person record

    // Dice page: the throw and detail buttons, the faces of the last throw and the last complete cast.
    QPushButton* btnLayHao{};
    QPushButton* btnChitietDonQue{};
    quint8 FDice1 = 0;
    quint8 FDice2 = 0;
    quint8 FDice3 = 0;
    quint8 FCastUpper = 0;
    quint8 FCastLower = 0;
    quint8 FCastMovingLine = 0;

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

    // The study, asking and about windows; the two-hourly reading.
    void btnHocDichClick();
    void btnHoiQUAVELClick();
    void btnGioiThieuClick();
    void RxClock1GetTime(QTime& time);
    void acThongtinDichExecute();

    // Mai Hoa page.
    void acQueMaiHoaExecute();
    void btnNowMaihoaClick();
    void pmvMaiHoaDayChange();
    void pmvMaiHoaMonthChange();
    void pmvMaiHoaYearChange();
    void acChitietQueMaiHoaExecute();

    // Birth-chart page.
    void btnLayQueBattuClick();
    void acQueBatTuExecute();
    void edtBattuHourChange();
    void acChitietQueBatTuExecute();

    // Person records of the birth-chart page.
    void acLuuThongtinExecute();
    void acMoThongtinExecute();

    // Dice page.
    void btnLayHaoClick();
    void RxDice1Stop();
    void acChitietDonQueExecute();
    // Stops dice still rolling when the page changes: their throw is dropped.
    void DropDiceThrow();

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

    // The item of the birth-chart page's sex list that its text names, -1 when it names none.
    int battuSexIndex() const;
    // Says so and puts the focus there when the birth-chart page's year box holds no year of its range.
    bool refuseTypedBattuYear();

    // Whether the desktop offers a notification area now; tests may put their own answer here.
    static bool (*NotificationAreaAvailable)();
    // Shows the tray icon and the hide button while a notification area exists, and follows it
    // coming and going for the whole run (an autostarted program may start before the panel).
    void FollowNotificationArea();

signals:
    // The window closed and nothing refused it: the program ends.
    void MainWindowClosed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_hiddenToTray = false;
    QToolButton* m_hideToTray; // on the caption bar, while a notification area exists
    void InitMainDefaults();
    void buildFrame();
    void buildActions();
    void buildMenus();
    void buildCalendarPage();
    void buildMaihoaPage();
    void buildBattuPage();
    void buildDonquePage();
    void buildHexagramFigure();

    // Casting pages (MainUnitMaiHoa.cpp, MainUnitBattu.cpp, MainUnitDonQue.cpp).
    // While a command sets several Mai Hoa inputs their change events hold the cast back, so no
    // half-set date is ever cast; the command casts once at the end.
    int m_maihoaCastHold = 0;
    void setMaihoaInputs(const QTime& hour, const QDate& date);
    // Shows the message of an impossible day of the month; true when the date was refused.
    static bool refuseDayOfMonth(int day, int month, int year);
    // The rows of lines FirstLine to LastLine of the hexagram (Upper, Lower) that a cast will read.
    struct TBookRows
    {
        quint8 Upper;
        quint8 Lower;
        int FirstLine;
        int LastLine;
    };
    // Shows a message naming the first hexagram whose rows the database lacks; true when one is
    // missing. One or two hexagrams, asked in one statement.
    bool refuseMissingRows(std::initializer_list<TBookRows> needs);
    DatasetQuery* m_rowCheck = nullptr;
    // The chart the birth-chart page shows, which its detail command opens; none while the page
    // shows no result.
    std::optional<THaLacChart> m_battuChart;
    void showBattuChart(const THaLacChart& chart);
    void openCompanionFile(const QString& fileName);
    void placeTipWindow(QWidget* tip);

    // The day and period of the last two-hourly reading, so a reading closed within its second
    // does not come again.
    QDate m_lastTipDay;
    int m_lastTipPeriod = 0;
    void askToExit();
};

extern TfrmMain* frmMain;

// What the birth-chart page says of a sex that is neither "Nữ" nor "Nam".
QString SexRequiredMessage();

// What the birth-chart page says of a year box that holds no year it can cast.
QString YearRequiredMessage();
