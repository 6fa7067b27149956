/*
 * Restyles a QCalendarWidget that has no week-number column and no grid. Its navigation bar takes
 * a vertical gradient from the month pair of colours, and its weekday header takes one from the
 * other pair. Each setter stores its colour and calls restyle, so any change appears at once.
 */
#include "PlannerCalendar.h"

#include <QTextCharFormat>

PlannerCalendar::PlannerCalendar(QWidget* parent) : QCalendarWidget(parent)
{
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(false);
    restyle();
}

void PlannerCalendar::setGradientStart(ColorValue color)
{
    m_gradientStart = color;
    restyle();
}

void PlannerCalendar::setGradientEnd(ColorValue color)
{
    m_gradientEnd = color;
    restyle();
}

void PlannerCalendar::setMonthGradientStart(ColorValue color)
{
    m_monthGradientStart = color;
    restyle();
}

void PlannerCalendar::setMonthGradientEnd(ColorValue color)
{
    m_monthGradientEnd = color;
    restyle();
}

void PlannerCalendar::restyle()
{
    // The navigation bar is the calendar's own child widget; a style sheet is the one way to paint it.
    const auto name = [](ColorValue color) { return color.toQColor().name(); };
    // The style sheet targets the bar by its object name. The bar's tool buttons take the
    // palette's window text colour so they stay readable on the gradient.
    setStyleSheet(QStringLiteral("#qt_calendar_navigationbar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                 " stop:0 %1, stop:1 %2); }"
                                 "#qt_calendar_navigationbar QToolButton { color: palette(window-text); }")
                      .arg(name(m_monthGradientStart), name(m_monthGradientEnd)));
    QTextCharFormat header;
    QLinearGradient gradient(0, 0, 0, 1);
    // Object mode spans the 0 to 1 coordinates over each header cell, so every cell runs from the
    // start colour at its top to the end colour at its bottom.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, m_gradientStart.toQColor());
    gradient.setColorAt(1, m_gradientEnd.toQColor());
    header.setBackground(gradient);
    setHeaderTextFormat(header);
}
