/*
 * Builds the printed Hà Lạc reading's layout and the two small pictures it uses.
 * ReadingReportFrame gives the shared page frame with a page-number footer. HaLacReportLayout adds
 * the logo, a master band and a detail band, and its bracketed names such as [HO_TEN] are filled
 * from data when the report runs. The program icon and maker logo are painted in code at four
 * times their size for sharp printing. CreateHaLacReport names the report and its two datasets and
 * attaches the layout.
 */
#include "HaLacReport.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

using namespace ReportColors;
using enum ReportFontStyle;
using Sizing = ReportObject::Sizing;

const QColor Orange{255, 128, 0};
// Each small picture is drawn on a backing image four times its logical size.
constexpr int Density = 4; // printer pixels per screen pixel of the small pictures

QImage canvas(int width, int height)
{
    // The device pixel ratio keeps painter coordinates in logical units, so a 16 by 16 canvas is
    // backed by 64 by 64 pixels but drawn on as 16 by 16.
    QImage image(width * Density, height * Density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(Density);
    return image;
}

// Three bars of the trigram Ly (yang, yin, yang), the program's mark.
void drawTrigram(QPainter& p, const QRectF& area, const QColor& color)
{
    // Unlike the about window's version, bars are counted from the top and only the middle one is
    // broken. For an area of height 9 at top 3.5, each bar is 1.8 high and the bars start at 3.5,
    // 7.1 and 10.7.
    const double bar = area.height() / 5;
    for (int i = 0; i < 3; ++i) {
        const double y = area.top() + i * 2 * bar;
        if (i == 1) {
            const double half = area.width() * 0.42;
            p.fillRect(QRectF(area.left(), y, half, bar), color);
            p.fillRect(QRectF(area.right() - half, y, half, bar), color);
        } else {
            p.fillRect(QRectF(area.left(), y, area.width(), bar), color);
        }
    }
}

QString page(const char* text)
{
    // The report texts are written as UTF-8 source literals with Vietnamese letters, so they are
    // decoded as UTF-8.
    return QString::fromUtf8(text);
}

} // namespace

QImage ReportProgramIcon()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath round;
    round.addRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.fillPath(round, QColor(12, 134, 156));
    drawTrigram(p, QRectF(3.5, 3.5, 9, 9), Qt::white);
    return image;
}

QImage ReportMakerLogo()
{
    QImage image = canvas(54, 12);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawTrigram(p, QRectF(0.5, 1.5, 8, 9), QColor(12, 134, 156));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(27, 79, 92));
    // The word is squeezed to the logo's width rather than cut, whatever the installed serif.
    const QString word = QStringLiteral("QUAVEL");
    // The room is the 43 units from x = 10 to the logo's right end at 53.
    const double room = 43;
    const double advance = QFontMetricsF(font).horizontalAdvance(word);
    p.translate(10, 0);
    // If the word measures 50, it is squeezed horizontally by 43/50 = 0.86. Its box is then 50
    // wide in scaled units, which is 43 on the logo.
    if (advance > room)
        p.scale(room / advance, 1);
    p.drawText(QRectF(0, 0, std::max(advance, room), 12), Qt::AlignLeft | Qt::AlignVCenter, word);
    return image;
}

ReportLayout ReadingReportFrame()
{
    ReportLayout layout;
    layout.page.paper = QSizeF(215.9, 279.4);
    layout.page.margins = QMarginsF(10, 10, 10, 10);
    layout.page.frameColor = MediumGrey;
    layout.footer.height = 6;
    // [PAGE#] is a placeholder that becomes the page number.
    layout.footer.objects = {ReportObject::label(178, 1, 17, page("Trang: [PAGE#]"), reportFont(10))};
    return layout;
}

