#include "NguyetVanReport.h"

#include "LuuNienReport.h"

ReportLayout NguyetVanReportLayout()
{
    ReportLayout layout = LuuNienReportLayout();
    layout.title = QString::fromUtf8("Quẻ Nguyệt vận");
    const ReportFont title = reportFont(12, ReportColors::Black, true);
    const ReportFont word = reportFont(12, ReportColors::Black, true, true);
    const ReportFont value = reportFont(12, ReportColors::Blue, true);
    auto text = [](double left, double width, const char* s, const ReportFont& font) {
        return ReportObject::label(left, 2, width, QString::fromUtf8(s), font);
    };
    // The title box's three texts of the annual report give way to the month's five.
    QList<ReportObject>& objects = layout.master.objects;
    objects.remove(1, 3);
    const QList<ReportObject> titleBox{text(5, 41, "QUẺ NGUYỆT VẬN", title), text(46, 15, "Tháng:", word),
                                       text(61, 21, "[TEN_THANG_QUE]", value), text(82, 13, "Năm:", word),
                                       text(95, 20, "[TUOI_QUE]", value)};
    for (qsizetype i = 0; i < titleBox.size(); ++i)
        objects.insert(1 + i, titleBox[i]);
    return layout;
}

Report* CreateNguyetVanReport(QObject* owner)
{
    auto* report = new Report(QStringLiteral("frxReportQue"), QStringLiteral("frxDBDatasetQue"),
                              QStringLiteral("frxDBDatasetHao"), owner);
    report->setLayout(NguyetVanReportLayout());
    return report;
}
