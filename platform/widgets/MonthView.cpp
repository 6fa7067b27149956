/*
 * Shows one month as a six-week grid starting on Monday, with a gradient header for the month and
 * year, a row of weekday names and, when the cells are tall enough, planner items stacked in each
 * day's cell. The current date is kept between a minimum and a maximum; user and programmatic
 * changes go through moveTo, which repaints, updates the four navigation buttons and emits
 * signals. The geometry is recomputed from the size and font on each paint and hit test, so
 * painting and mouse handling agree. The view owns its items and indexes them by each Julian day
 * they cover.
 */
#include "MonthView.h"

#include "Clock.h"
#include "StackedMarks.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QToolButton>

namespace {
// Six rows of seven days hold any month. A 31-day month starting on a Sunday needs all six: 6
// leading days plus 31 make 37 cells.
constexpr int Columns = 7;
constexpr int Rows = 6;
const QColor SundayColor(170, 20, 20);
const QColor TodayColor(210, 30, 30);
}

MonthView::MonthView(QWidget* parent) : QWidget(parent), m_date(Clock::today())
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The program's locale (Vietnamese once the program has started), not the system's, so
    // the month in the caption reads as everywhere else in the program.
    const QLocale locale;
    // QLocale numbers days from 1 = Monday to 7 = Sunday, which matches the grid's columns.
    for (int day = 1; day <= 7; ++day)
        m_weekdayNames << locale.dayName(day, QLocale::ShortFormat);
    for (int month = 1; month <= 12; ++month)
        m_monthNames << locale.standaloneMonthName(month, QLocale::LongFormat);

    const struct
    {
        const char* name;
        QString glyph;
        QString hint;
        int months;
    } navigation[4] = {
        {"previousYear", QStringLiteral(u"«"), QStringLiteral(u"Năm trước"), -12},
        {"previousMonth", QStringLiteral(u"‹"), QStringLiteral(u"Tháng trước"), -1},
        {"nextMonth", QStringLiteral(u"›"), QStringLiteral(u"Tháng sau"), 1},
        {"nextYear", QStringLiteral(u"»"), QStringLiteral(u"Năm sau"), 12},
    };
    // Each button moves by its month count through the same path as the keyboard, so limits and
    // signals apply in the same way.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(navigation[i].name));
        button->setText(navigation[i].glyph);
        button->setToolTip(navigation[i].hint);
        button->setAutoRaise(true);
        // Without focus on the buttons, the arrow keys keep going to the calendar.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        const int months = navigation[i].months;
        connect(button, &QToolButton::clicked, this, [this, months] { moveMonths(months); });
        m_navigation[i] = button;
    }
    // The buttons get their places only from layoutNavigation, on resize or a font change.
    updateNavigation();
}

MonthView::~MonthView() = default;

QDate MonthView::clamped(const QDate& date) const
{
    // Invalid dates pass through for the caller to reject. std::clamp relies on the minimum not
    // being after the maximum, which setDateRange keeps.
    if (!date.isValid())
        return date;
    return std::clamp(date, m_minimum, m_maximum);
}

void MonthView::setDate(const QDate& date)
{
    moveTo(date, false);
}

