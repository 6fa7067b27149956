/*
 * Builds the printed layouts of the annual and monthly readings. The two helpers turn UTF-8
 * literals into report labels and headings. PeriodReportLayout takes the common reading frame and
 * adds a footer, a master band 115 units high per hexagram and a detail band 59 high per line,
 * with the caller's texts in the title box. LuuNienReportLayout supplies the annual title texts,
 * and CreateLuuNienReport wraps that layout in a Report parented to `owner`.
 */
#include "LuuNienReport.h"

#include "HaLacReport.h"

namespace {

using namespace ReportColors;
using enum ReportFontStyle;
using Sizing = ReportObject::Sizing;

// Sizing defaults to Fixed, so only texts given Widen or Grow change size with their contents.
ReportObject text(double left, double top, double width, const char* s, const ReportFont& font,
                  Sizing sizing = Sizing::Fixed)
{
    return ReportObject::label(left, top, width, QString::fromUtf8(s), font, sizing);
}

ReportObject heading(double left, double top, double width, const char* s, const ReportFont& font)
{
    return ReportObject::heading(left, top, width, QString::fromUtf8(s), font);
}

} // namespace

ReportLayout PeriodReportLayout(const QString& title, const QList<ReportObject>& titleTexts)
{
    // Starts from ReadingReportFrame's layout; only the title, footer, master and detail are set
    // here.
    ReportLayout layout = ReadingReportFrame();
    layout.title = title;
    layout.footer.objects.append(text(4, 1, 35, "QUAVEL Orven v2.0", reportFont(10, Grey, Bold | Italic)));
    layout.footer.objects.append(ReportObject::picture(41, 1, 9, 4, ReportProgramIcon()));

    const ReportFont caption = reportFont(10, Navy, Italic | Underline);
    const ReportFont plain = reportFont(10);
    layout.master.height = 115;
    // Keeps a year's band, with its picture and texts, on one page.
    layout.master.keepTogether = true;
    // Assigning replaces any master objects the frame had; the box spans the band's 196 width and
    // is the 8-unit-high title box.
    layout.master.objects = {ReportObject::box(0, 0, 196, 8, White, Silver)};
    // The caller's texts follow the box in the list and sit inside its 8-unit height.
    layout.master.objects += titleTexts;
    // Bracketed names are fields of the current row; Grow texts stretch down for long contents,
    // and Widen lets the hexagram's name and the nguyên đường line grow sideways.
    layout.master.objects += {
        ReportObject::picture(177, 3, 17, 4, ReportMakerLogo()),
        ReportObject::centred(text(53, 11, 86, "[TEN_QUE]", reportFont(12, Black, Bold), Sizing::Widen)),
        ReportObject::fieldPicture(84, 22, 25, 35, QStringLiteral("HINH_QUE"), QStringLiteral("KIEU_HINH")),
        text(74, 60, 60, "NGUYÊN ĐƯỜNG: Hào [NGUYENDUONG_QUE]", reportFont(10, QColor(255, 128, 0), Bold | Underline),
             Sizing::Widen),
        heading(10, 69, 20, "Lời quẻ:", caption),
        text(20, 74, 165, "[NGUYEN_QUE]", plain, Sizing::Grow),
        heading(10, 82, 20, "Dịch:", caption),
        text(20, 87, 165, "[DICH_QUE]", plain, Sizing::Grow),
        heading(10, 95, 20, "Giảng:", caption),
        text(20, 100, 165, "[NOIDUNG_QUE]", plain, Sizing::Grow),
        // The heading of the lines that follow the band: printed with the first of them.
        heading(10, 109, 30, "HÀO TỪ", reportFont(11, Black, Bold)),
    };

    // One band per line of the year's hexagram, printed after the master band of that year.
    layout.detail.height = 59;
    layout.detail.objects = {
        heading(10, 2, 50, "[TEN_HAO]", reportFont(10, Navy, Bold | Underline)),
        heading(10, 7, 20, "Lời hào:", caption),
        text(20, 12, 165, "[NGUYEN_HAO]", plain, Sizing::Grow),
        heading(10, 19, 20, "Dịch:", caption),
        text(20, 24, 165, "[DICH_HAO]", plain, Sizing::Grow),
        heading(10, 31, 20, "Giảng:", caption),
        text(20, 36, 165, "[NOIDUNG_HAO]", plain, Sizing::Grow),
        heading(10, 44, 30, "Hà Lạc giải đoán:", caption),
        text(20, 50, 165, "[HALAC_GIAI]", plain, Sizing::Grow),
    };
    return layout;
}

ReportLayout LuuNienReportLayout()
{
    // The title texts abut: 5 + 34 ends at 39, where "Năm:" starts, and 39 + 13 ends at 52, where
    // the age starts.
    return PeriodReportLayout(QString::fromUtf8("Quẻ Lưu niên"),
                              {text(5, 2, 34, "QUẺ LƯU NIÊN", reportFont(12, Black, Bold)),
                               text(39, 2, 13, "Năm:", reportFont(12, Black, Bold | Italic)),
                               text(52, 2, 40, "[TUOI_QUE] Tuổi", reportFont(12, Blue, Bold))});
}

Report* CreateLuuNienReport(QObject* owner)
{
    // These three names must match the ones the window prints with.
    auto* report = new Report(QStringLiteral("frxReportQue"), QStringLiteral("frxDBDatasetQue"),
                              QStringLiteral("frxDBDatasetHao"), owner);
    report->setLayout(LuuNienReportLayout());
    return report;
}
