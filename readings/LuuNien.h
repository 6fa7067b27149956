#pragma once
// The annual reading window: the hexagram of every year of one major period (nine years for a yang
// period line, six for a yin one), each with its age, picture, texts, nguyên đường line, its six
// lines and the three signs against the birth data. From a line of the current year it opens the
// monthly reading; it prints all its years.
//
// The monthly reading window is the same window on months in place of years, so both are built on
// TPeriodReadingWindow, which holds their common layout, the line caption, the signs and the red
// line row.
#include "ReadingWindow.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class DataGrid;
class DatasetQuery;
class DatasetSource;
class DBEdit;
class DBGraphicEdit;
class LayoutControl;
class QPlainTextEdit;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class Report;
class ReportDataset;
class TfrmNguyetVan;

class TPeriodReadingWindow : public ReadingWindow
{
    Q_OBJECT
public:
    // Birth data the signs are tested against.
    std::uint8_t FNgaySinh = 0;
    std::uint8_t FThangSinh = 0;
    std::uint8_t FCanNam = 0;
    std::uint8_t FChiNam = 0;

    LayoutControl* lcQueChu;
    DBGraphicEdit* edHinhQueChu;
    DBEdit* dxDBEdit2;
    QLabel* lbNguyenDuongLuuNien;
    QLabel* lbHoaCongLN;
    QLabel* lbTNKLN;
    QLabel* lbDNKLN;
    QPushButton* ElPopupButton2;
    QPushButton* btnBack;
    DBEdit* dxDBEdit1;
    QPlainTextEdit* dxDBMemo3;
    QPlainTextEdit* dxDBMemo4;
    DataGrid* dxgHaoChu;
    QPlainTextEdit* dxDBMemo1;
    QPlainTextEdit* dxDBMemo2;
    QPlainTextEdit* edHaLacGiaidoan;
    QObject* ActionList1;
    QAction* acPrint;
    Report* frxReportQue = nullptr;
    ReportDataset* frxDBDatasetQue = nullptr;
    ReportDataset* frxDBDatasetHao = nullptr;

protected:
    // The texts that tell the two windows apart.
    struct Texts
    {
        const char16_t* caption; // window title
        const char* name;        // objectName of the window
        QString listGroup;    // left group
        QString gridName;     // objectName of the grid of periods
        QString contentGroup; // right upper group
        QString linesGroup;   // right lower group
    };

    TPeriodReadingWindow(QWidget* owner, const Texts& texts);
    // Builds the window on the given queries, the grid of periods with `columns` sorted by
    // `sortField`; the subclass calls it once its queries exist.
    void buildWindow(DatasetQuery* periods, DatasetSource* periodsSource, DatasetQuery* lines,
                     DatasetSource* linesSource, const QList<DBGridColumn>& columns, const QString& sortField);

    // "select * from <procedure>(:thuong_1, :ha_1, :nd_1, :<last>_1," and its further lines, one a
    // group, each after 30 blanks, the last closing the list.
    static QStringList groupStatement(const QString& procedure, const QString& last, int groups);

    // The grid of years or months, built by buildWindow.
    DataGrid* periodGrid() const { return m_periodGrid; }

    // "Hào 2, Dương": the current period's nguyên đường line, with the line query on it.
    void showLine();
    // The three signs of the current period's hexagram.
    void showSigns();
    // Red font on the row of the current period's nguyên đường line.
    bool paintMarkedLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // Takes `report` as the window's report, bound to its two data sources.
    void setReport(Report* report);
    // Opens the report of all periods with their lines.
    void printReport();

private:
    Texts m_texts;
    DatasetQuery* m_periods = nullptr;
    DatasetSource* m_periodsSource = nullptr;
    DatasetQuery* m_lines = nullptr;
    DatasetSource* m_linesSource = nullptr;
    DataGrid* m_periodGrid = nullptr;
};

class TfrmLuuNien : public TPeriodReadingWindow
{
    Q_OBJECT
public:
    explicit TfrmLuuNien(QWidget* owner = nullptr);
    ~TfrmLuuNien() override;

    // 1: the major-period line is yang, nine years; 0: yin, six years.
    std::uint8_t FHaoDuong = 0;

    DataGrid* dxgLuuNien;
    QMenu* ElPopupMenu1;
    QAction* ElMenuItem1;
    QAction* acXemNguyetVan;

    DatasetQuery* qryQueLuuNien;
    DatasetQuery* qryHaoLuuNien;
    DatasetQuery* qrySQLTmp9;
    DatasetQuery* qrySQLTmp6;
    DatasetSource* dsQueLuuNien;
    DatasetSource* dsHaoLuuNien;

    void edHinhQueChuGetGraphicClass(PictureKinds::Decoder& GraphicClass);
    bool dxgHaoChuCustomDrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

    // Opens the years of LuuNienRows9 (FHaoDuong 1) or LuuNienRows6 (FHaoDuong 0). Any other
    // FHaoDuong is refused with std::invalid_argument and a message for the user.
    void LoadLuuNien();
    void ShowLuuNienSigns();

    // Whether a year and one of its lines are current.
    bool HasCurrentLine() const;
    // The monthly command's work before the window shows: the months of the current year from
    // its current line into the engine's table, the window's caption, fields and rows. False, with
    // nothing done, when there is no current line.
    bool PrepareNguyetVan(TfrmNguyetVan& window);

private:
    void buildAnnualParts();

public slots:
    void dxgLuuNienChangeNode();
    void dxgHaoChuDblClick();
    void acXemNguyetVanExecute();
    void acPrintExecute();
};