void MonthView::setDateRange(const QDate& minimum, const QDate& maximum)
{
    // A bad or reversed range is ignored, and the old one stays.
    if (!minimum.isValid() || !maximum.isValid() || maximum < minimum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    // The current date is pulled into the new range without emitting any signal.
    m_date = clamped(m_date);
    updateNavigation();
    update();
}

QDate MonthView::firstShownDate() const
{
    const QDate first(m_date.year(), m_date.month(), 1);
    // Steps back to the Monday on or before the 1st. For a month starting on a Wednesday (day 3),
    // the grid starts 2 days earlier.
    return first.addDays(1 - first.dayOfWeek());
}

QFont MonthView::itemFont() const
{
    QFont itemFont = font();
    // Pixel-sized fonts report a point size of -1 and stay as they are.
    if (itemFont.pointSizeF() > 0)
        itemFont.setPointSizeF(itemFont.pointSizeF() * 0.92);
    return itemFont;
}

void MonthView::setWeekdayNames(const QStringList& names)
{
    // Lists of the wrong length are ignored, so a lookup by weekday or month finds a name.
    if (names.size() != 7)
        return;
    m_weekdayNames = names;
    update();
}

void MonthView::setMonthNames(const QStringList& names)
{
    if (names.size() != 12)
        return;
    m_monthNames = names;
    update();
}

void MonthView::setImages(const QList<QPixmap>& images)
{
    m_images = images;
    update();
}

void MonthView::setColor(ColorValue& member, ColorValue color)
{
    member = color;
    update();
}

void MonthView::setGradientStart(ColorValue color) { setColor(m_gradientStart, color); }
void MonthView::setGradientEnd(ColorValue color) { setColor(m_gradientEnd, color); }
void MonthView::setMonthGradientStart(ColorValue color) { setColor(m_monthGradientStart, color); }
void MonthView::setMonthGradientEnd(ColorValue color) { setColor(m_monthGradientEnd, color); }
void MonthView::setCaptionStart(ColorValue color) { setColor(m_captionStart, color); }
void MonthView::setCaptionEnd(ColorValue color) { setColor(m_captionEnd, color); }
void MonthView::setInverseBackground(ColorValue color) { setColor(m_inverseBackground, color); }
void MonthView::setInverseText(ColorValue color) { setColor(m_inverseText, color); }

PlannerItem* MonthView::createItem(const QDateTime& start, const QDateTime& end)
{
    // Each item is listed under every Julian day from its start date to its end date inclusive, so
    // a three-day item is found from each of its days. An end date before the start lists it under
    // no day.
    m_items.push_back(std::make_unique<PlannerItem>(this, start, end));
    PlannerItem* item = m_items.back().get();
    const qint64 first = item->start().date().toJulianDay();
    const qint64 last = item->end().date().toJulianDay();
    for (qint64 day = first; day <= last; ++day)
        m_itemsByDay[day].append(item);
    update();
    return item;
}

void MonthView::selectItem(PlannerItem* item)
{
    // Only one item carries the selected flag, and the previous one's is cleared first. A null
    // item just clears the selection.
    if (m_selected)
        m_selected->m_selected = false;
    m_selected = item;
    if (m_selected)
        m_selected->m_selected = true;
    update();
}

void MonthView::changeDateByUser(const QDate& date)
{
    moveTo(date, true);
}

void MonthView::moveTo(const QDate& date, bool byUser)
{
    // An out-of-range date lands on the nearest limit. An invalid date, or one equal to the
    // current date, changes nothing and emits nothing.
    const QDate target = clamped(date);
    if (!target.isValid() || target == m_date)
        return;
    const QDate old = m_date;
    // The date and buttons are updated before any signal, so handlers read the new state.
    m_date = target;
    updateNavigation();
    update();
    const bool monthMoved = old.year() != target.year() || old.month() != target.month();
    const bool yearMoved = old.year() != target.year();
    // The ...Change signals carry the old and new dates and fire only for user moves; monthChanged
    // and yearChanged fire for every move. A user move from the last day of a year to the first of
    // the next emits all five.
    if (byUser) {
        emit dayChange(old, target);
        if (monthMoved)
            emit monthChange(old, target);
        if (yearMoved)
            emit yearChange(old, target);
    }
    if (monthMoved)
        emit monthChanged(target);
    if (yearMoved)
        emit yearChanged(target);
}

void MonthView::moveMonths(int months)
{
    // addMonths keeps the day of the month where the target month has it, and otherwise uses that
    // month's last day.
    changeDateByUser(m_date.addMonths(months));
}

void MonthView::updateNavigation()
{
    // Guard for calls made before the buttons exist.
    if (!m_navigation[0])
        return;
    const QDate firstOfMonth(m_date.year(), m_date.month(), 1);
    const QDate lastOfMonth = firstOfMonth.addMonths(1).addDays(-1);
    // The year buttons need the whole jump to stay in range; the month buttons only need part of
    // the neighbouring month in range. With the minimum on the 10th of this month, the
    // previous-month button is off because the 1st is not after it.
    m_navigation[0]->setEnabled(m_date.addMonths(-12) >= m_minimum);
    m_navigation[1]->setEnabled(firstOfMonth > m_minimum);
    m_navigation[2]->setEnabled(lastOfMonth < m_maximum);
    m_navigation[3]->setEnabled(m_date.addMonths(12) <= m_maximum);
}

void MonthView::resizeEvent(QResizeEvent*)
{
    layoutNavigation();
}

void MonthView::changeEvent(QEvent* event)
{
    // A new font changes the line height, and with it the header height the buttons are sized
    // from.
    if (event->type() == QEvent::FontChange)
        layoutNavigation();
    QWidget::changeEvent(event);
}

MonthView::Geometry MonthView::geometry() const
{
    const int lineHeight = fontMetrics().height();
    // Below 200 pixels the header shrinks. E.g. a line height of 16 in a 300-pixel view gives a
    // 28-pixel header, a 20-pixel weekday row and a 252-pixel grid. The cells are 42 high, and
    // items show because 42 ≥ 18 + 16 + 4.
    const bool compact = height() < 200;
    Geometry geometry;
    geometry.header = QRect(0, 0, width(), compact ? lineHeight + 6 : lineHeight + 12);
    geometry.weekdays = QRect(0, geometry.header.bottom() + 1, width(), lineHeight + 4);
    // The grid takes all the remaining height.
    geometry.grid = QRect(0, geometry.weekdays.bottom() + 1, width(), height() - geometry.weekdays.bottom() - 1);
    geometry.captionHeight = lineHeight + 2;
    const int cellHeight = geometry.grid.height() / Rows;
    geometry.showItems = cellHeight >= geometry.captionHeight + lineHeight + 4;
    return geometry;
}

void MonthView::layoutNavigation()
{
    const QRect header = geometry().header;
    // The buttons are squares 4 pixels smaller than the header, two at each end, with 2-pixel
    // gaps.
    const int side = header.height() - 4;
    const int top = header.top() + 2;
    m_navigation[0]->setGeometry(2, top, side, side);
    m_navigation[1]->setGeometry(4 + side, top, side, side);
    m_navigation[2]->setGeometry(width() - 4 - 2 * side, top, side, side);
    m_navigation[3]->setGeometry(width() - 2 - side, top, side, side);
    update();
}

QRect MonthView::cellRect(const Geometry& geometry, int index) const
{
    const QRect& grid = geometry.grid;
    const int column = index % Columns;
    const int row = index / Columns;
    // Multiplying before dividing spreads the leftover pixels, so neighbouring cells meet without
    // gaps. A 703-pixel grid gives columns starting at 0, 100, 200, 301, 401, 502 and 602, and the
    // last one ends at 703.
    const int left = grid.left() + column * grid.width() / Columns;
    const int right = grid.left() + (column + 1) * grid.width() / Columns;
    const int top = grid.top() + row * grid.height() / Rows;
    const int bottom = grid.top() + (row + 1) * grid.height() / Rows;
    return QRect(left, top, right - left, bottom - top);
}

int MonthView::cellIndexAt(const Geometry& geometry, const QPoint& point) const
{
    const QRect& grid = geometry.grid;
    if (!grid.contains(point) || grid.width() <= 0 || grid.height() <= 0)
        return -1;
    // The min caps the result at the last column and row.
    const int column = std::min(Columns - 1, (point.x() - grid.left()) * Columns / grid.width());
    const int row = std::min(Rows - 1, (point.y() - grid.top()) * Rows / grid.height());
    return row * Columns + column;
}

QRect MonthView::dayRect(const QDate& day) const
{
    // Days before the first shown cell or after the last one have no rectangle.
    const qint64 index = firstShownDate().daysTo(day);
    if (index < 0 || index >= ShownDays)
        return QRect();
    return cellRect(geometry(), int(index));
}

QRect MonthView::itemRectInCell(const Geometry& geometry, const QRect& cell, int position, int count) const
{
    // Items share the space under the day's caption strip, inset by 1 pixel, in equal bands. A
    // 60-pixel area with 3 items gives bands of 20.
    const QRect area = cell.adjusted(1, geometry.captionHeight + 1, -1, -1);
    if (count <= 0 || area.height() <= 0)
        return QRect();
    const int top = area.top() + position * area.height() / count;
    const int bottom = area.top() + (position + 1) * area.height() / count;
    return QRect(area.left(), top, area.width(), bottom - top);
}

QRect MonthView::itemRect(const PlannerItem* item) const
{
    const Geometry layout = geometry();
    if (!item || !layout.showItems)
        return QRect();
    // An item that started before the grid is placed in the cell of its first shown day, at its
    // position in that day's list.
    const QDate first = std::max(item->start().date(), firstShownDate());
    const QRect cell = dayRect(first);
    if (cell.isNull())
        return QRect();
    const QList<PlannerItem*> items = itemsOn(first);
    return itemRectInCell(layout, cell, int(items.indexOf(const_cast<PlannerItem*>(item))), int(items.size()));
}

PlannerItem* MonthView::itemAt(const QPoint& point) const
{
    const Geometry layout = geometry();
    if (!layout.showItems)
        return nullptr;
    const int index = cellIndexAt(layout, point);
    if (index < 0)
        return nullptr;
    const QDate day = firstShownDate().addDays(index);
    // Only days inside the range can be hit.
    if (day < m_minimum || day > m_maximum)
        return nullptr; // items beyond the limits are not drawn
    const QList<PlannerItem*> items = itemsOn(day);
    const QRect cell = cellRect(layout, index);
    for (int i = 0; i < items.size(); ++i)
        if (itemRectInCell(layout, cell, i, int(items.size())).contains(point))
            return items.at(i);
    return nullptr;
}

void MonthView::mousePressEvent(QMouseEvent* event)
{
    // Any button focuses the view so the arrow keys work; only the left button selects.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // An item under the pointer takes the click. The day changes only on empty space or on the
    // caption strip.
    if (PlannerItem* item = itemAt(point)) {
        selectItem(item);
        emit itemSelect(item);
        return;
    }
    const int index = cellIndexAt(geometry(), point);
    if (index < 0)
        return;
    const QDate day = firstShownDate().addDays(index);
    if (day < m_minimum || day > m_maximum)
        return;
    changeDateByUser(day);
    emit daySelect(day);
}

void MonthView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (PlannerItem* item = itemAt(event->position().toPoint()))
        emit itemDblClick(item);
}

