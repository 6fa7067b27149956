// The month view: which days it shows, how user navigation and clicks turn into events, its limits,
// its items and what its colours paint.
#include "Clock.h"
#include "MonthView.h"

#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <gtest/gtest.h>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A release reports no buttons held; a press or double click reports the same button as held.
// sendEvent delivers the event at once, so its effects can be checked on the next line.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(point), widget->mapToGlobal(QPointF(point)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A click is a press followed by a release at the same point.
void click(QWidget* widget, const QPoint& point)
{
    sendMouse(widget, QEvent::MouseButtonPress, point);
    sendMouse(widget, QEvent::MouseButtonRelease, point);
}

// Records every event of the view as a short word, in order.
struct EventLog
{
    // Change signals log their new date. Item signals log the item's start date. The log order is
    // the order in which the signals were emitted.
    explicit EventLog(MonthView& view)
    {
        QObject::connect(&view, &MonthView::dayChange, [this](QDate, QDate to) { add("day", to); });
        QObject::connect(&view, &MonthView::monthChange, [this](QDate, QDate to) { add("month", to); });
        QObject::connect(&view, &MonthView::yearChange, [this](QDate, QDate to) { add("year", to); });
        QObject::connect(&view, &MonthView::monthChanged, [this](QDate to) { add("monthChanged", to); });
        QObject::connect(&view, &MonthView::yearChanged, [this](QDate to) { add("yearChanged", to); });
        QObject::connect(&view, &MonthView::daySelect, [this](QDate to) { add("daySelect", to); });
        QObject::connect(&view, &MonthView::itemSelect, [this](PlannerItem* item) { add("itemSelect", item->start().date()); });
        QObject::connect(&view, &MonthView::itemDblClick, [this](PlannerItem* item) { add("itemDblClick", item->start().date()); });
    }
    void add(const char* what, QDate date) { entries << QString::fromLatin1(what) + QLatin1Char(' ') + date.toString(Qt::ISODate); }
    QStringList entries;
};

