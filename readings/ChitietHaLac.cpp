/*
 * Loads, navigates and prints the two hexagram pages of the Hà Lạc detail window. The constructor
 * sets up six parameterised queries, a hexagram, a major-period and a nuclear query for each page,
 * and a report whose master and detail datasets start on the pre-heaven sources. FillHaLacChitiet
 * copies a chart into the public fields and loads the pre-heaven page before the post-heaven one,
 * since the post-heaven period query takes DaiVanEnd1, which its own loader does not set. The
 * period grids then feed the annual reading through CurrentMajorPeriod and PrepareLuuNien, and the
 * print command reopens the active page's queries with display texts before showing the report.
 */
#include "ChitietHaLac.h"

#include "BattuHaLac.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "GlobalUnit.h"
#include "GlobalUnitDb.h"
#include "LayoutGroup.h"
#include "LuuNien.h"
#include "HaLacReport.h"
#include "MakerAddress.h"
#include "NhapHoTen.h"
#include "Report.h"
#include "ShellOpen.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>

namespace {

// Both pages share this select and differ only in the procedure named. The loaders bind just the
// two trigrams; acInQueExecute also binds the IN_ texts, which reach the report through the
// selected columns.
QStringList chartHexagramSql(const char* procedure)
{
    return {QStringLiteral("select q.stt_que, q.ten_que, q.nguyen_que, q.dich_que,"),
            QStringLiteral("       q.noidung_que, q.thuong_quai_que, q.ha_quai_que,"),
            QStringLiteral("       q.hinh_que, q.kieu_hinh, q.nguyet_lenh, q.tien_hau,"),
            QStringLiteral("       q.ho_ten, q.nguyen_duong, q.hoa_cong, q.tnk_que,"),
            QStringLiteral("       q.dnk_que, q.tietkhi, q.bieutuong, q.hopmuasinh,"),
            QStringLiteral("       q.que_ho, q.so_am, q.so_duong, q.am_duong, q.can_chi, q.duong_lich"),
            QStringLiteral("from %1(:THUONG_QUAI, :HA_QUAI, :IN_HOTEN, :IN_ND, :IN_HOACONG, :IN_TNK, :IN_DNK,")
                .arg(QLatin1String(procedure)),
            QStringLiteral("                   :IN_TIETKHI, :IN_BIEUTUONG, :IN_HOPMUASINH, :IN_QUEHO, :IN_SOAM, :IN_SODUONG,"),
            QStringLiteral("                   :IN_AMDUONG, :IN_CANCHI, :IN_DUONGLICH) q")};
}

QStringList periodsSql(const QString& from)
{
    return {QStringLiteral("select dv.stt_que, dv.stt_hao, dv.ten_hao, dv.nguyen_hao,"),
            QStringLiteral("       dv.dich_hao, dv.noidung_hao, dv.am_duong_hao,"),
            QStringLiteral("       dv.halac_giai, dv.dai_van_hao"), from, QStringLiteral("order by dv.stt_hao desc")};
}

// One statement serves both nuclear queries: the row of the hexagram whose upper and lower
// trigrams match the two parameters.
const QStringList NuclearSql{QStringLiteral("select * from que"),
                             QStringLiteral("where que.thuong_quai_que = :THUONG_QUAI and "),
                             QStringLiteral("      que.ha_quai_que = :HA_QUAI")};

} // namespace

