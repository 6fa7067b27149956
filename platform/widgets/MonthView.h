#pragma once
// A month planner view: a header with the month's name and year and four navigation buttons, a row
// of weekday names, and six weeks of day cells (42 days from the first weekday on or before the 1st
// of the month). Each day cell shows its number in a caption strip, today's caption marked, and the
// items that cover the day: picture at the left, the text's lines beside it. Items cannot be edited,
// moved or resized by the user.
//
// The user changes the date by clicking a day, by the navigation buttons or by the keyboard; that
// raises dayChange, then monthChange/yearChange when the shown month/year moves, then, once the new
// month is shown, monthChanged/yearChanged. Setting the date from code raises only the last two,
// so whoever fills the shown days hears of every newly shown month.
// A click on an item selects it and raises itemSelect instead of a day selection; a double click
// raises itemDblClick; the right button opens the pop-up menu.
#include "ColorValue.h"
#include "PlannerItem.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QMenu;
class QToolButton;

class MonthView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ShownDays = 42;

    explicit MonthView(QWidget* parent = nullptr);
    ~MonthView() override;

    QDate date() const { return m_date; }
    void setDate(const QDate& date); // clamped to the range
    int day() const { return m_date.day(); }
    int month() const { return m_date.month(); }
    int year() const { return m_date.year(); }

    void setDateRange(const QDate& minimum, const QDate& maximum);

    // The first of the 42 days shown: the 1st of the month moved back to its Monday.
    QDate firstShownDate() const;

    // Monday first, seven names.
    QStringList weekdayNames() const { return m_weekdayNames; }
    void setWeekdayNames(const QStringList& names);
    // January first, twelve names; by default those of the system's locale.
    QStringList monthNames() const { return m_monthNames; }
    void setMonthNames(const QStringList& names);

    QList<QPixmap> images() const { return m_images; }
    void setImages(const QList<QPixmap>& images);

    ColorValue gradientStart() const { return m_gradientStart; }
    ColorValue gradientEnd() const { return m_gradientEnd; }
    ColorValue monthGradientStart() const { return m_monthGradientStart; }
    ColorValue monthGradientEnd() const { return m_monthGradientEnd; }
    ColorValue captionStart() const { return m_captionStart; }
    ColorValue captionEnd() const { return m_captionEnd; }
    ColorValue inverseBackground() const { return m_inverseBackground; }
    ColorValue inverseText() const { return m_inverseText; }
    void setGradientStart(ColorValue color);
    void setGradientEnd(ColorValue color);
    void setMonthGradientStart(ColorValue color);
    void setMonthGradientEnd(ColorValue color);
    void setCaptionStart(ColorValue color);
    void setCaptionEnd(ColorValue color);
    void setInverseBackground(ColorValue color);
    void setInverseText(ColorValue color);

    QMenu* popupMenu() const { return m_popup; }
    void setPopupMenu(QMenu* menu) { m_popup = menu; }

    // Items: created here, owned by the view, kept until it goes.
    PlannerItem* createItem(const QDateTime& start, const QDateTime& end);
    bool hasItemOn(const QDate& day) const { return m_itemsByDay.contains(day.toJulianDay()); }
    QList<PlannerItem*> itemsOn(const QDate& day) const { return m_itemsByDay.value(day.toJulianDay()); }
    // The font of the items' text, a shade under the day numbers'.
    QFont itemFont() const;
    int itemCount() const { return int(m_items.size()); }
    PlannerItem* selectedItem() const { return m_selected; }
    void selectItem(PlannerItem* item); // nullptr clears the selection

    // Where a shown day and an item are drawn (empty when not shown), for hit tests and tests.
    QRect dayRect(const QDate& day) const;
    QRect itemRect(const PlannerItem* item) const;
    QToolButton* previousYearButton() const { return m_navigation[0]; }
    QToolButton* previousMonthButton() const { return m_navigation[1]; }
    QToolButton* nextMonthButton() const { return m_navigation[2]; }
    QToolButton* nextYearButton() const { return m_navigation[3]; }

    QSize sizeHint() const override { return {420, 300}; }
    QSize minimumSizeHint() const override { return {100, 110}; }

signals:
    void dayChange(const QDate& oldDate, const QDate& newDate);
    void monthChange(const QDate& oldDate, const QDate& newDate);
    void yearChange(const QDate& oldDate, const QDate& newDate);
    void monthChanged(const QDate& date);
    void yearChanged(const QDate& date);
    void daySelect(const QDate& date);
    void itemSelect(PlannerItem* item);
    void itemDblClick(PlannerItem* item);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Geometry
    {
        QRect header;
        QRect weekdays;
        QRect grid;
        int captionHeight = 0;
        bool showItems = false;
    };

    void setColor(ColorValue& member, ColorValue color);
    void changeDateByUser(const QDate& date);
    // Moves to a date; the user's moves announce it before the month changes, code's only after.
    void moveTo(const QDate& date, bool byUser);
    void moveMonths(int months);
    QDate clamped(const QDate& date) const;
    Geometry geometry() const;
    void layoutNavigation();
    void updateNavigation();
    QRect cellRect(const Geometry& geometry, int index) const;
    int cellIndexAt(const Geometry& geometry, const QPoint& point) const;
    PlannerItem* itemAt(const QPoint& point) const;
    QRect itemRectInCell(const Geometry& geometry, const QRect& cell, int position, int count) const;
    void paintCell(QPainter& painter, const Geometry& layout, int index, const QDate& day, const QDate& today) const;

    QDate m_date;
    QDate m_minimum{1900, 1, 1};
    QDate m_maximum{2100, 12, 31};
    QStringList m_weekdayNames;
    QStringList m_monthNames;
    QList<QPixmap> m_images;

    ColorValue m_gradientStart{0xFFFFFFu};
    ColorValue m_gradientEnd{0xFFFFFFu};
    ColorValue m_monthGradientStart = ColorValue::buttonFace();
    ColorValue m_monthGradientEnd = ColorValue::buttonFace();
    ColorValue m_captionStart = ColorValue::buttonFace();
    ColorValue m_captionEnd = ColorValue::buttonFace();
    ColorValue m_inverseBackground{0xF8F8F8u};
    ColorValue m_inverseText{0x808080u};

    QMenu* m_popup = nullptr;
    QToolButton* m_navigation[4] = {};

    std::vector<std::unique_ptr<PlannerItem>> m_items;
    QHash<qint64, QList<PlannerItem*>> m_itemsByDay;
    PlannerItem* m_selected = nullptr;
};
