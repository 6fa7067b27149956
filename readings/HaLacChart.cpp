/*
 * Computes a birth's Hà Lạc chart by calling the calendar and hexagram engine in a fixed order;
 * each step reads fields of the chart that earlier steps filled. SeekHaLacSigns runs the three
 * sign tests through one helper that tries the hexagram's trigrams before its nuclear hexagram's.
 * The month fit reads the hexagram's stored month through the data module's shared query and
 * leaves that query open. The text methods only format fields that are already computed.
 */
#include "HaLacChart.h"

#include "BattuHaLac.h"
#include "DatasetQuery.h"
#include "GlobalUnitDb.h"
#include "frmDMIChing.h"

namespace {

// The test runs on the nuclear trigrams only when it fails on the hexagram's own. Only the name it
// reports is kept; the found trigram code is dropped.
template <typename Test>
TTrigramSign seekSign(Test test, TTrigramCode upper, TTrigramCode lower, TTrigramCode nuclearUpper,
                      TTrigramCode nuclearLower)
{
    TTrigramCode trigram = 0;
    TTrigramSign sign;
    if (test(upper, lower, trigram, sign.Name))
        sign.Found = SignFound::OnHexagram;
    else if (test(nuclearUpper, nuclearLower, trigram, sign.Name))
        sign.Found = SignFound::OnNuclearOnly;
    return sign;
}

// The lunar month the book stores for the hexagram, 0 when its field is empty.
int storedMonth(TTrigramCode upper, TTrigramCode lower)
{
    // This reuses the data module's shared query. It is closed, given new parameters and reopened,
    // so anything else reading that query sees the new hexagram's row afterwards.
    DatasetQuery* hexagram = IchingDM->qryTienThienHaLac;
    hexagram->close();
    hexagram->setParam(QStringLiteral("THUONG_QUAI"), int(upper));
    hexagram->setParam(QStringLiteral("HA_QUAI"), int(lower));
    hexagram->open();
    return hexagram->asInteger(QStringLiteral("NGUYET_LENH"));
}

} // namespace

QString SignCaption(const TTrigramSign& sign, SignIndent indent)
{
    const QString blanks = indent == SignIndent::FourBlanks ? QStringLiteral("    ") : QString();
    switch (sign.Found) {
    case SignFound::OnHexagram:
        return blanks + QStringLiteral(u"Có (") + sign.Name + QStringLiteral(")");
    case SignFound::OnNuclearOnly:
        return blanks + QStringLiteral(u"Có (") + sign.Name + QStringLiteral(u" - Quẻ Hỗ)");
    case SignFound::NotFound:
        break;
    }
    return blanks + QStringLiteral(u"Không có");
}

THaLacSigns SeekHaLacSigns(int day, int month, TStemNumber yearStem, TBranchNumber yearBranch, TTrigramCode upper,
                           TTrigramCode lower, TTrigramCode nuclearUpper, TTrigramCode nuclearLower)
{
    // The three engine tests take different first arguments. These lambdas bind those arguments so
    // that all three fit the one signature seekSign calls. They capture by reference and are used
    // only within this call.
    const auto season = [&](TTrigramCode a, TTrigramCode b, TTrigramCode& found, QString& name) {
        return HoaCong(std::uint8_t(day), std::uint8_t(month), a, b, found, name);
    };
    const auto heaven = [&](TTrigramCode a, TTrigramCode b, TTrigramCode& found, QString& name) {
        return ThienNguyenKhi(yearStem, a, b, found, name);
    };
    const auto earth = [&](TTrigramCode a, TTrigramCode b, TTrigramCode& found, QString& name) {
        return DiaNguyenKhi(yearBranch, a, b, found, name);
    };
    return {seekSign(season, upper, lower, nuclearUpper, nuclearLower),
            seekSign(heaven, upper, lower, nuclearUpper, nuclearLower),
            seekSign(earth, upper, lower, nuclearUpper, nuclearLower)};
}

QString THaLacChart::AgeText() const
{
    // A sex code of 0 counts as female; any other value counts as male.
    const bool female = Birth.Sex == 0;
    if (YangManOrYinWoman)
        return female ? QStringLiteral(u"Âm Nữ") : QStringLiteral(u"Dương Nam");
    return female ? QStringLiteral(u"Dương Nữ") : QStringLiteral(u"Âm Nam");
}