TfrmHaLacChitiet::TfrmHaLacChitiet(QWidget* owner)
    : ReadingWindow(owner, QStringLiteral("frmHaLacChitiet"), QStringLiteral(u"Thông tin chi tiết Quẻ Hà Lạc"),
                    QSize(800, 600))
{
    // The queries and their sources are set up before buildWindow, whose pages bind their widgets
    // to dsTienThien, dsDaivanTT and the other sources.
    qryTienThien = addQuery("qryTienThien", dsTienThien, "dsTienThien", chartHexagramSql("que_tienthien"));
    qryHauThien = addQuery("qryHauThien", dsHauThien, "dsHauThien", chartHexagramSql("que_hauthien"));
    qryDaivanTT = addQuery("qryDaivanTT", dsDaivanTT, "dsDaivanTT",
                           periodsSql(QStringLiteral("from daivan_tienthien(:IN_QUE, :IN_ND) dv")));
    qryDaivanHau = addQuery("qryDaivanHau", dsDaivanHau, "dsDaivanHau",
                            periodsSql(QStringLiteral("from daivan_hauthien(:IN_QUE, :IN_ND, :KET_TUOI_TIEN) dv")));
    qryQueHoTT = addQuery("qryQueHoTT", dsQueHoTT, "dsQueHoTT", NuclearSql);
    qryQueHoHT = addQuery("qryQueHoHT", dsQueHoHT, "dsQueHoHT", NuclearSql);
    // Each page's nuclear and period queries come before its hexagram query, the pre-heaven page
    // first.
    setCloseOrder({qryQueHoTT, qryDaivanTT, qryTienThien, qryQueHoHT, qryDaivanHau, qryHauThien});
    // The report starts on the pre-heaven pair of sources; acInQueExecute points it at the active
    // page's pair before each printing.
    frxReportQue = CreateHaLacReport(this);
    frxDBDatasetQue = frxReportQue->masterDataset();
    frxDBDatasetDaivan = frxReportQue->detailDataset();
    frxDBDatasetQue->setSource(dsTienThien);
    frxDBDatasetDaivan->setSource(dsDaivanTT);

    buildWindow();
    FormCreate();
}

TfrmHaLacChitiet::~TfrmHaLacChitiet()
{
    // A window freed without closing (its loading failed) still leaves no query open.
    FormClose();
}

// Each query is closed before its parameters change and opened again after, so a second load
// rereads everything. An empty hexagram result throws ReadingDataMissing before any other query or
// label is touched.
void TfrmHaLacChitiet::LoadTienThienPage()
{
    qryTienThien->close();
    qryTienThien->setParam(QStringLiteral("THUONG_QUAI"), FThuongQuaiTT);
    qryTienThien->setParam(QStringLiteral("HA_QUAI"), FHaQuaiTT);
    qryTienThien->open();
    if (qryTienThien->isEmpty())
        throw ReadingDataMissing(MissingHexagramMessage(FThuongQuaiTT, FHaQuaiTT));

    qryDaivanTT->close();
    // The period query takes the hexagram number from the row just read, so it can only open after
    // qryTienThien.
    qryDaivanTT->setParam(QStringLiteral("IN_QUE"), qryTienThien->asInteger(QStringLiteral("STT_QUE")));
    qryDaivanTT->setParam(QStringLiteral("IN_ND"), FNguyenDuongTT);
    qryDaivanTT->open();
    // The rows read without moving the grid; a line the book lacks counts as yin, as the
    // periods' procedure counts it.
    Lines1.Fill(0);
    // Each row writes its yin or yang at its line number: a row with STT_HAO 3 and AM_DUONG_HAO 1
    // sets Lines1[3] to 1.
    for (int row = 0; row < qryDaivanTT->recordCount(); ++row)
        Lines1[qryDaivanTT->valueAt(row, QStringLiteral("STT_HAO")).toInt()] =
            std::uint8_t(qryDaivanTT->valueAt(row, QStringLiteral("AM_DUONG_HAO")).toInt());
    // Without a row for the line the walk's end, the last row, stays current.
    if (!qryDaivanTT->locate(QStringLiteral("STT_HAO"), {int(FNguyenDuongTT)}))
        qryDaivanTT->setCurrentRow(qryDaivanTT->recordCount() - 1);
    FillDaiVan1(FNguyenDuongTT);

    lcTienThienGroupTenQue->setCaption(QStringLiteral(u"Quẻ Tiên Thiên: ") + FTenQueTT);
    // The yin or yang shown comes from the row the locate left current, so this caption must
    // follow it.
    lbNguyenDuongTT->setText(LineCaption(LineCaptionIndented(), FNguyenDuongTT,
                                         qryDaivanTT->asInteger(QStringLiteral("AM_DUONG_HAO"))));

    // Both trigrams are zeroed and handed to NuclearHexagram with the hexagram number; its result
    // and the two trigrams then drive the signs and the nuclear query below.
    ThuongQuaiHoTT = HaQuaiHoTT = 0;
    SttQueHoTT = NuclearHexagram(FSttQueTT, ThuongQuaiHoTT, HaQuaiHoTT);
    const THaLacSigns signs =
        SeekHaLacSigns(FNgaySinh, FThangSinh, FCanNam, FChiNam, FThuongQuaiTT, FHaQuaiTT, ThuongQuaiHoTT, HaQuaiHoTT);
    // Only Hóa công: the nguyên khí signs stay as the opener set them.
    lbHoaCongTT->setText(SignCaption(signs.HoaCong, SignIndent::FourBlanks));

    qryQueHoTT->close();
    qryQueHoTT->setParam(QStringLiteral("THUONG_QUAI"), ThuongQuaiHoTT);
    qryQueHoTT->setParam(QStringLiteral("HA_QUAI"), HaQuaiHoTT);
    qryQueHoTT->open();
    // The name comes from the nuclear query's current row; acInQueExecute later prints this
    // label's text as IN_QUEHO.
    lbQueHoTT->setText(qryQueHoTT->asString(QStringLiteral("TEN_QUE")));
}

