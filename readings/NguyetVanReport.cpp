/*
 * Builds the monthly report layout by handing PeriodReportLayout its title and five title texts,
 * then wraps that layout in a Report with the data set names the window prints with.
 */
#include "NguyetVanReport.h"

#include "LuuNienReport.h"

ReportLayout NguyetVanReportLayout()
{
    using enum ReportFontStyle;
    const ReportFont title = reportFont(12, ReportColors::Black, Bold);
    const ReportFont word = reportFont(12, ReportColors::Black, Bold | Italic);
    const ReportFont value = reportFont(12, ReportColors::Blue, Bold);
    // Every title text sits at top 2, and each left edge is the previous one plus its width:
    // 5+41=46, 46+15=61, 61+21=82, 82+13=95.
    auto text = [](double left, double width, const char* s, const ReportFont& font) {
        return ReportObject::label(left, 2, width, QString::fromUtf8(s), font);
    };
    return PeriodReportLayout(QString::fromUtf8("Quẻ Nguyệt vận"),
                              {text(5, 41, "QUẺ NGUYỆT VẬN", title), text(46, 15, "Tháng:", word),
                               text(61, 21, "[TEN_THANG_QUE]", value), text(82, 13, "Năm:", word),
                               text(95, 20, "[TUOI_QUE]", value)});
}

Report* CreateNguyetVanReport(QObject* owner)
{
    auto* report = new Report(QStringLiteral("frxReportQue"), QStringLiteral("frxDBDatasetQue"),
                              QStringLiteral("frxDBDatasetHao"), owner);
    report->setLayout(NguyetVanReportLayout());
    return report;
}
