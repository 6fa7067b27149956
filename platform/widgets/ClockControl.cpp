/*
 * A widget whose timer calls tick every 450 ms. Each tick lets listeners adjust the time through
 * getTime, stores it, and repaints only if visible.
 */
#include "ClockControl.h"

#include "Clock.h"

#include <QPainter>

ClockControl::ClockControl(QWidget* parent) : QWidget(parent)
{
    m_timer.setInterval(450);
    connect(&m_timer, &QTimer::timeout, this, &ClockControl::tick);
    m_timer.start();
}

void ClockControl::tick()
{
    QTime time = Clock::now().time();
    // getTime passes the time by reference, so a connected slot may replace it before it is
    // stored.
    emit getTime(time);
    m_shown = time;
    // A hidden clock still keeps shownTime current but skips painting.
    if (isVisible())
        update();
}

QSize ClockControl::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 8, fontMetrics().height() + 4);
}

void ClockControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, m_shown.toString(QStringLiteral("HH:mm:ss")));
}
