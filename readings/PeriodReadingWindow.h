#pragma once
// The common part of the annual and monthly reading windows: their layout (the grid of periods
// with the period's picture, line and signs on the left, the texts and lines on the right), the
// line caption, the three signs against the birth data, the red row of the nguyên đường line and
// the report of all periods.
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
class QPushButton;
class Report;
class ReportDataset;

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