// The clock is fixed so "today" is the same on every run. The view is shown so that day rectangles
// exist. TearDown puts the clock back.
struct MonthViewTest : ::testing::Test
{
    void SetUp() override
    {
        Clock::setFixed(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
        view.resize(666, 392);
        view.setDate(QDate(2024, 5, 15));
        view.show();
    }
    void TearDown() override { Clock::reset(); }
    MonthView view;
};

// Six weeks means 42 days: the first shown day through first+41 have rectangles, while first+42
// and first-1 do not. For example, 1 May 2024 is a Wednesday, so the page starts two days earlier
// on 29 April. 1 December 2100 is also a Wednesday, so that page starts on 29 November.
TEST_F(MonthViewTest, ShowsSixWeeksFromTheFirstMondayOnOrBeforeTheFirst)
{
    const struct { QDate date; QDate first; } cases[] = {
        {{2024, 5, 15}, {2024, 4, 29}}, // 1 May 2024 is a Wednesday
        {{2024, 4, 30}, {2024, 4, 1}},  // the 1st is a Monday: no week before it
        {{2023, 10, 1}, {2023, 9, 25}}, // the 1st is a Sunday
        {{1900, 1, 1}, {1900, 1, 1}},
        {{2100, 12, 31}, {2100, 11, 29}},
    };
    for (const auto& c : cases) {
        view.setDate(c.date);
        EXPECT_EQ(view.firstShownDate(), c.first) << c.date.toString().toStdString();
        EXPECT_FALSE(view.dayRect(c.first).isNull());
        EXPECT_FALSE(view.dayRect(c.first.addDays(41)).isNull());
        EXPECT_TRUE(view.dayRect(c.first.addDays(42)).isNull());
        EXPECT_TRUE(view.dayRect(c.first.addDays(-1)).isNull());
    }
}

// From 15 May, next month raises day, month, then monthChanged. Next year raises day, month and
// year, then monthChanged and yearChanged.
TEST_F(MonthViewTest, NavigationRaisesTheChangeEventsInOrder)
{
    EventLog log(view);
    view.nextMonthButton()->click();
    EXPECT_EQ(log.entries, QStringList({"day 2024-06-15", "month 2024-06-15", "monthChanged 2024-06-15"}));

    log.entries.clear();
    view.nextYearButton()->click();
    EXPECT_EQ(log.entries, QStringList({"day 2025-06-15", "month 2025-06-15", "year 2025-06-15",
                                        "monthChanged 2025-06-15", "yearChanged 2025-06-15"}));

    // A day that the next month lacks becomes its last day.
    view.setDate(QDate(2024, 1, 31));
    // 31 January moves to 29 February because 2024 is a leap year. Going back a year gives 28
    // February 2023. Going back a month gives 28 January: the lost 31 is not restored.
    view.nextMonthButton()->click();
    EXPECT_EQ(view.date(), QDate(2024, 2, 29));
    view.previousYearButton()->click();
    EXPECT_EQ(view.date(), QDate(2023, 2, 28));
    view.previousMonthButton()->click();
    EXPECT_EQ(view.date(), QDate(2023, 1, 28));

    EXPECT_EQ(view.previousYearButton()->toolTip(), QStringLiteral(u"Năm trước"));
    EXPECT_EQ(view.previousMonthButton()->toolTip(), QStringLiteral(u"Tháng trước"));
    EXPECT_EQ(view.nextMonthButton()->toolTip(), QStringLiteral(u"Tháng sau"));
    EXPECT_EQ(view.nextYearButton()->toolTip(), QStringLiteral(u"Năm sau"));
}

// The caption's month follows the program's locale, not the system's: on an English system the
// calendar page must still read "Tháng 6 2024", not "June 2024".
TEST(MonthViewNames, MonthNamesFollowTheProgramsLocale)
{
    // The Vietnamese default is set only while the view is built and then restored. The names must
    // therefore be fixed when the view is constructed. monthNames counts from 0, so 5 is June and
    // 11 is December.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam));
    const MonthView vietnamese;
    QLocale::setDefault(before);
    EXPECT_EQ(vietnamese.monthNames().value(5), QStringLiteral(u"Tháng 6"));
    EXPECT_EQ(vietnamese.monthNames().value(11), QStringLiteral(u"Tháng 12"));
}

// Setting the date from code raises only monthChanged and yearChanged, never day, month or year. A
// date in the same month raises nothing. The jump from July 2024 to February 2030 raises both.
TEST_F(MonthViewTest, SettingTheDateFromCodeRaisesOnlyTheShownMonthEvents)
{
    EventLog log(view);
    view.setDate(QDate(2024, 5, 3)); // same month
    EXPECT_TRUE(log.entries.isEmpty());
    view.setDate(QDate(2024, 7, 1));
    view.setDate(QDate(2030, 2, 1));
    EXPECT_EQ(view.date(), QDate(2030, 2, 1));
    EXPECT_EQ(log.entries, QStringList({"monthChanged 2024-07-01", "monthChanged 2030-02-01", "yearChanged 2030-02-01"}));
}

// Dates outside the range are pulled back to the nearest limit, and the buttons that would cross a
// limit are disabled.
TEST_F(MonthViewTest, KeepsWithinItsLimits)
{
    view.setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    view.setDate(QDate(2101, 3, 1));
    EXPECT_EQ(view.date(), QDate(2100, 12, 31));
    EXPECT_FALSE(view.nextMonthButton()->isEnabled());
    EXPECT_FALSE(view.nextYearButton()->isEnabled());
    EXPECT_TRUE(view.previousMonthButton()->isEnabled());

    view.setDate(QDate(1899, 12, 31));
    EXPECT_EQ(view.date(), QDate(1900, 1, 1));
    EXPECT_FALSE(view.previousMonthButton()->isEnabled());
    EXPECT_FALSE(view.previousYearButton()->isEnabled());

    // The keyboard stops at the limit too, silently.
    EventLog log(view);
    // Left at the lower limit neither moves nor logs. Down moves a week to 8 January, still in the
    // same month, so only a day event is raised.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&view, &left);
    EXPECT_EQ(view.date(), QDate(1900, 1, 1));
    EXPECT_TRUE(log.entries.isEmpty());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&view, &down);
    EXPECT_EQ(log.entries, QStringList({"day 1900-01-08"}));

    // An item on a shown day beyond the limit is not drawn, so a click there finds nothing.
    view.setDate(QDate(2100, 12, 31));
    // 2 January 2101 is shown in the last week of the December 2100 page but lies past the upper
    // limit. Clicking it selects nothing and leaves the date unchanged.
    const QDate beyond(2101, 1, 2);
    PlannerItem* item = view.createItem(QDateTime(beyond, QTime()), QDateTime(beyond, QTime()));
    log.entries.clear();
    click(&view, view.dayRect(beyond).center());
    EXPECT_TRUE(log.entries.isEmpty());
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(view.date(), QDate(2100, 12, 31));
}

