#pragma once
// The monthly reading window: the six monthly hexagrams of one year of an annual reading, each the
// year's hexagram with one line changed, with the month's name, the year's age, the texts, the
// nguyên đường line, the six lines and the three signs against the birth data. It prints its months
// and opens nothing further.
#include "PeriodReadingWindow.h"

class TfrmNguyetVan : public TPeriodReadingWindow
{
    Q_OBJECT
public:
    explicit TfrmNguyetVan(QWidget* owner = nullptr);
    ~TfrmNguyetVan() override;

    // The age of the chosen year; every month shows it.
    std::int32_t FTuoi = 0;

    DataGrid* dxgNguyetVan;

    DatasetQuery* qryQueNguyetVan;
    DatasetQuery* qryHaoNguyetVan;
    DatasetSource* dsQueNguyetVan;
    DatasetSource* dsHaoNguyetVan;

    void edHinhQueChuGetGraphicClass(PictureKinds::Decoder& GraphicClass);
    bool dxgHaoChuCustomDrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

    // Opens the six months of NguyetVanRows.
    void LoadNguyetVan();
    void ShowNguyetVanSigns();

public slots:
    void dxgNguyetVanChangeNode();
    void qryQueNguyetVanCalcFields();
    void acPrintExecute();

private:
    void buildMonthlyParts();
};
