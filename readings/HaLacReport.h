#pragma once
// The printed Hà Lạc reading (`frxReportQue` of the detail window) and the frame the three printed
// readings share: Letter paper, 10 mm margins, a grey frame round the printable area and a footer
// with the page number.
#include "Report.h"

#include <QImage>

// The program's small icon and the maker's logo as the reports print them (16 by 16 and 54 by
// 12 pixels, drawn at four times that for the printer).
QImage ReportProgramIcon();
QImage ReportMakerLogo();

// The page set-up and the "Trang: N" footer of every printed reading.
ReportLayout ReadingReportFrame();

// One master band for the hexagram row (`frxDBDatasetQue`: the columns of que_tienthien or
// que_hauthien) and a detail band for each line row (`frxDBDatasetDaivan`: the columns of
// daivan_tienthien or daivan_hauthien).
ReportLayout HaLacReportLayout();

// The detail window's report, owned by it, with its two data sets `frxDBDatasetQue` and
// `frxDBDatasetDaivan` (reach them through masterDataset() and detailDataset()). Printing is
//     frxDBDatasetQue->setSource(dsTienThien); frxDBDatasetDaivan->setSource(dsDaivanTT);
//     frxReportQue->ShowReport();
Report* CreateHaLacReport(QObject* owner);
