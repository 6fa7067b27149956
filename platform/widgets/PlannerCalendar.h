#pragma once
// A one-month date picker whose navigation bar is painted as a gradient. The month gradient colours
// the bar; the gradient colours the row of weekday names under it.
#include "ColorValue.h"

#include <QCalendarWidget>

class PlannerCalendar : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit PlannerCalendar(QWidget* parent = nullptr);

    ColorValue gradientStart() const { return m_gradientStart; }
    ColorValue gradientEnd() const { return m_gradientEnd; }
    ColorValue monthGradientStart() const { return m_monthGradientStart; }
    ColorValue monthGradientEnd() const { return m_monthGradientEnd; }
    void setGradientStart(ColorValue color);
    void setGradientEnd(ColorValue color);
    void setMonthGradientStart(ColorValue color);
    void setMonthGradientEnd(ColorValue color);

private:
    void restyle();

    ColorValue m_gradientStart = ColorValue::buttonFace();
    ColorValue m_gradientEnd = ColorValue::buttonFace();
    ColorValue m_monthGradientStart = ColorValue::buttonFace();
    ColorValue m_monthGradientEnd = ColorValue::buttonFace();
};
