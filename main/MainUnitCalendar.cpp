// The month calendar page: the day items, the labels of the chosen day and the today commands.
#include "MainUnit.h"

#include "Clock.h"
#include "LayoutItem.h"
#include "MonthView.h"

#include <QAction>
#include <QLabel>

// Each of the MonthView::ShownDays days from the first one shown gets a midnight-to-midnight item,
// and days that already have one are skipped, so calling this again after each change of day,
// month or year adds items only for newly shown days.
void TfrmMain::FillCalendarItems()
{
    const QDate first = pmvCalendar->firstShownDate();
    for (int offset = 0; offset < MonthView::ShownDays; ++offset) {
        const QDate day = first.addDays(offset);
        if (pmvCalendar->hasItemOn(day))
            continue;
        PlannerItem* item = pmvCalendar->createItem(QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(0, 0)));
        QString name;
        // The trigram call returns the image index and also fills the name that becomes the item's
        // first text line.
        item->setImageIndex(CalendarDayTrigram(day, name));
        TStemNumber stem = 0;
        TBranchNumber branch = 0;
        DayCanChi(std::uint16_t(day.day()), std::uint16_t(day.month()), std::uint16_t(day.year()), stem, branch);
        QString stemName, branchName;
        GetCanChiNames(stem, branch, stemName, branchName);
        std::int32_t lunarDay = 0, lunarMonth = 0, lunarYear = 0;
        bool leap = false;
        SolarToLunar(std::uint16_t(day.day()), std::uint16_t(day.month()), std::uint16_t(day.year()), lunarDay, lunarMonth,
                     lunarYear, leap);
        // The text has three lines separated by "\r": the trigram name, the day's stem and branch
        // names, and the lunar day. On lunar day 1 the month is added, so the first day of lunar
        // month 3 reads "1/3".
        QString text = QStringLiteral("  ") + name;
        text += QStringLiteral("\r  ") + stemName + QLatin1Char(' ') + branchName;
        text += QStringLiteral("\r  ") + QString::number(lunarDay);
        if (lunarDay == 1)
            text += QLatin1Char('/') + QString::number(lunarMonth);
        item->setText(text);
    }
}

// The labels describe the day chosen in the month view. The month and year stem-branch pairs come
// from the lunar month and year, so the solar-to-lunar conversion has to run first.
void TfrmMain::ShowCalendarInfo()
{
    const std::uint16_t day = std::uint16_t(pmvCalendar->day());
    const std::uint16_t month = std::uint16_t(pmvCalendar->month());
    const std::uint16_t year = std::uint16_t(pmvCalendar->year());

    std::int32_t lunarDay = 0, lunarMonth = 0, lunarYear = 0;
    bool leap = false;
    SolarToLunar(day, month, year, lunarDay, lunarMonth, lunarYear, leap);
    lblALDay->setText(QString::number(lunarDay));
    lblALMonth->setText(QString::number(lunarMonth) + (leap ? QStringLiteral(u" (Nhuận) ") : QString()));
    lblALYear->setText(QString::number(lunarYear));

    TStemNumber monthStem = 0, yearStem = 0;
    TBranchNumber monthBranch = 0, yearBranch = 0;
    YearMonthCanChi(lunarMonth, lunarYear, monthStem, monthBranch, yearStem, yearBranch);
    lblCCYear->setText(CanChiText(yearStem, yearBranch));
    lblCCMonth->setText(CanChiText(monthStem, monthBranch));

    TStemNumber dayStem = 0;
    TBranchNumber dayBranch = 0;
    DayCanChi(day, month, year, dayStem, dayBranch);
    lblCCDay->setText(CanChiText(dayStem, dayBranch));

    TStemNumber firstHourStem = 0, hourStem = 0;
    TBranchNumber hourBranch = 0;
    // The hour uses the clock's current hour, but the day, month and year come from the chosen
    // date.
    HourCanChi(Clock::now().time().hour(), day, month, year, firstHourStem, hourStem, hourBranch);
    lblNowHour->setText(CanChiText(hourStem, hourBranch));
    // The begin-hour label pairs the first hour's stem with branch number 1.
    lblBeginHour->setText(CanChiText(firstHourStem, 1));
}

// A day change refreshes both the labels and the items. The month and year "Change" handlers below
// refresh only the labels, and the "Changed" handlers refill the items.
void TfrmMain::pmvCalendarDayChange()
{
    ShowCalendarInfo();
    FillCalendarItems();
}

void TfrmMain::pmvCalendarMonthChange()
{
    ShowCalendarInfo();
}

void TfrmMain::pmvCalendarYearChange()
{
    ShowCalendarInfo();
}

void TfrmMain::pmvCalendarMonthChanged()
{
    FillCalendarItems();
}

void TfrmMain::pmvCalendarYearChanged()
{
    FillCalendarItems();
}

// Selects the first item on the picked date, if there is one. The current-hour row is shown only
// when the picked date is today.
void TfrmMain::pmvCalendarDaySelect(const QDate& date)
{
    const QList<PlannerItem*> items = pmvCalendar->itemsOn(date);
    if (!items.isEmpty())
        pmvCalendar->selectItem(items.first());
    dxlcLichItemGioHienTai->setVisible(date == Clock::today());
    FillCalendarItems();
}

// Moves the view to the selected item's date before the labels are refreshed.
void TfrmMain::pmvCalendarItemSelect(PlannerItem* item)
{
    pmvCalendar->setDate(item->start().date());
    ShowCalendarInfo();
}

void TfrmMain::pmvCalendarItemDblClick(PlannerItem*)
{
    ElMenuItemMaihoa->trigger();
}

void TfrmMain::acGoTodayExecute()
{
    pmvCalendar->setDate(Clock::today());
    ShowCalendarInfo();
    // Going to today always shows the current-hour row, so it matches what a day pick of today
    // does.
    dxlcLichItemGioHienTai->setVisible(true);
}

void TfrmMain::ElMenuItem2Click()
{
    pmvCalendar->setDate(Clock::today());
}