// A click on a day raises day, then daySelect. A click on 1 June, shown on the May page, also
// raises month and monthChanged before daySelect.
TEST_F(MonthViewTest, ClickOnADayChoosesIt)
{
    EventLog log(view);
    const QRect day = view.dayRect(QDate(2024, 5, 20));
    click(&view, day.topLeft() + QPoint(3, 3));
    EXPECT_EQ(view.date(), QDate(2024, 5, 20));
    EXPECT_EQ(log.entries, QStringList({"day 2024-05-20", "daySelect 2024-05-20"}));

    // A day of the next month shown in the last week moves the view to that month.
    log.entries.clear();
    click(&view, view.dayRect(QDate(2024, 6, 1)).center());
    EXPECT_EQ(view.date(), QDate(2024, 6, 1));
    EXPECT_EQ(log.entries, QStringList({"day 2024-06-01", "month 2024-06-01", "monthChanged 2024-06-01", "daySelect 2024-06-01"}));
}

// The item's rectangle lies inside its day. Clicking it selects the item and raises itemSelect,
// not day events, so the date stays 15 May. The double click adds itemDblClick.
// selectItem(nullptr) clears the selection.
TEST_F(MonthViewTest, ClickOnAnItemSelectsTheItemNotTheDay)
{
    const QDate day(2024, 5, 22);
    PlannerItem* item = view.createItem(QDateTime(day, QTime()), QDateTime(day, QTime()));
    item->setText(QStringLiteral("  Khôn\r  Giáp Tý\r  1/5"));
    item->setImageIndex(0);
    EXPECT_TRUE(view.hasItemOn(day));
    EXPECT_FALSE(view.hasItemOn(day.addDays(1)));
    EXPECT_EQ(view.itemCount(), 1);

    const QRect where = view.itemRect(item);
    ASSERT_FALSE(where.isEmpty());
    EXPECT_TRUE(view.dayRect(day).contains(where));

    EventLog log(view);
    click(&view, where.center());
    sendMouse(&view, QEvent::MouseButtonDblClick, where.center());
    EXPECT_EQ(log.entries, QStringList({"itemSelect 2024-05-22", "itemDblClick 2024-05-22"}));
    EXPECT_EQ(view.date(), QDate(2024, 5, 15));
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(view.selectedItem(), item);

    view.selectItem(nullptr);
    EXPECT_FALSE(item->isSelected());
}

// A context menu event at a day opens the menu given to setPopupMenu. It is hidden afterwards so
// it does not stay open.
TEST_F(MonthViewTest, RightClickOpensThePopupMenu)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Hôm nay"));
    view.setPopupMenu(&menu);
    const QPoint point = view.dayRect(QDate(2024, 5, 10)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, view.mapToGlobal(point));
    QApplication::sendEvent(&view, &event);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
}

// Both gradient ends are the same, so an empty day's ground is exactly 0xBC, 0xD5, 0xDC, taken
// from the low bytes with the lowest as red. Days outside the month use the inverse background,
// which gives (0xFA, 0xF9, 0xF5). Samples are taken a quarter height below each cell's centre.
TEST_F(MonthViewTest, PaintsItsColoursByTheirLowBytes)
{
    // Both ends of the gradient alike, so the ground of an empty day is exactly that colour.
    view.setGradientStart(ColorValue(0x20DCD5BCu));
    view.setGradientEnd(ColorValue(0x20DCD5BCu));
    view.setInverseBackground(ColorValue(0x00F5F9FAu));
    EXPECT_EQ(view.gradientStart().raw(), 0x20DCD5BCu);

    const QImage picture = view.grab().toImage();
    const QRect inMonth = view.dayRect(QDate(2024, 5, 14));
    const QRect otherMonth = view.dayRect(QDate(2024, 4, 30));
    EXPECT_EQ(QColor(picture.pixel(inMonth.center() + QPoint(0, inMonth.height() / 4))), QColor(0xBC, 0xD5, 0xDC));
    EXPECT_EQ(QColor(picture.pixel(otherMonth.center() + QPoint(0, otherMonth.height() / 4))), QColor(0xFA, 0xF9, 0xF5));
}

// At 160x150 items get no rectangle. A click on the day already chosen raises only daySelect,
// while a click on another day raises day, then daySelect.
TEST_F(MonthViewTest, SmallViewShowsNumbersOnly)
{
    MonthView small;
    small.resize(160, 150);
    small.setDate(QDate(2024, 5, 15));
    PlannerItem* item = small.createItem(QDateTime(QDate(2024, 5, 15), QTime()), QDateTime(QDate(2024, 5, 15), QTime()));
    EXPECT_TRUE(small.itemRect(item).isNull());
    EventLog log(small);
    click(&small, small.dayRect(QDate(2024, 5, 15)).center());
    click(&small, small.dayRect(QDate(2024, 5, 16)).center());
    EXPECT_EQ(log.entries, QStringList({"daySelect 2024-05-15", "day 2024-05-16", "daySelect 2024-05-16"}));
}

} // namespace
