#include "LuuNienReport.h"

#include "HaLacReport.h"

namespace {

using namespace ReportColors;
using Sizing = ReportObject::Sizing;

ReportObject text(double left, double top, double width, const char* s, const ReportFont& font,
                  Sizing sizing = Sizing::Fixed)
{
    return ReportObject::label(left, top, width, QString::fromUtf8(s), font, sizing);
}

} // namespace

ReportLayout LuuNienReportLayout()
{
    ReportLayout layout = ReadingReportFrame();
    layout.title = QString::fromUtf8("Quẻ Lưu niên");
    layout.footer.objects.append(text(4, 1, 35, "QUAVEL Orven v2.0", reportFont(10, Grey, true, true)));
    layout.footer.objects.append(ReportObject::picture(41, 1, 9, 4, ReportProgramIcon()));

    const ReportFont heading = reportFont(10, Navy, false, true, true);
    const ReportFont plain = reportFont(10);
    layout.master.height = 115;
    layout.master.objects = {
        ReportObject::box(0, 0, 196, 8, White, Silver),
        text(5, 2, 34, "QUẺ LƯU NIÊN", reportFont(12, Black, true)),
        text(39, 2, 13, "Năm:", reportFont(12, Black, true, true)),
        text(52, 2, 40, "[TUOI_QUE] Tuổi", reportFont(12, Blue, true)),
        ReportObject::picture(177, 3, 17, 4, ReportMakerLogo()),
        text(53, 11, 86, "[TEN_QUE]", reportFont(12, Black, true), Sizing::Widen),
        ReportObject::fieldPicture(84, 22, 25, 35, QStringLiteral("HINH_QUE"), QStringLiteral("KIEU_HINH")),
        text(74, 60, 60, "NGUYÊN ĐƯỜNG: Hào [NGUYENDUONG_QUE]", reportFont(10, QColor(255, 128, 0), true, false, true),
             Sizing::Widen),
        text(10, 69, 20, "Lời quẻ:", heading),
        text(20, 74, 165, "[NGUYEN_QUE]", plain, Sizing::Grow),
        text(10, 82, 20, "Dịch:", heading),
        text(20, 87, 165, "[DICH_QUE]", plain, Sizing::Grow),
        text(10, 95, 20, "Giảng:", heading),
        text(20, 100, 165, "[NOIDUNG_QUE]", plain, Sizing::Grow),
        text(10, 109, 30, "HÀO TỪ", reportFont(11, Black, true)),
    };
    layout.master.objects[5].alignment = Qt::AlignHCenter;

    layout.detail.height = 59;
    layout.detail.objects = {
        text(10, 2, 50, "[TEN_HAO]", reportFont(10, Navy, true, false, true)),
        text(10, 7, 20, "Lời hào:", heading),
        text(20, 12, 165, "[NGUYEN_HAO]", plain, Sizing::Grow),
        text(10, 19, 20, "Dịch:", heading),
        text(20, 24, 165, "[DICH_HAO]", plain, Sizing::Grow),
        text(10, 31, 20, "Giảng:", heading),
        text(20, 36, 165, "[NOIDUNG_HAO]", plain, Sizing::Grow),
        text(10, 44, 30, "Hà Lạc giải đoán:", heading),
        text(20, 50, 165, "[HALAC_GIAI]", plain, Sizing::Grow),
    };
    return layout;
}

Report* CreateLuuNienReport(QObject* owner)
{
    auto* report = new Report(QStringLiteral("frxReportQue"), QStringLiteral("frxDBDatasetQue"),
                              QStringLiteral("frxDBDatasetHao"), owner);
    report->setLayout(LuuNienReportLayout());
    return report;
}
