/*
 * A label that fills its background with a two-colour gradient, either left to right or shaded top
 * to bottom as a rounded rod, and then draws its text over it with QLabel's own painting; each
 * setter repaints.
 */
#include "GradientLabel.h"

#include <QLinearGradient>
#include <QPainter>

GradientLabel::GradientLabel(QWidget* parent) : QLabel(parent) {}

void GradientLabel::setColor(ColorValue color)
{
    m_color = color;
    update();
}

void GradientLabel::setColorTo(ColorValue color)
{
    m_colorTo = color;
    update();
}

void GradientLabel::setDirection(Direction direction)
{
    m_direction = direction;
    update();
}

void GradientLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const QColor from = m_color.toQColor();
        const QColor to = m_colorTo.toQColor();
        if (m_direction == Direction::Across) {
            QLinearGradient gradient(0, 0, width(), 0);
            gradient.setColorAt(0, from);
            gradient.setColorAt(1, to);
            painter.fillRect(rect(), gradient);
        } else {
            // A rod: full colour at both long edges, a light stripe a third from the top.
            QLinearGradient gradient(0, 0, 0, height());
            gradient.setColorAt(0, from);
            gradient.setColorAt(0.35, to);
            gradient.setColorAt(1, from.darker(125));
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(gradient);
            // A quarter of the height rounds the ends; e.g. 24px high gives 6px corners.
            const qreal radius = height() / 4.0;
            painter.drawRoundedRect(QRectF(rect()), radius, radius);
        }
    }
    // With no text the base painting is skipped, leaving only the gradient.
    if (!text().isEmpty())
        QLabel::paintEvent(event);
}
