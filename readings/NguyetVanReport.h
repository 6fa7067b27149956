#pragma once
// The printed monthly reading (`frxReportQue` of the monthly window): the annual report's bands
// with the month's name and the year's age in the title box, one master band for every month
// (`frxDBDatasetQue`: the rows of tinh_nguyet_van with TUOI_QUE) and the lines of each month's
// hexagram (`frxDBDatasetHao`).
#include "Report.h"

ReportLayout NguyetVanReportLayout();

// The window's report with its data sets `frxDBDatasetQue` and `frxDBDatasetHao`. Printing is
//     frxDBDatasetQue->setSource(dsQueNguyetVan); frxDBDatasetHao->setSource(dsHaoNguyetVan);
//     frxReportQue->ShowReport();
Report* CreateNguyetVanReport(QObject* owner);