void MonthView::contextMenuEvent(QContextMenuEvent* event)
{
    // Nothing is shown unless a popup menu has been set.
    if (m_popup)
        m_popup->popup(event->globalPos());
}

void MonthView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: changeDateByUser(m_date.addDays(-1)); break;
    case Qt::Key_Right: changeDateByUser(m_date.addDays(1)); break;
    case Qt::Key_Up: changeDateByUser(m_date.addDays(-7)); break;
    case Qt::Key_Down: changeDateByUser(m_date.addDays(7)); break;
    // With Ctrl held, Page Up and Page Down move a whole year.
    case Qt::Key_PageUp: moveMonths(event->modifiers() & Qt::ControlModifier ? -12 : -1); break;
    case Qt::Key_PageDown: moveMonths(event->modifiers() & Qt::ControlModifier ? 12 : 1); break;
    // Other keys go to QWidget, which passes them on.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void MonthView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Qt treats the widget as opaque, so the whole area is painted first.
    painter.fillRect(rect(), m_inverseBackground.toQColor());
    const Geometry layout = geometry();

    // Header: month and year between the navigation buttons.
    QLinearGradient header(0, layout.header.top(), 0, layout.header.bottom());
    header.setColorAt(0, m_monthGradientStart.toQColor());
    header.setColorAt(1, m_monthGradientEnd.toQColor());
    painter.fillRect(layout.header, header);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::WindowText));
    // value() gives an empty name for an index outside the list.
    const QString title = m_monthNames.value(m_date.month() - 1) + QLatin1Char(' ') + QString::number(m_date.year());
    painter.drawText(layout.header, Qt::AlignCenter, title);

    // Weekday names, in the order the weeks start.
    QLinearGradient caption(0, layout.weekdays.top(), 0, layout.weekdays.bottom());
    caption.setColorAt(0, m_captionStart.toQColor());
    caption.setColorAt(1, m_captionEnd.toQColor());
    painter.fillRect(layout.weekdays, caption);
    painter.setFont(font());
    for (int column = 0; column < Columns; ++column) {
        // Column 0 is Monday, so weekday numbers match Qt::DayOfWeek and Sunday (7) is the last
        // column.
        const int weekday = column + 1;
        const QRect cell = cellRect(layout, column);
        const QRect nameRect(cell.left(), layout.weekdays.top(), cell.width(), layout.weekdays.height());
        painter.setPen(weekday == Qt::Sunday ? SundayColor : palette().color(QPalette::WindowText));
        painter.drawText(nameRect, Qt::AlignCenter, m_weekdayNames.value(weekday - 1));
    }
    const QColor line = m_captionStart.toQColor().darker(125);
    painter.setPen(line);
    painter.drawLine(layout.weekdays.bottomLeft(), layout.weekdays.bottomRight());

    const QDate first = firstShownDate();
    const QDate today = Clock::today();
    // Cells are painted in date order, and each cell draws its own right and bottom lines.
    for (int index = 0; index < ShownDays; ++index)
        paintCell(painter, layout, index, first.addDays(index), today);

    // The chosen day is framed last, so no neighbour paints over the frame.
    const QRect chosen = dayRect(m_date);
    if (!chosen.isNull()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(chosen.adjusted(1, 1, -1, -1));
    }
}

