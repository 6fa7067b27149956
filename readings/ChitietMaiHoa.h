#pragma once
// The Mai Hoa detail window: the main hexagram with its moving line and nuclear hexagram on one
// page, the changed hexagram with the same line and its nuclear hexagram on the other, each with
// the texts of the hexagram and of its six lines. Opened from the Mai Hoa page and the dice page.
#include "GlobalUnit.h"
#include "ReadingWindow.h"

#include <cstdint>

class DBEdit;
class LayoutGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TfrmMaiHoaChitiet : public ReadingWindow
{
    Q_OBJECT
public:
    explicit TfrmMaiHoaChitiet(QWidget* owner = nullptr);

    // Filled by the opener. The lunar date of the cast is kept for the record; the window shows
    // only the hexagrams.
    std::int32_t FChiGioMH = 0;
    std::int32_t FNgayAmMH = 0;
    std::int32_t FThangAmMH = 0;
    std::int32_t FChiNamMH = 0;
    bool FNhuanMH = false;
    TTrigramCode FThuongQuaiChu = 0;
    TTrigramCode FHaQuaiChu = 0;
    TLineNumber FHaoDongChu = 0;
    TTrigramCode FThuongQuaiBien = 0;
    TTrigramCode FHaQuaiBien = 0;
    TLineNumber FHaoDongBien = 0;

    // Fill the pages from the fields above. Throw ReadingDataMissing when the database lacks a row.
    void LoadQueChuPage();
    void LoadQueBienPage();

    // Sets the caption of page `page` (tsQueChu or tsQueBien).
    void setPageCaption(QWidget* page, const QString& caption);
    QString pageCaption(QWidget* page) const;

    LayoutControl* lcChitietMaiHoa;
    QTabWidget* pgMaiHoa;
    QWidget* tsQueChu;
    QWidget* tsQueBien;
    LayoutControl* lcQueChu;
    LayoutControl* lcQueBien;
    LayoutGroup* lcQueChuGroupTenQue;
    LayoutGroup* lcQueBienGroupTenQue;
    DBGraphicEdit* edHinhQueChu;
    DBGraphicEdit* edHinhQueBien;
    QLabel* lbHaoDongChu;
    QLabel* lbHaoDongBien;
    DBGraphicEdit* edHinhQueHoChu;
    DBGraphicEdit* edHinhQueHoBien;
    QLabel* lbQueHoChu;
    QLabel* lbQueHoBien;
    QPushButton* btnBack;
    QPushButton* ElPopupButton1;
    DBEdit* dxDBEdit1;
    DBEdit* dxDBEdit2;
    QPlainTextEdit* dxDBMemo1;
    QPlainTextEdit* dxDBMemo2;
    QPlainTextEdit* dxDBMemo3;
    QPlainTextEdit* dxDBMemo4;
    QPlainTextEdit* dxDBMemo5;
    QPlainTextEdit* dxDBMemo6;
    QPlainTextEdit* dxDBMemo7;
    QPlainTextEdit* dxDBMemo8;
    DataGrid* dxgHaoChu;
    DataGrid* dxgHaoBien;

    DatasetQuery* qryQueChu;
    DatasetQuery* qryHaoChu;
    DatasetQuery* qryQueHoChu;
    DatasetQuery* qryQueBien;
    DatasetQuery* qryHaoBien;
    DatasetQuery* qryQueHoBien;
    DatasetSource* dsQueChu;
    DatasetSource* dsHaoChu;
    DatasetSource* dsQueHoChu;
    DatasetSource* dsQueBien;
    DatasetSource* dsHaoBien;
    DatasetSource* dsQueHoBien;

    // Handlers of the pictures' kind and of the line grids' cells.
    void edHinhQueChuGetGraphicClass(PictureKinds::Decoder& GraphicClass);
    void edHinhQueBienGetGraphicClass(PictureKinds::Decoder& GraphicClass);
    void edHinhQueHoChuGetGraphicClass(PictureKinds::Decoder& GraphicClass);
    void edHinhQueHoBienGetGraphicClass(PictureKinds::Decoder& GraphicClass);
    bool dxgHaoChuCustomDrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell);
    bool dxgHaoBienCustomDrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell);

private:
    struct Page;
    struct Loaded
    {
        DatasetQuery* hexagram;
        DatasetQuery* lines;
        DatasetQuery* nuclear;
        LayoutGroup* group;
        QLabel* movingLine;
        QLabel* nuclearName;
        QString prefix;
    };
    QWidget* buildPage(const Page& page);
    void loadPage(const Loaded& page, TTrigramCode upper, TTrigramCode lower, TLineNumber line, THexagramNumber& number,
                  TTrigramCode& nuclearUpper, TTrigramCode& nuclearLower);

    // Kept while loading.
    THexagramNumber FSttQueChu = 0;
    THexagramNumber FSttQueBien = 0;
    TTrigramCode FThuongQuaiHoChu = 0;
    TTrigramCode FHaQuaiHoChu = 0;
    TTrigramCode FThuongQuaiHoBien = 0;
    TTrigramCode FHaQuaiHoBien = 0;
};

// The cast's message for a day the month does not have (ValidateDayOfMonth's 1, 2 or 3); empty
// for 0.
QString DayOfMonthMessage(std::uint8_t code);

// "Xem chi tiết" of the Mai Hoa page: the cast of Hour (0 to 23) on the solar date Day/Month/Year.
// A day the month does not have shows the cast's message and no window.
void ShowMaiHoaChitiet(QWidget* owner, int Hour, int Day, int Month, int Year);

// "Xem chi tiết" of the dice page: the thrown hexagram and its moving line.
void ShowDonQueChitiet(QWidget* owner, TTrigramCode Upper, TTrigramCode Lower, TLineNumber MovingLine);
