// The month calendar page: the day items, the labels of the chosen day, the today commands.
#include "MainWindowFixture.h"

#include "LayoutItem.h"
#include "MonthView.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

namespace {

QStringList itemLines(const MonthView* view, const QDate& day)
{
    const QList<PlannerItem*> items = view->itemsOn(day);
    return items.size() == 1 ? items.first()->text().split(QLatin1Char('\r')) : QStringList();
}

// Every shown day holds exactly one item.
void expectOneItemPerShownDay(const MonthView* view)
{
    const QDate first = view->firstShownDate();
    for (int i = 0; i < MonthView::ShownDays; ++i)
        EXPECT_EQ(view->itemsOn(first.addDays(i)).size(), 1) << first.addDays(i).toString().toStdString();
}

TEST_F(MainWindowTest, DayItemsShowTrigramCanChiAndLunarDay)
{
    const struct
    {
        QDate day;
        int image;
        QStringList lines;
    } cases[] = {
        // First days of lunar months carry the month; a leap month is not marked in the item.
        {{2024, 2, 10}, 7, {"  Cấn", "  Giáp Thìn", "  1/1"}},
        {{1985, 3, 21}, 5, {"  Tốn", "  Kỷ Mùi", "  1/2"}},
        {{2024, 6, 6}, 3, {"  Ly", "  Tân Sửu", "  1/5"}},
    };
    for (const auto& c : cases) {
        window->pmvCalendar->setDate(c.day); // a newly shown month is filled at once
        ASSERT_EQ(window->pmvCalendar->itemsOn(c.day).size(), 1) << c.day.toString().toStdString();
        EXPECT_EQ(window->pmvCalendar->itemsOn(c.day).first()->imageIndex(), c.image);
        EXPECT_EQ(itemLines(window->pmvCalendar, c.day), c.lines);
        const PlannerItem* item = window->pmvCalendar->itemsOn(c.day).first();
        EXPECT_EQ(item->start(), QDateTime(c.day, QTime(0, 0)));
        EXPECT_EQ(item->end(), item->start());
        // The next day shows only its lunar day.
        EXPECT_EQ(itemLines(window->pmvCalendar, c.day.addDays(1)).value(2), "  2");
    }
    EXPECT_EQ(window->pmvCalendar->images().size(), 9);
}

TEST_F(MainWindowTest, NavigatingAwayAndBackNeverDuplicatesItems)
{
    MonthView* view = window->pmvCalendar;
    EXPECT_EQ(view->itemCount(), 42);
    expectOneItemPerShownDay(view);

    view->nextMonthButton()->click(); // July 2024 starts on a Monday: 4 weeks are new days
    expectOneItemPerShownDay(view);
    const int afterJuly = view->itemCount();
    EXPECT_GT(afterJuly, 42);
    EXPECT_LE(afterJuly, 84);

    view->previousMonthButton()->click();
    view->nextYearButton()->click();
    view->previousYearButton()->click();
    window->acGoToday->trigger();
    window->ElMenuItem2->trigger();
    expectOneItemPerShownDay(view);
    EXPECT_EQ(view->itemCount(), afterJuly + 42); // only June 2025's days were new
}

TEST_F(MainWindowTest, LabelsDescribeTheChosenDay)
{
    const struct
    {
        QDate day;
        int hour;
        QString lunarDay, lunarMonth, lunarYear, dayCanChi, monthCanChi, yearCanChi, beginHour, nowHour;
    } cases[] = {
        {{2024, 2, 10}, 10, "1", "1", "2024", "Giáp Thìn", "Bính Dần", "Giáp Thìn", "Giáp Tý", "Kỷ Tỵ"},
        // The day before the lunar new year still names the old lunar year and its twelfth month.
        {{2024, 2, 9}, 10, "30", "12", "2023", "Quý Mão", "Ất Sửu", "Quý Mão", "Nhâm Tý", "Đinh Tỵ"},
        {{1985, 3, 21}, 23, "1", "2 (Nhuận) ", "1985", "Kỷ Mùi", "Kỷ Mão", "Ất Sửu", "Giáp Tý", "Giáp Tý"},
        {{2024, 6, 6}, 0, "1", "5", "2024", "Tân Sửu", "Canh Ngọ", "Giáp Thìn", "Mậu Tý", "Mậu Tý"},
        {{2023, 3, 22}, 15, "1", "2 (Nhuận) ", "2023", "Kỷ Mão", "Ất Mão", "Quý Mão", "Giáp Tý", "Nhâm Thân"},
    };
    for (const auto& c : cases) {
        Clock::setFixed(QDateTime(startMoment().date(), QTime(c.hour, 5)));
        window->pmvCalendar->setDate(c.day);
        window->ShowCalendarInfo();
        EXPECT_EQ(window->lblALDay->text(), c.lunarDay);
        EXPECT_EQ(window->lblALMonth->text(), c.lunarMonth);
        EXPECT_EQ(window->lblALYear->text(), c.lunarYear);
        EXPECT_EQ(window->lblCCDay->text(), c.dayCanChi);
        EXPECT_EQ(window->lblCCMonth->text(), c.monthCanChi);
        EXPECT_EQ(window->lblCCYear->text(), c.yearCanChi);
        EXPECT_EQ(window->lblBeginHour->text(), c.beginHour);
        EXPECT_EQ(window->lblNowHour->text(), c.nowHour);
    }
}

TEST_F(MainWindowTest, PresentHourShowsOnlyForTodayAndTheTwoTodayCommandsDiffer)
{
    MonthView* view = window->pmvCalendar;
    LayoutItem* present = window->dxlcLichItemGioHienTai;
    const QDate today = startMoment().date();

    // Choosing another day's number hides the present hour and shows that day.
    click(view, view->dayRect(QDate(2024, 6, 20)).topLeft() + QPoint(4, 4));
    EXPECT_EQ(view->date(), QDate(2024, 6, 20));
    EXPECT_FALSE(present->isVisibleTo(window.get()));
    EXPECT_EQ(window->lblALDay->text(), "15");
    EXPECT_TRUE(view->itemsOn(QDate(2024, 6, 20)).first()->isSelected());

    // Choosing today's number shows it again.
    click(view, view->dayRect(today).topLeft() + QPoint(4, 4));
    EXPECT_TRUE(present->isVisibleTo(window.get()));

    // The pop-up's "Hôm nay" only moves the view.
    click(view, view->dayRect(QDate(2024, 6, 20)).topLeft() + QPoint(4, 4));
    view->nextMonthButton()->click();
    EXPECT_EQ(window->lblALDay->text(), "15"); // 20 July 2024
    window->ElMenuItem2->trigger();
    EXPECT_EQ(view->date(), today);
    EXPECT_EQ(window->lblALDay->text(), "15");
    EXPECT_FALSE(present->isVisibleTo(window.get()));

    // The button "Hôm nay" also refreshes the labels and shows the present hour.
    click(view, view->dayRect(QDate(2024, 6, 20)).topLeft() + QPoint(4, 4));
    window->btnToday->click();
    EXPECT_EQ(view->date(), today);
    EXPECT_EQ(window->lblALDay->text(), "1");
    EXPECT_TRUE(present->isVisibleTo(window.get()));
}

TEST_F(MainWindowTest, ChoosingAnItemMovesToItsDayWithoutTouchingThePresentHour)
{
    MonthView* view = window->pmvCalendar;
    PlannerItem* item = view->itemsOn(QDate(2024, 7, 3)).first(); // shown in June's last week
    click(view, view->itemRect(item).center());
    EXPECT_EQ(view->date(), QDate(2024, 7, 3));
    EXPECT_EQ(window->lblALDay->text(), "28");
    EXPECT_TRUE(window->dxlcLichItemGioHienTai->isVisibleTo(window.get()));
    expectOneItemPerShownDay(view); // July's later days got their items too
}

TEST_F(MainWindowWithDatabaseTest, DoubleClickOnADayOpensMaiHoaOnThatDate)
{
    MonthView* view = window->pmvCalendar;
    view->nextMonthButton()->click();
    PlannerItem* item = view->itemsOn(QDate(2024, 7, 19)).first();
    click(view, view->itemRect(item).center());
    sendMouse(view, QEvent::MouseButtonDblClick, view->itemRect(item).center());
    EXPECT_EQ(window->pgSolvane->currentIndex(), 1);
    EXPECT_EQ(window->edtMaihoaDay->currentText(), "19");
    EXPECT_EQ(window->edtMaihoaMonth->currentText(), "07");
    EXPECT_EQ(window->edtMaihoaYear->value(), 2024);
    EXPECT_EQ(window->pmvMaiHoa->date(), QDate(2024, 7, 19));
}

// Vietnamese stacks a second mark over the hat of a capital ("Ất"); drawn into a box only as tall
// as the font it loses its top. Each check compares a text with the same text without the marks:
// the rows in which the two pictures differ must span the marks' full height, as measured on an
// open canvas in the same font.
int differingRowSpan(const QImage& a, const QImage& b, const QRect& area)
{
    int first = -1, last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

int markSpanOnCanvas(const QFont& font, const QString& marked, const QString& plain)
{
    auto draw = [&](const QString& text) {
        QImage canvas(300, 160, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(20, 100), text);
        return canvas;
    };
    return differingRowSpan(draw(marked), draw(plain), QRect(0, 0, 300, 160));
}

TEST_F(MainWindowTest, StackedMarksAboveCapitalsAreNeverCut)
{
    const QString marked = QStringLiteral(u"Ất Sửu"), plain = QStringLiteral(u"At Sửu");
    for (QLabel* label : {window->lblCCDay, window->lblCCMonth, window->lblCCYear, window->lblBeginHour, window->lblNowHour,
                          window->lblALMonth, window->lblLunar, window->lblCanChi}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const int expected = markSpanOnCanvas(label->font(), marked, plain);
        ASSERT_GT(expected, 0);
        label->setText(marked);
        const QImage withMarks = label->grab().toImage();
        label->setText(plain);
        const QImage without = label->grab().toImage();
        EXPECT_GE(differingRowSpan(withMarks, without, label->rect()), expected - 1);
    }

    // 10 June 2024 is an Ất Tỵ day, the fifth of the fifth lunar month.
    MonthView* view = window->pmvCalendar;
    PlannerItem* item = view->itemsOn(QDate(2024, 6, 10)).value(0);
    ASSERT_NE(item, nullptr);
    const QStringList lines = item->text().split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], "  Ất Tỵ");
    EXPECT_EQ(lines[2], "  5");
    const QRect area = view->itemRect(item);
    const QImage shown = view->grab().toImage();
    item->setText(lines[0] + QStringLiteral("\r  At Tỵ\r") + lines[2]);
    const QImage unmarked = view->grab().toImage();
    EXPECT_GE(differingRowSpan(shown, unmarked, area), markSpanOnCanvas(view->itemFont(), QStringLiteral(u"Ất"), QStringLiteral("At")) - 1);
    // All three lines fit: the lunar day on the last one is drawn too.
    item->setText(lines[0] + QStringLiteral("\r  At Tỵ\r  8"));
    EXPECT_GT(differingRowSpan(unmarked, view->grab().toImage(), area), 0);
    item->setText(lines.join(QLatin1Char('\r')));
}

} // namespace