// The same steps as LoadTienThienPage, except that the period query also takes KET_TUOI_TIEN and
// all three sign labels are rewritten here.
void TfrmHaLacChitiet::LoadHauThienPage()
{
    qryHauThien->close();
    qryHauThien->setParam(QStringLiteral("THUONG_QUAI"), FThuongQuaiHT);
    qryHauThien->setParam(QStringLiteral("HA_QUAI"), FHaQuaiHT);
    qryHauThien->open();
    if (qryHauThien->isEmpty())
        throw ReadingDataMissing(MissingHexagramMessage(FThuongQuaiHT, FHaQuaiHT));

    qryDaivanHau->close();
    qryDaivanHau->setParam(QStringLiteral("IN_QUE"), qryHauThien->asInteger(QStringLiteral("STT_QUE")));
    qryDaivanHau->setParam(QStringLiteral("IN_ND"), FNguyenDuongHT);
    // DaiVanEnd1 is not set in this method; FillHaLacChitiet therefore loads the pre-heaven page
    // first.
    qryDaivanHau->setParam(QStringLiteral("KET_TUOI_TIEN"), DaiVanEnd1);
    qryDaivanHau->open();
    // Lines2 is filled as Lines1 is: each row's AM_DUONG_HAO at its STT_HAO.
    Lines2.Fill(0);
    for (int row = 0; row < qryDaivanHau->recordCount(); ++row)
        Lines2[qryDaivanHau->valueAt(row, QStringLiteral("STT_HAO")).toInt()] =
            std::uint8_t(qryDaivanHau->valueAt(row, QStringLiteral("AM_DUONG_HAO")).toInt());
    // Without a row for the line the walk's end, the last row, stays current.
    if (!qryDaivanHau->locate(QStringLiteral("STT_HAO"), {int(FNguyenDuongHT)}))
        qryDaivanHau->setCurrentRow(qryDaivanHau->recordCount() - 1);
    FillDaiVan2(FNguyenDuongHT);

    ThuongQuaiHoHT = HaQuaiHoHT = 0;
    SttQueHoHT = NuclearHexagram(FSttQueHT, ThuongQuaiHoHT, HaQuaiHoHT);
    lcHauThienGroupTenQue->setCaption(QStringLiteral(u"Quẻ Hậu Thiên: ") + FTenQueHT);
    lbNguyenDuongHau->setText(LineCaption(LineCaptionIndented(), FNguyenDuongHT,
                                          qryDaivanHau->asInteger(QStringLiteral("AM_DUONG_HAO"))));

    const THaLacSigns signs =
        SeekHaLacSigns(FNgaySinh, FThangSinh, FCanNam, FChiNam, FThuongQuaiHT, FHaQuaiHT, ThuongQuaiHoHT, HaQuaiHoHT);
    // All three signs are written here: the opener fills only the pre-heaven sign labels.
    lbHoaCongHau->setText(SignCaption(signs.HoaCong, SignIndent::FourBlanks));
    lbTNKHau->setText(SignCaption(signs.ThienNguyenKhi, SignIndent::FourBlanks));
    lbDNKHau->setText(SignCaption(signs.DiaNguyenKhi, SignIndent::FourBlanks));

    qryQueHoHT->close();
    qryQueHoHT->setParam(QStringLiteral("THUONG_QUAI"), ThuongQuaiHoHT);
    qryQueHoHT->setParam(QStringLiteral("HA_QUAI"), HaQuaiHoHT);
    qryQueHoHT->open();
    lbQueHoHT->setText(qryQueHoHT->asString(QStringLiteral("TEN_QUE")));
}

