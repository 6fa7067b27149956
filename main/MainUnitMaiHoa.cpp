// The Mai Hoa page: a plum-blossom cast from the date picked in the month view and the hour, with
// the texts of the main and the changed hexagram, the lunar date and the can-chi names.
#include "MainUnit.h"

#include "ChitietMaiHoa.h"
#include "Clock.h"
#include "DatasetQuery.h"
#include "MaiHoaDichSo.h"
#include "MonthView.h"
#include "MsgDlgForm.h"
#include "frmDMIChing.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

namespace {

// The month view reaches back to 1900 on the calendar page, the Mai Hoa year only to 1901.
const QDate FirstMaihoaDate(1901, 1, 1);
const QDate LastMaihoaDate(2100, 12, 31);

// Holds the Mai Hoa cast back while a command sets several inputs.
class CastHold
{
public:
    explicit CastHold(int& count) : m_count(count) { ++m_count; }
    ~CastHold() { --m_count; }
    CastHold(const CastHold&) = delete;
    CastHold& operator=(const CastHold&) = delete;

private:
    int& m_count;
};

} // namespace

void TfrmMain::setMaihoaInputs(const QTime& hour, const QDate& date)
{
    const CastHold hold(m_maihoaCastHold);
    edtMaihoaHour->setTime(hour);
    edtMaihoaDay->setCurrentIndex(date.day() - 1);
    edtMaihoaMonth->setCurrentIndex(date.month() - 1);
    edtMaihoaYear->setValue(date.year());
}

void TfrmMain::btnMaihoaClick()
{
    pgSolvane->setCurrentIndex(1);
    const QDate picked = pmvCalendar->date();
    if (picked < FirstMaihoaDate || picked > LastMaihoaDate) {
        // The year input cannot hold it: say so and cast the inputs as they stand.
        ShowMsgDlg(QStringLiteral(u"Mai Hoa dịch chỉ an quẻ cho các ngày từ 01/01/1901 đến 31/12/2100. Vui lòng chọn lại!"),
                   0, 0);
    } else {
        setMaihoaInputs(Clock::now().time(), picked);
        pmvMaiHoa->setDate(picked);
    }
    pmvMaiHoa->setFocus();
    acQueMaiHoa->trigger();
}

void TfrmMain::ElMenuItemMaihoaClick()
{
    if (!isVisible())
        ElTrayIcon1Click();
    btnMaihoaClick();
}

void TfrmMain::btnNowMaihoaClick()
{
    const QDateTime now = Clock::now();
    setMaihoaInputs(now.time(), now.date());
    pmvMaiHoa->setDate(now.date());
    acQueMaiHoa->trigger();
}

void TfrmMain::pmvMaiHoaDayChange()
{
    // The first event of every pick: the month view already holds the whole new date, so all three
    // inputs take it at once and the month and year events that follow find nothing to change.
    setMaihoaInputs(edtMaihoaHour->time(), pmvMaiHoa->date());
    acQueMaiHoa->trigger();
}

void TfrmMain::pmvMaiHoaMonthChange()
{
    edtMaihoaMonth->setCurrentIndex(pmvMaiHoa->month() - 1);
}

void TfrmMain::pmvMaiHoaYearChange()
{
    edtMaihoaYear->setValue(pmvMaiHoa->year());
}

