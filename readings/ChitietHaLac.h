#pragma once
// The Hà Lạc detail window: the pre-heaven and post-heaven hexagrams of a birth chart on two pages,
// each with its picture, nguyên đường line, signs, nuclear hexagram, texts and the six lines with
// the ages of their major periods, and a third page with the ten good and ten bad patterns. From a
// major-period line it opens the annual reading; its print command prints the page's reading.
//
// The opener fills the public fields from a computed chart, calls LoadTienThienPage, fills the
// post-heaven fields, calls LoadHauThienPage and shows the window modally (FillHaLacChitiet does
// all of it but the showing). The window's queries are closed when it closes, and when it is destroyed unclosed.
#include "GlobalUnit.h"
#include "HaLacChart.h"
#include "ReadingWindow.h"

#include <QString>

#include <cstdint>

class DataGrid;
class DatasetQuery;
class DatasetSource;
class DBEdit;
class DBGraphicEdit;
class GradientPanel;
class LayoutControl;
class LayoutGroup;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class Report;
class ReportDataset;
class TfrmLuuNien;

class TfrmHaLacChitiet : public ReadingWindow
{
    Q_OBJECT
public:
    explicit TfrmHaLacChitiet(QWidget* owner = nullptr);
    ~TfrmHaLacChitiet() override;

    // ---- Public fields, filled by the opener ----
    int FGioSinh = 0;
    int FNgaySinh = 0;
    int FThangSinh = 0;
    int FNamSinh = 0;
    int FGioiTinh = 0;
    std::uint8_t FCanGio = 0, FChiGio = 0, FCanNgay = 0, FChiNgay = 0;
    std::uint8_t FCanThang = 0, FChiThang = 0, FCanNam = 0, FChiNam = 0;
    std::uint8_t FThuongQuaiTT = 0, FHaQuaiTT = 0, FNguyenDuongTT = 0;
    std::uint8_t FThuongQuaiHT = 0, FHaQuaiHT = 0, FNguyenDuongHT = 0;
    std::uint8_t FSttQueTT = 0, FSttQueHT = 0;
    QString FTenQueTT, FTenQueHT;
    // Display texts of the chart, used only for printing.
    QString FTietKhi, FBieuTuong, FHopMuaSinh, FSoAm, FSoDuong, FAmDuong, FCanChi, FDuongLich;

    // ---- Components ----
    LayoutControl* lcChitietHaLac;
    QTabWidget* pgHaLac;
    QWidget* tsConfig;
    QWidget* tsBackupRestore;
    QWidget* tsTheCach;

    LayoutControl* lcTienThien;
    LayoutGroup* lcTienThienGroupTenQue;
    DBGraphicEdit* edHinhQueTienThien;
    QLabel* lbNguyenDuongTT;
    QLabel* lbHoaCongTT;
    QLabel* lbTNKTT;
    QLabel* lbDNKTT;
    DBGraphicEdit* edHinhQueHoTT;
    QLabel* lbQueHoTT;
    QPushButton* ElPopupButton2;
    QPushButton* btnBack;
    DBEdit* dxDBMaskEdit1;
    QPlainTextEdit* dxDBMemo3;
    QPlainTextEdit* dxDBMemo4;
    DataGrid* dxgDaivanTien;
    QPlainTextEdit* dxDBMemo1;
    QPlainTextEdit* dxDBMemo2;
    QPlainTextEdit* dxDBMemo9;

    LayoutControl* lcHauThien;
    LayoutGroup* lcHauThienGroupTenQue;
    DBGraphicEdit* edHinhQueHauThien;
    QLabel* lbNguyenDuongHau;
    QLabel* lbHoaCongHau;
    QLabel* lbTNKHau;
    QLabel* lbDNKHau;
    DBGraphicEdit* edHinhQueHoHT;
    QLabel* lbQueHoHT;
    QPushButton* ElPopupButton3;
    QPushButton* ElPopupButton1;
    DBEdit* dxDBMaskEdit2;
    QPlainTextEdit* dxDBMemo7;
    QPlainTextEdit* dxDBMemo8;
    DataGrid* dxgDaivanHau;
    QPlainTextEdit* dxDBMemo5;
    QPlainTextEdit* dxDBMemo6;
    QPlainTextEdit* dxDBMemo10;

    LayoutControl* lcTheCachHaLac;
    GradientPanel* ElPanel1;
    QLabel* imgQUAVEL;
    QTextEdit* TntRichEdit1;
    QLabel* ElLabel1;
    QLabel* lbmailto;
    QLabel* lbvisitto;

    Report* frxReportQue;
    ReportDataset* frxDBDatasetQue;
    ReportDataset* frxDBDatasetDaivan;

    QMenu* ElPopupMenu1;
    QObject* ActionList1;
    QAction* acTinhLuuNien;
    QAction* acInQue;

    // ---- Queries ----
    DatasetQuery* qryTienThien;
    DatasetQuery* qryHauThien;
    DatasetQuery* qryDaivanTT;
    DatasetQuery* qryDaivanHau;
    DatasetQuery* qryQueHoTT;
    DatasetQuery* qryQueHoHT;
    DatasetSource* dsTienThien;
    DatasetSource* dsHauThien;
    DatasetSource* dsDaivanTT;
    DatasetSource* dsDaivanHau;
    DatasetSource* dsQueHoTT;
    DatasetSource* dsQueHoHT;

    // Nuclear hexagram of each page, kept by the page's loader.
    std::int32_t SttQueHoTT = 0, SttQueHoHT = 0;
    std::uint8_t ThuongQuaiHoTT = 0, HaQuaiHoTT = 0, ThuongQuaiHoHT = 0, HaQuaiHoHT = 0;

    void LoadTienThienPage();
    void LoadHauThienPage();

    // The current major-period line of the active page: its number, yin (0) or yang (1), and the
    // age its period starts at, as the annual command reads them. False on an empty grid or on the
    // patterns page.
    struct TMajorPeriod
    {
        TLineNumber Line = 0;
        std::uint8_t Yang = 0;
        std::uint8_t StartAge = 0;
    };
    bool CurrentMajorPeriod(TMajorPeriod& period) const;
    // The annual command's work before the window shows: the years of the current major period
    // into the engine's table, the birth data into `window`, its rows loaded. False, with nothing
    // done, when there is no current period.
    bool PrepareLuuNien(TfrmLuuNien& window);

    void edHinhQueTienThienGetGraphicClass(PictureKinds::Decoder& GraphicClass);
    void edHinhQueHauThienGetGraphicClass(PictureKinds::Decoder& GraphicClass);
    void edHinhQueHoTTGetGraphicClass(PictureKinds::Decoder& GraphicClass);
    void edHinhQueHoHTGetGraphicClass(PictureKinds::Decoder& GraphicClass);
    bool dxgDaivanTienCustomDrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    bool dxgDaivanHauCustomDrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

public slots:
    void dxgDaivanTienDblClick();
    void acTinhLuuNienExecute();
    void acInQueExecute();
    void lbmailtoClick();
    void lbvisittoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    enum class HexagramPage { PreHeaven, PostHeaven };
    QWidget* buildHexagramPage(HexagramPage which);
    QWidget* buildPatternsPage();
};

// The detail command's work before the window shows: the chart into F's fields and both pages
// loaded.
void FillHaLacChitiet(TfrmHaLacChitiet& F, const THaLacChart& chart);

// The detail command: the window on `chart`, owned by `owner`, built under the hour-glass and shown
// modally.
void ShowHaLacChitiet(QWidget* owner, const THaLacChart& chart);
