#pragma once
// The printed annual reading (`frxReportQue` of the annual window): one master band for every year
// (`frxDBDatasetQue`: the rows of tinh_luu_nien_9 or tinh_luu_nien_6) followed by a detail band
// for each of that year's lines (`frxDBDatasetHao`: the lines of the year's hexagram). The
// monthly reading prints the same bands with other texts in the title box.
#include "Report.h"

// The bands of the annual and monthly readings, titled `title`, with `titleTexts` in the title box.
ReportLayout PeriodReportLayout(const QString& title, const QList<ReportObject>& titleTexts);

ReportLayout LuuNienReportLayout();

// The window's report with its data sets `frxDBDatasetQue` and `frxDBDatasetHao`. Printing is
//     frxDBDatasetQue->setSource(dsQueLuuNien); frxDBDatasetHao->setSource(dsHaoLuuNien);
//     frxReportQue->ShowReport();
Report* CreateLuuNienReport(QObject* owner);