bool TfrmHaLacChitiet::CurrentMajorPeriod(TMajorPeriod& period) const
{
    const int page = pgHaLac->currentIndex();
    if (page != 0 && page != 1)
        return false;
    const DatasetQuery* lines = page == 0 ? qryDaivanTT : qryDaivanHau;
    // An inactive query, or row -1 as a load leaves on an empty result, has no line to read.
    if (!lines->isActive() || lines->currentRow() < 0)
        return false;
    const int line = lines->asInteger(QStringLiteral("STT_HAO"));
    if (line < 1 || line > 6)
        return false;
    period.Line = TLineNumber(line);
    period.Yang = std::uint8_t(lines->asInteger(QStringLiteral("AM_DUONG_HAO")));
    period.StartAge = std::uint8_t((page == 0 ? DaiVan1 : DaiVan2)[line].StartAge);
    return true;
}

bool TfrmHaLacChitiet::PrepareLuuNien(TfrmLuuNien& window)
{
    TMajorPeriod period;
    // An empty grid has no major period to read.
    if (!CurrentMajorPeriod(period))
        return false;
    // Page 0 means pre-heaven; CurrentMajorPeriod has already ruled out the patterns page.
    const bool pre = pgHaLac->currentIndex() == 0;
    // The first year of a nine-year period follows the yang of the birth year's stem, which the
    // engine keeps from the last chart it computed: this window's chart is the one that counts.
    StemHaLacNumber(FCanNam);
    // FillLuuNien takes the active page's two trigrams with the period's start age, line and yin
    // or yang.
    FillLuuNien(pre ? FThuongQuaiTT : FThuongQuaiHT, pre ? FHaQuaiTT : FHaQuaiHT, period.StartAge, period.Line,
                period.Yang);
    // The birth data goes into the annual window narrowed to bytes, and only after it do
    // LoadLuuNien and ShowLuuNienSigns run.
    window.FHaoDuong = period.Yang;
    window.FNgaySinh = std::uint8_t(FNgaySinh);
    window.FThangSinh = std::uint8_t(FThangSinh);
    window.FCanNam = FCanNam;
    window.FChiNam = FChiNam;
    window.LoadLuuNien();
    window.ShowLuuNienSigns();
    return true;
}

// The check comes first so no annual window is built on an empty grid or on the patterns page; the
// window is built with the cursor left as it is, unlike the hour-glass of ShowHaLacChitiet.
void TfrmHaLacChitiet::acTinhLuuNienExecute()
{
    TMajorPeriod period;
    if (!CurrentMajorPeriod(period))
        return;
    ShowReadingWindow<TfrmLuuNien>(this, BuildCursor::Unchanged, [this](TfrmLuuNien& window) { PrepareLuuNien(window); });
}

