// Timing of the lunar conversion over every day the month calendar can show (1 Jan 1900 to
// 28 Jan 2101), of filling one 42-day month view, and of the calendar page of the real main window
// taking a month it has not shown before.

#include "DMInterface.h"
#include "GlobalInterface.h"
#include "GlobalUnit.h"
#include "MainUnit.h"
#include "MonthView.h"

#include <QDate>
#include <QSignalBlocker>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Day
{
    std::uint16_t d, m, y;
};

const QDate kFirst(1900, 1, 1);
const QDate kLast(2101, 1, 28);

const std::vector<Day> &everyDay()
{
    static const std::vector<Day> days = [] {
        std::vector<Day> v;
        for (QDate date = kFirst; date <= kLast; date = date.addDays(1))
            v.push_back({static_cast<std::uint16_t>(date.day()), static_cast<std::uint16_t>(date.month()),
                         static_cast<std::uint16_t>(date.year())});
        return v;
    }();
    return days;
}

void BM_SolarToLunarEveryDay(benchmark::State &state)
{
    const auto &days = everyDay();
    for (auto _ : state) {
        for (const Day &day : days) {
            std::int32_t ld, lm, ly;
            bool leap;
            SolarToLunar(day.d, day.m, day.y, ld, lm, ly, leap);
            benchmark::DoNotOptimize(ld);
            benchmark::DoNotOptimize(lm);
            benchmark::DoNotOptimize(ly);
            benchmark::DoNotOptimize(leap);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}
BENCHMARK(BM_SolarToLunarEveryDay)->Unit(benchmark::kMillisecond);

// What the month calendar computes for its 42 cells: lunar date, day can-chi and day trigram.
void BM_FillMonthView(benchmark::State &state)
{
    const QDate firstOfMonth(2024, 2, 1);
    const QDate firstCell = firstOfMonth.addDays(-(firstOfMonth.dayOfWeek() % 7));
    for (auto _ : state) {
        for (int i = 0; i < 42; ++i) {
            const QDate date = firstCell.addDays(i);
            const auto d = static_cast<std::uint16_t>(date.day()), m = static_cast<std::uint16_t>(date.month()),
                       y = static_cast<std::uint16_t>(date.year());
            std::int32_t ld, lm, ly;
            bool leap;
            SolarToLunar(d, m, y, ld, lm, ly, leap);
            TStemNumber stem;
            TBranchNumber branch;
            DayCanChi(d, m, y, stem, branch);
            QString name;
            benchmark::DoNotOptimize(CalendarDayTrigram(date, name));
            benchmark::DoNotOptimize(ld);
            benchmark::DoNotOptimize(stem);
            benchmark::DoNotOptimize(name);
        }
    }
    state.SetItemsProcessed(state.iterations() * 42);
}
BENCHMARK(BM_FillMonthView)->Unit(benchmark::kMicrosecond);

// The calendar page shown on a month never shown before: its 42 day items made and the labels of
// the chosen day filled (what a click on the next-month button costs).
void BM_CalendarPageNewMonth(benchmark::State &state)
{
    SetInterfaceRegKey(QStringLiteral("SoftWare\\QUAVEL\\ORVEN\\Interface"));
    TInterfaceDM interfaceModule;
    TfrmMain window;
    MonthView *view = window.pmvCalendar;
    int month = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            // Moved without its events, so the fill timed below is the one that does the work.
            const QSignalBlocker quiet(view);
            view->setDate(QDate(2030, 1, 15).addMonths(++month));
        }
        state.ResumeTiming();
        window.FillCalendarItems();
        window.ShowCalendarInfo();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalendarPageNewMonth)->Unit(benchmark::kMillisecond)->Iterations(120);

} // namespace