ReportLayout HaLacReportLayout()
{
    ReportLayout layout = ReadingReportFrame();
    layout.title = page("Quẻ Hà Lạc");
    // The logo is appended to the shared frame's footer, so only this report puts it beside the
    // page number.
    layout.footer.objects.append(ReportObject::picture(3, 1, 21, 4, ReportMakerLogo()));

    const ReportFont title = reportFont(12, Black, Bold);
    const ReportFont caption = reportFont(10, Black, Italic);
    const ReportFont headingFont = reportFont(10, Navy, Italic | Underline);
    const ReportFont plain = reportFont(10);
    const ReportFont navy = reportFont(10, Navy);
    // Labels are fixed-size unless a sizing is passed. Grow lets long text wrap downward, and
    // Widen is used only for the hexagram name.
    auto text = [](double l, double t, double w, const char* s, const ReportFont& f, Sizing z = Sizing::Fixed) {
        return ReportObject::label(l, t, w, page(s), f, z);
    };
    auto heading = [](double l, double t, double w, const char* s, const ReportFont& f) {
        return ReportObject::heading(l, t, w, page(s), f);
    };

    ReportObject icon = ReportObject::picture(187, 0.3, 8.5, 8.5, ReportProgramIcon(), true);
    layout.master.height = 147;
    // The master band is 147 high and is kept together, so it is not split across pages.
    layout.master.keepTogether = true;
    layout.master.objects = {
        ReportObject::box(0, 0, 195.8, 9.1, White, Silver),
        text(5, 2, 66, "[TIEN_HAU]", title),
        text(151.3, 3.2, 34.9, "QUAVEL Orven v2.0", reportFont(10, Black, Bold | Italic)),
        icon,
        text(10, 13.1, 20, "Chủ thể:", title),
        // A long name wraps rather than being cut; what follows moves down.
        text(31, 13.1, 117, "[HO_TEN]", reportFont(13, Grey, Bold), Sizing::Grow),
        text(31, 21.1, 24, "Ngày giờ sinh:", caption),
        text(56, 21.1, 108, "[DUONG_LICH] (Dương lịch)", navy, Sizing::Grow),
        text(31, 27.1, 22, "Nhằm ngày:", caption),
        text(56, 27.1, 109, "[CAN_CHI]", navy, Sizing::Grow),
        text(31, 33.1, 22, "Tổng số Âm:", caption),
        text(56, 33.1, 10, "[SO_AM]", reportFont(10, Blue, Bold)),
        text(67, 33.1, 27, "Tổng số Dương:", caption),
        text(95, 33.1, 10, "[SO_DUONG]", reportFont(10, Red, Bold)),
        text(109, 33.1, 27, "Âm Dương tính:", caption),
        text(137, 33.1, 39, "[AM_DUONG]", navy),
        text(10, 44.1, 50, "Được Quẻ:", title),
        text(65, 43.1, 110, "[TEN_QUE]", reportFont(14, Grey, Bold), Sizing::Widen),
        ReportObject::fieldPicture(20, 55, 25, 35, QStringLiteral("HINH_QUE"), QStringLiteral("KIEU_HINH")),
        text(65, 55, 30, "Nguyên Đường:", caption),
        text(96, 55, 101, "[NGUYEN_DUONG]", reportFont(10, Orange, Bold)),
        text(65, 61, 30, "Hóa Công:", caption),
        text(96, 61, 101, "[HOA_CONG]", reportFont(10, Green)),
        text(65, 67, 30, "Thiên Nguyên Khí:", caption),
        text(96, 67, 101, "[TNK_QUE]", reportFont(10, Red)),
        text(65, 73, 30, "Địa Nguyên Khí:", caption),
        text(96, 73, 102, "[DNK_QUE]", reportFont(10, Blue)),
        text(65, 79, 30, "Tiết Khí:", caption),
        text(96, 79, 101, "[TIETKHI]", navy),
        text(65, 85, 30, "Biểu tượng:", caption),
        text(96, 85, 101, "[BIEUTUONG]", navy),
        text(65, 91, 30, "Hợp mùa sinh:", caption),
        text(96, 91, 101, "[HOPMUASINH]", navy),
        text(65, 97, 30, "Quẻ Hỗ Thiên:", caption),
        text(97, 97, 84, "[QUE_HO]", navy),
        heading(10, 105, 15, "Lời quẻ:", headingFont),
        text(20, 110, 164.9, "[NGUYEN_QUE]", plain, Sizing::Grow),
        heading(10, 118, 14, "Dịch:", headingFont),
        text(20, 123, 165, "[DICH_QUE]", plain, Sizing::Grow),
        heading(10, 131, 15, "Giảng:", headingFont),
        text(20, 136, 165, "[NOIDUNG_QUE]", plain, Sizing::Grow),
    };

    // The detail band lays out the objects for one row of the second dataset below the master
    // band. Its Grow texts lengthen the band when the line readings are long.
    layout.detail.height = 73;
    layout.detail.objects = {
        ReportObject::box(5, 3, 185, 7, ButtonFace, Silver),
        heading(10, 4, 16, "Đại vận:", reportFont(10, Black, Bold | Italic)),
        text(27, 4, 83, "Từ   [DAI_VAN_HAO] Tuổi", reportFont(10, Black, Bold)),
        heading(10, 14, 20, "Lời hào:", headingFont),
        text(20, 19, 165, "[NGUYEN_HAO]", plain, Sizing::Grow),
        heading(10, 26, 20, "Dịch:", headingFont),
        text(20, 31, 165, "[DICH_HAO]", plain, Sizing::Grow),
        heading(10, 38, 20, "Giảng:", headingFont),
        text(20, 43, 165, "[NOIDUNG_HAO]", plain, Sizing::Grow),
        heading(10, 51, 30, "Hà Lạc giải đoán:", headingFont),
        text(20, 58, 165, "[HALAC_GIAI]", plain, Sizing::Grow),
    };
    return layout;
}

Report* CreateHaLacReport(QObject* owner)
{
    auto* report = new Report(QStringLiteral("frxReportQue"), QStringLiteral("frxDBDatasetQue"),
                              QStringLiteral("frxDBDatasetDaivan"), owner);
    // The layout is attached at once, so the caller gets a report that needs only its data.
    report->setLayout(HaLacReportLayout());
    return report;
}