// Triggering the action reaches acTinhLuuNienExecute through the connection made in buildWindow,
// the same path the context menu takes.
void TfrmHaLacChitiet::dxgDaivanTienDblClick()
{
    acTinhLuuNien->trigger();
}

// Each of the four handlers hands its own picture box to ChooseHexagramPictureKind together with
// the decoder the binding asks for.
void TfrmHaLacChitiet::edHinhQueTienThienGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueTienThien, GraphicClass);
}

void TfrmHaLacChitiet::edHinhQueHauThienGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueHauThien, GraphicClass);
}

void TfrmHaLacChitiet::edHinhQueHoTTGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueHoTT, GraphicClass);
}

void TfrmHaLacChitiet::edHinhQueHoHTGetGraphicClass(PictureKinds::Decoder& GraphicClass)
{
    ChooseHexagramPictureKind(edHinhQueHoHT, GraphicClass);
}

// Only the two hexagram pages print; when AskPersonName returns false nothing is closed and
// nothing prints.
void TfrmHaLacChitiet::acInQueExecute()
{
    const int page = pgHaLac->currentIndex();
    if (page != 0 && page != 1)
        return;
    if (!AskPersonName(this))
        return;
    const bool pre = page == 0;
    DatasetQuery* hexagram = pre ? qryTienThien : qryHauThien;
    DatasetQuery* lines = pre ? qryDaivanTT : qryDaivanHau;
    // The shown line is taken before closing, since a closed query has no current row; an inactive
    // query gives a null value and no relocation later.
    const QVariant lineShown = lines->isActive() ? lines->value(QStringLiteral("STT_HAO")) : QVariant();
    // The lines close before the hexagram and reopen after it, the same order as the window's
    // close order.
    lines->close();
    hexagram->close();
    // Label texts are printed trimmed of surrounding blanks; the nuclear name is passed untrimmed.
    const auto trimmed = [](const QLabel* label) { return label->text().trimmed(); };
    // The page's own trigrams are bound again, so the reread row is the same hexagram, now
    // carrying the print texts through the IN_ parameters.
    hexagram->setParam(QStringLiteral("THUONG_QUAI"), pre ? FThuongQuaiTT : FThuongQuaiHT);
    hexagram->setParam(QStringLiteral("HA_QUAI"), pre ? FHaQuaiTT : FHaQuaiHT);
    hexagram->setParam(QStringLiteral("IN_HOTEN"), CurrentPersonName);
    hexagram->setParam(QStringLiteral("IN_ND"), trimmed(pre ? lbNguyenDuongTT : lbNguyenDuongHau));
    hexagram->setParam(QStringLiteral("IN_HOACONG"), trimmed(pre ? lbHoaCongTT : lbHoaCongHau));
    hexagram->setParam(QStringLiteral("IN_TNK"), trimmed(pre ? lbTNKTT : lbTNKHau));
    hexagram->setParam(QStringLiteral("IN_DNK"), trimmed(pre ? lbDNKTT : lbDNKHau));
    hexagram->setParam(QStringLiteral("IN_TIETKHI"), FTietKhi);
    hexagram->setParam(QStringLiteral("IN_BIEUTUONG"), FBieuTuong);
    hexagram->setParam(QStringLiteral("IN_HOPMUASINH"), FHopMuaSinh);
    hexagram->setParam(QStringLiteral("IN_QUEHO"), (pre ? lbQueHoTT : lbQueHoHT)->text());
    hexagram->setParam(QStringLiteral("IN_SOAM"), FSoAm);
    hexagram->setParam(QStringLiteral("IN_SODUONG"), FSoDuong);
    hexagram->setParam(QStringLiteral("IN_AMDUONG"), FAmDuong);
    hexagram->setParam(QStringLiteral("IN_CANCHI"), FCanChi);
    hexagram->setParam(QStringLiteral("IN_DUONGLICH"), FDuongLich);
    hexagram->open();
    // The period query reopens with the parameters of the page's last load.
    lines->open();
    // Reopened, the lines start on their first row: the grid and its texts go back to the line
    // the user was on.
    if (!lineShown.isNull())
        lines->locate(QStringLiteral("STT_HAO"), {lineShown});
    // The report's two datasets move to this page's sources each time, since the constructor left
    // them on the pre-heaven pair.
    frxDBDatasetQue->setSource(pre ? dsTienThien : dsHauThien);
    frxDBDatasetDaivan->setSource(pre ? dsDaivanTT : dsDaivanHau);
    frxReportQue->ShowReport();
}