void MonthView::paintCell(QPainter& painter, const Geometry& layout, int index, const QDate& day, const QDate& today) const
{
    const QRect cell = cellRect(layout, index);
    // Days from the neighbouring months are drawn on the inverse background in the inverse text
    // colour.
    const bool inMonth = day.month() == m_date.month() && day.year() == m_date.year();
    const bool inRange = day >= m_minimum && day <= m_maximum;
    const QColor text = inMonth ? palette().color(QPalette::Text) : m_inverseText.toQColor();

    if (inMonth) {
        QLinearGradient ground(0, cell.top(), 0, cell.bottom());
        // The cell gradient runs from the end colour at the top to the start colour at the bottom.
        ground.setColorAt(0, m_gradientEnd.toQColor());
        ground.setColorAt(1, m_gradientStart.toQColor());
        painter.fillRect(cell, ground);
    } else {
        painter.fillRect(cell, m_inverseBackground.toQColor());
    }

    // Caption strip with the day's number; today's is marked.
    const bool showItems = layout.showItems;
    // Without room for items, the whole cell is the number's strip and the number is centred.
    const QRect strip = showItems ? QRect(cell.left(), cell.top(), cell.width(), layout.captionHeight) : cell;
    if (showItems && inMonth) {
        QLinearGradient caption(strip.topLeft(), strip.topRight());
        caption.setColorAt(0, m_captionStart.toQColor());
        caption.setColorAt(1, m_captionEnd.toQColor());
        painter.fillRect(strip, caption);
    }
    // Days outside the limits show no number and no items.
    if (inRange) {
        QFont numberFont = font();
        const bool isToday = day == today;
        numberFont.setBold(isToday || showItems);
        painter.setFont(numberFont);
        QColor numberColor = text;
        // The today colour wins over the Sunday colour, and Sunday is marked only inside the shown
        // month.
        if (isToday)
            numberColor = TodayColor;
        else if (inMonth && day.dayOfWeek() == Qt::Sunday)
            numberColor = SundayColor;
        painter.setPen(numberColor);
        const int flags = showItems ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter;
        painter.drawText(strip.adjusted(4, 0, -2, 0), flags, QString::number(day.day()));
        if (isToday) {
            painter.setPen(QPen(TodayColor, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(strip.adjusted(1, 1, -2, -2));
        }
    }

    // Grid lines.
    painter.setPen(m_captionStart.toQColor().darker(125));
    // Only the right and bottom edges are drawn. The left and top come from the cell to the left
    // or above, or from the weekday row's line.
    painter.drawLine(cell.topRight(), cell.bottomRight());
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());

    if (!showItems || !inRange)
        return;
    const QList<PlannerItem*> items = itemsOn(day);
    painter.setFont(itemFont());
    const QFontMetrics metrics = painter.fontMetrics();
    // Each line gets the room its stacked marks need ("Ất" every tenth day), and is drawn from its
    // baseline, never clipped to a box of the font's height.
    const int ascent = StackedMarkAscent(metrics);
    const int lineHeight = ascent + metrics.descent();
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (int position = 0; position < items.size(); ++position) {
        const PlannerItem* item = items.at(position);
        QRect area = itemRectInCell(layout, cell, position, int(items.size()));
        if (item->isSelected()) {
            QColor fill = palette().color(QPalette::Highlight);
            fill.setAlpha(60);
            painter.fillRect(area, fill);
        }
        area.adjust(2, 1, -2, -1);
        // An image index outside the list draws no picture.
        if (item->imageIndex() >= 0 && item->imageIndex() < m_images.size()) {
            const QPixmap& picture = m_images.at(item->imageIndex());
            // The picture is scaled down to the area's height at most, never up, keeps its shape
            // and is centred vertically; the text starts right after it.
            QSize size = picture.size().scaled(std::min(picture.width(), area.height()),
                                               std::min(picture.height(), area.height()), Qt::KeepAspectRatio);
            const QRect place(area.left(), area.top() + (area.height() - size.height()) / 2, size.width(), size.height());
            painter.drawPixmap(place, picture);
            area.setLeft(place.right() + 1);
        }
        painter.setPen(text);
        const QStringList lines = item->text().split(lineBreak);
        // At least one line is drawn even in a short area, and never more lines than fit. A
        // 30-pixel area with 14-pixel lines draws 2 of 3 lines, starting (30 - 28) / 2 = 1 pixel
        // down.
        const int used = std::min(int(lines.size()), std::max(1, area.height() / lineHeight));
        int top = area.top() + std::max(0, (area.height() - used * lineHeight) / 2);
        // Each line is elided at the right to fit the area's width.
        for (int i = 0; i < used; ++i, top += lineHeight)
            painter.drawText(QPoint(area.left(), top + ascent), metrics.elidedText(lines.at(i), Qt::ElideRight, area.width()));
    }
}