void TfrmMain::acQueMaiHoaExecute()
{
    if (FInitializing || m_maihoaCastHold > 0)
        return;
    const int Hour = edtMaihoaHour->time().hour();
    const int Day = edtMaihoaDay->currentIndex() + 1;
    const int Month = edtMaihoaMonth->currentIndex() + 1;
    const int Year = edtMaihoaYear->value();
    if (refuseDayOfMonth(Day, Month, Year))
        return;

    std::int32_t HourBranch = 0, LunarDay = 0, LunarMonth = 0, YearBranch = 0;
    bool Leap = false;
    MaiHoaDate(Hour, Day, Month, Year, HourBranch, LunarDay, LunarMonth, YearBranch, Leap);
    TTrigramCode Upper = 0, Lower = 0;
    TLineNumber Moving = 0;
    MaiHoaNumbers(HourBranch, LunarDay, LunarMonth, YearBranch, Upper, Lower, Moving);
    TTrigramCode NewUpper = Upper, NewLower = Lower;
    TLineNumber NewLine = Moving;
    MaiHoaChangedHexagram(Upper, Lower, Moving, NewUpper, NewLower, NewLine);
    if (refuseMissingRows({{Upper, Lower, Moving, Moving}, {NewUpper, NewLower, NewLine, NewLine}}))
        return;

    THexagramNumber Number = 0;
    QString Name;
    HexagramOfTrigrams(Upper, Lower, Number, Name);
    DrawHexagram(Number);
    lblQueDich->setText(Name);
    lblQueDich->show();
    ShowMovingLineMarker(Moving);

    const QString upperParam = QStringLiteral("THUONG_QUAI");
    const QString lowerParam = QStringLiteral("HA_QUAI");
    const QString lineField = QStringLiteral("STT_HAO");
    IchingDM->qryQueChuMaiHoa->close();
    IchingDM->qryQueChuMaiHoa->setParam(upperParam, int(Upper));
    IchingDM->qryQueChuMaiHoa->setParam(lowerParam, int(Lower));
    IchingDM->qryQueChuMaiHoa->open();
    IchingDM->qryHaoChuMaiHoa->close();
    IchingDM->qryHaoChuMaiHoa->open();
    IchingDM->qryHaoChuMaiHoa->locate(lineField, {int(Moving)});
    IchingDM->qryQueBienMaiHoa->close();
    IchingDM->qryQueBienMaiHoa->setParam(upperParam, int(NewUpper));
    IchingDM->qryQueBienMaiHoa->setParam(lowerParam, int(NewLower));
    IchingDM->qryQueBienMaiHoa->open();
    IchingDM->qryHaoBienMaiHoa->close();
    IchingDM->qryHaoBienMaiHoa->open();
    IchingDM->qryHaoBienMaiHoa->locate(lineField, {int(NewLine)});

    std::int32_t lunarDay = 0, lunarMonth = 0, lunarYear = 0;
    bool leap = false;
    SolarToLunar(std::uint16_t(Day), std::uint16_t(Month), std::uint16_t(Year), lunarDay, lunarMonth, lunarYear, leap);
    lbNgayAmMH->setText(QString::number(lunarDay));
    lbThangAmMH->setText(QString::number(lunarMonth) + (leap ? QStringLiteral(u" (Nhuận)") : QString()));
    lbNamAmMH->setText(QString::number(lunarYear));

    TStemNumber firstHourStem = 0, hourStem = 0, dayStem = 0, monthStem = 0, yearStem = 0;
    TBranchNumber hourBranch = 0, dayBranch = 0, monthBranch = 0, yearBranch = 0;
    HourCanChi(Hour, Day, Month, Year, firstHourStem, hourStem, hourBranch);
    DayCanChi(std::uint16_t(Day), std::uint16_t(Month), std::uint16_t(Year), dayStem, dayBranch);
    MonthCanChi(lunarMonth, lunarYear, monthStem, monthBranch);
    YearCanChi(lunarYear, yearStem, yearBranch);
    lbGioCCMH->setText(CanChiText(hourStem, hourBranch));
    lbNgayCCMH->setText(CanChiText(dayStem, dayBranch));
    lbThangCCMH->setText(CanChiText(monthStem, monthBranch));
    lbNamCCMH->setText(CanChiText(yearStem, yearBranch));
}

void TfrmMain::acChitietQueMaiHoaExecute()
{
    // Refuses an impossible date with the cast's message: the inputs may still hold one.
    ShowMaiHoaChitiet(this, edtMaihoaHour->time().hour(), edtMaihoaDay->currentIndex() + 1,
                      edtMaihoaMonth->currentIndex() + 1, edtMaihoaYear->value());
}
