#pragma once
// The annual reading window: the hexagram of every year of one major period (nine years for a yang
// period line, six for a yin one), each with its age, picture, texts, nguyên đường line, its six
// lines and the three signs against the birth data. From a line of the current year it opens the
// monthly reading; it prints all its years.
#include "PeriodReadingWindow.h"

#include <cstdint>

class DataGrid;
class DatasetQuery;
class DatasetSource;
class QAction;
class QMenu;
class TfrmNguyetVan;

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
