#pragma once
// The Bát tự Hà Lạc chart of one birth, computed once: the lunar date, the four pillars and the
// solar term, the Hà Lạc sums, the pre-heaven hexagram with its nguyên đường line, nuclear
// trigrams and signs, the Nạp âm, the fit with the birth month and the post-heaven hexagram. The
// birth-chart page shows it; the detail window and its printed reading take it over, texts and all.
#include "GlobalUnit.h"

#include <QString>

#include <cstdint>

// Birth data as the birth-chart page reads it. The day must exist in its month.
struct TBirthMoment
{
    int Hour = 0; // 0 to 23
    int Minute = 0;
    int Day = 1;
    int Month = 1;
    int Year = 1901; // 1901 to 2100
    TSexCode Sex = 1;
};

// Where a Hóa công or nguyên khí test found its trigram: on the hexagram, only on its nuclear
// hexagram, or on neither.
enum class SignFound { OnHexagram, OnNuclearOnly, NotFound };

struct TTrigramSign
{
    SignFound Found = SignFound::NotFound;
    QString Name; // upper-case trigram name, empty when not found
};

// "Có (name)", "Có (name - Quẻ Hỗ)" or "Không có"; the detail windows put four blanks before.
enum class SignIndent { Plain, FourBlanks };
QString SignCaption(const TTrigramSign& sign, SignIndent indent);

// The three signs of a hexagram for a birth: Hóa công by the season of the solar birth date,
// Thiên nguyên khí by the year pillar's stem, Địa nguyên khí by its branch; each sought on the
// hexagram's trigrams, then on its nuclear hexagram's.
struct THaLacSigns
{
    TTrigramSign HoaCong;
    TTrigramSign ThienNguyenKhi;
    TTrigramSign DiaNguyenKhi;
};
THaLacSigns SeekHaLacSigns(int day, int month, TStemNumber yearStem, TBranchNumber yearBranch, TTrigramCode upper,
                           TTrigramCode lower, TTrigramCode nuclearUpper, TTrigramCode nuclearLower);

// How the pre-heaven hexagram fits the lunar birth month: it is the month's sovereign hexagram,
// the book stores that month for it, or neither.
enum class MonthFit { Sovereign, StoredMonth, None };

struct THaLacChart
{
    TBirthMoment Birth;

    std::int32_t LunarDay = 0, LunarMonth = 0, LunarYear = 0;
    bool LeapMonth = false;

    TStemNumber HourStem = 0, DayStem = 0, MonthStem = 0, YearStem = 0;
    TBranchNumber HourBranch = 0, DayBranch = 0, MonthBranch = 0, YearBranch = 0;
    QString SolarTerm;

    std::int32_t OddSum = 0, EvenSum = 0;
    bool YangManOrYinWoman = false;

    TTrigramCode Upper = 0, Lower = 0;
    THexagramNumber Number = 0;
    QString Name; // upper case
    TLineNumber Line = 0;
    TTrigramCode NuclearUpper = 0, NuclearLower = 0;
    THaLacSigns Signs;

    QString Element, NapAmName; // of the year pillar
    MonthFit Fit = MonthFit::None;

    TTrigramCode PostUpper = 0, PostLower = 0;
    THexagramNumber PostNumber = 0;
    QString PostName;
    TLineNumber PostLine = 0;

    // ---- Texts, as the page shows them and the reading prints them ----

    // "Âm Nữ", "Dương Nam", "Dương Nữ" or "Âm Nam".
    QString AgeText() const;
    // The lunar month in decimal, " (Nhuận)" after a leap month.
    QString LunarMonthText() const;
    // The Nạp âm name in parentheses.
    QString NapAmText() const;
    // "Rất hợp (Được Quẻ Nguyệt Lệnh) ", "Hợp" or "Không hợp".
    QString FitText() const;
    // "giờ Tân Tỵ, ngày Canh Tý, tháng Mậu Dần, năm Canh Ngọ".
    QString PillarsText() const;
    // "10 giờ 5, ngày 04/02/1990": hour and minute without, day and month with a leading zero.
    QString SolarBirthText() const;
};

// The chart of `birth`. The nuclear hexagram and the month the book stores for the hexagram are
// read through the data module (qryTienThienHaLac stays open on the hexagram's row); the engine is
// left as after the page's cast (SolarTermName, YearIsYang). A day that does not exist in its month
// throws std::invalid_argument.
THaLacChart ComputeHaLacChart(const TBirthMoment& birth);