void TfrmHaLacChitiet::lbmailtoClick()
{
    // The "mailto:" prefix turns the address into a mail link for the shell to open.
    ShellOpen::openAddress(QStringLiteral("mailto:") + MakerMailAddress, ShellOpen::ShowMode::Normal);
}

void TfrmHaLacChitiet::lbvisittoClick()
{
    ShellOpen::openAddress(MakerWebPage, ShellOpen::ShowMode::Normal);
}

// The order matters: birth and pre-heaven fields, the pre-heaven sign labels and the print texts
// come first, then LoadTienThienPage; the post-heaven fields are filled only after it, then
// LoadHauThienPage. The two pre-heaven nguyên khí labels get their text only here.
void FillHaLacChitiet(TfrmHaLacChitiet& F, const THaLacChart& chart)
{
    F.FGioSinh = chart.Birth.Hour;
    F.FNgaySinh = chart.Birth.Day;
    F.FThangSinh = chart.Birth.Month;
    F.FNamSinh = chart.Birth.Year;
    F.FGioiTinh = chart.Birth.Sex;
    F.FCanGio = chart.HourStem;
    F.FChiGio = chart.HourBranch;
    F.FCanNgay = chart.DayStem;
    F.FChiNgay = chart.DayBranch;
    F.FCanThang = chart.MonthStem;
    F.FChiThang = chart.MonthBranch;
    F.FCanNam = chart.YearStem;
    F.FChiNam = chart.YearBranch;
    F.FThuongQuaiTT = chart.Upper;
    F.FHaQuaiTT = chart.Lower;
    F.FSttQueTT = chart.Number;
    F.FTenQueTT = chart.Name;
    F.FNguyenDuongTT = chart.Line;
    F.lbHoaCongTT->setText(SignCaption(chart.Signs.HoaCong, SignIndent::FourBlanks));
    F.lbTNKTT->setText(SignCaption(chart.Signs.ThienNguyenKhi, SignIndent::FourBlanks));
    F.lbDNKTT->setText(SignCaption(chart.Signs.DiaNguyenKhi, SignIndent::FourBlanks));
    F.FTietKhi = chart.SolarTerm;
    F.FBieuTuong = chart.NapAmText();
    F.FHopMuaSinh = chart.FitText();
    // The sums are kept as text for printing: an EvenSum of 25 becomes "25".
    F.FSoAm = QString::number(chart.EvenSum);
    F.FSoDuong = QString::number(chart.OddSum);
    F.FAmDuong = chart.AgeText();
    F.FCanChi = chart.PillarsText();
    F.FDuongLich = chart.SolarBirthText();
    // If this load throws ReadingDataMissing, the post-heaven fields stay unfilled and the
    // window's destructor still closes its queries.
    F.LoadTienThienPage();
    F.FThuongQuaiHT = chart.PostUpper;
    F.FHaQuaiHT = chart.PostLower;
    F.FNguyenDuongHT = chart.PostLine;
    F.FSttQueHT = chart.PostNumber;
    F.FTenQueHT = chart.PostName;
    F.LoadHauThienPage();
}

void ShowHaLacChitiet(QWidget* owner, const THaLacChart& chart)
{
    // The chart is captured by reference, so FillHaLacChitiet reads the caller's chart while the
    // window is built under the hour-glass.
    ShowReadingWindow<TfrmHaLacChitiet>(owner, BuildCursor::HourGlass, [&](TfrmHaLacChitiet& F) { FillHaLacChitiet(F, chart); });
}
