/*
 * Draws a die and animates a roll with two timers. m_step puts up a random face on each tick and
 * counts frames for the tumble. m_autoStop fires once to end the roll through stop(), which
 * setRotate(false) also uses. stop() picks the final face and emits stopped only when a roll was
 * running, so a second stop does nothing.
 */
#include "Dice.h"

#include "RandomSource.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <vector>

Dice::Dice(QWidget* parent) : QWidget(parent)
{
    // Defaults: a new face every 50 ms, stopping after one second.
    m_step.setInterval(50);
    m_autoStop.setInterval(1000);
    m_autoStop.setSingleShot(true);
    connect(&m_step, &QTimer::timeout, this, [this] {
        ++m_frame;
        setValue(RandomSource::between(1, 6));
    });
    connect(&m_autoStop, &QTimer::timeout, this, &Dice::stop);
}

void Dice::setValue(int face)
{
    // Clamping keeps m_value in 1..6, which paintEvent relies on to index pips.
    m_value = std::clamp(face, 1, 6);
    update();
}

void Dice::setRotate(bool rolling)
{
    if (rolling == m_rolling)
        return; // a second start while rolling keeps the one stop that is due
    if (!rolling) {
        stop();
        return;
    }
    m_rolling = true;
    m_frame = 0;
    m_step.start();
    m_autoStop.start();
}

void Dice::setInterval(int milliseconds)
{
    // Zero or negative intervals become 1 ms.
    m_step.setInterval(std::max(1, milliseconds));
}

void Dice::setAutoStopInterval(int milliseconds)
{
    // An interval of 0 ends the roll at the next pass of the event loop.
    m_autoStop.setInterval(std::max(0, milliseconds));
}

void Dice::setColor(ColorValue color)
{
    m_color = color;
    update();
}

void Dice::stop()
{
    if (!m_rolling)
        return;
    m_rolling = false;
    m_step.stop();
    m_autoStop.stop();
    // The frame is reset so a stopped die is drawn upright; the final face is drawn afresh, not
    // the last one shown while rolling.
    m_frame = 0;
    setValue(RandomSource::between(1, 6));
    emit stopped();
}

void Dice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color.toQColor());
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal side = std::min(width(), height()) * 0.8;
    painter.translate(width() / 2.0, height() / 2.0);
    // Even and odd frames lean -12 and +12 degrees, so each step flips the tilt.
    if (m_rolling)
        painter.rotate((m_frame % 2 == 0) ? -12 : 12); // a little tumble while it rolls

    const QRectF body(-side / 2, -side / 2, side, side);
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0, QColor(255, 253, 245));
    shade.setColorAt(1, QColor(222, 214, 196));
    painter.setPen(QPen(QColor(110, 100, 90), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, side * 0.18, side * 0.18);

    // Pip positions on a 3x3 grid (column, row) for each face.
    static const std::array<std::vector<std::pair<int, int>>, 6> pips = {{
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    }};
    const bool red = m_value == 1 || m_value == 4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(red ? QColor(200, 20, 30) : QColor(25, 25, 25));
    // For a 56 by 56 widget the side is 44.8 and the step about 12.44, so pip centres sit at
    // -12.44, 0 and 12.44 from the middle; the radius is about 6.27 for the single pip and 3.81
    // otherwise.
    const qreal step = side / 3.6;
    const qreal radius = (m_value == 1) ? side * 0.14 : side * 0.085;
    for (const auto& [column, row] : pips[size_t(m_value - 1)])
        painter.drawEllipse(QPointF((column - 1) * step, (row - 1) * step), radius, radius);
}