QString THaLacChart::LunarMonthText() const
{
    // Lunar month 4 in a leap month gives "4 (Nhuận)".
    return QString::number(LunarMonth) + (LeapMonth ? QStringLiteral(u" (Nhuận)") : QString());
}

QString THaLacChart::NapAmText() const
{
    return QLatin1Char('(') + NapAmName + QLatin1Char(')');
}

QString THaLacChart::FitText() const
{
    switch (Fit) {
    case MonthFit::Sovereign:
        return QStringLiteral(u"Rất hợp (Được Quẻ Nguyệt Lệnh) ");
    case MonthFit::StoredMonth:
        return QStringLiteral(u"Hợp");
    case MonthFit::None:
        break;
    }
    return QStringLiteral(u"Không hợp");
}

QString THaLacChart::PillarsText() const
{
    return QStringLiteral(u"giờ ") + CanChiText(HourStem, HourBranch) + QStringLiteral(u", ngày ")
        + CanChiText(DayStem, DayBranch) + QStringLiteral(u", tháng ") + CanChiText(MonthStem, MonthBranch)
        + QStringLiteral(u", năm ") + CanChiText(YearStem, YearBranch);
}

QString THaLacChart::SolarBirthText() const
{
    // Pads to width 2 with '0', so 4 gives "04". Hour, minute and year are left unpadded.
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return QString::number(Birth.Hour) + QStringLiteral(u" giờ ") + QString::number(Birth.Minute)
        + QStringLiteral(u", ngày ") + twoDigits(Birth.Day) + QLatin1Char('/') + twoDigits(Birth.Month)
        + QLatin1Char('/') + QString::number(Birth.Year);
}

THaLacChart ComputeHaLacChart(const TBirthMoment& birth)
{
    THaLacChart c;
    c.Birth = birth;
    // These are later narrowed to 8- or 16-bit types, which relies on TBirthMoment's ranges.
    const int hour = birth.Hour, day = birth.Day, month = birth.Month, year = birth.Year;
    SolarToLunar(std::uint16_t(day), std::uint16_t(month), std::uint16_t(year), c.LunarDay, c.LunarMonth, c.LunarYear,
                 c.LeapMonth);
    FourPillars(hour, day, month, year, c.HourStem, c.HourBranch, c.DayStem, c.DayBranch, c.MonthStem, c.MonthBranch,
                c.YearStem, c.YearBranch);
    // The solar term is copied from the engine's global SolarTermName straight after FourPillars.
    c.SolarTerm = SolarTermName;
    HaLacSums(c.HourStem, c.HourBranch, c.DayStem, c.DayBranch, c.MonthStem, c.MonthBranch, c.YearStem, c.YearBranch,
              c.OddSum, c.EvenSum);
    c.YangManOrYinWoman = IsYangManOrYinWoman(birth.Sex, c.YearStem, c.YearBranch);

    HaLacBirthHexagram(hour, day, month, year, birth.Sex, c.Upper, c.Lower);
    HexagramOfTrigrams(c.Upper, c.Lower, c.Number, c.Name);
    c.Line = NguyenDuongLine(c.Number, std::uint8_t(hour), std::uint8_t(day), std::uint8_t(month), birth.Sex);
    NuclearHexagram(c.Number, c.NuclearUpper, c.NuclearLower);
    // The signs use the solar day and month, not the lunar ones computed above.
    c.Signs = SeekHaLacSigns(day, month, c.YearStem, c.YearBranch, c.Upper, c.Lower, c.NuclearUpper, c.NuclearLower);

    GetNapAm(c.YearStem, c.YearBranch, c.Element, c.NapAmName);
    // A leap month counts as the month of its number.
    const int monthOfHexagram = storedMonth(c.Upper, c.Lower);
    if (IsMonthSovereignHexagram(std::uint8_t(c.LunarMonth), c.Upper, c.Lower))
        c.Fit = MonthFit::Sovereign;
    else if (monthOfHexagram == c.LunarMonth)
        c.Fit = MonthFit::StoredMonth;

    // The post-heaven hexagram and its line come from the pre-heaven trigram pair and nguyên đường
    // line found above.
    PostHeavenHexagram(c.Upper, c.Lower, c.Line, c.PostUpper, c.PostLower, c.PostLine);
    HexagramOfTrigrams(c.PostUpper, c.PostLower, c.PostNumber, c.PostName);
    return c;
}
