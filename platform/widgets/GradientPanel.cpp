/*
 * Paints the widget's whole area with a top-to-bottom linear gradient between two colours; each
 * setter stores its colour and schedules a repaint.
 */
#include "GradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

GradientPanel::GradientPanel(QWidget* parent) : QWidget(parent)
{
    // The paint event fills every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientPanel::setGradientStart(ColorValue color)
{
    m_start = color;
    update();
}

void GradientPanel::setGradientEnd(ColorValue color)
{
    m_end = color;
    update();
}

void GradientPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_start.toQColor());
    gradient.setColorAt(1, m_end.toQColor());
    painter.fillRect(rect(), gradient);
}
