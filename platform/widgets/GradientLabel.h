#pragma once
// A label on a gradient ground: the colour runs from `color` to `colorTo`. Across (the default) it
// runs left to right; as a bar it runs from the edges to the centre line, which reads as a rounded
// rod, the way the hexagram lines are drawn.
#include "ColorValue.h"

#include <QLabel>

class GradientLabel : public QLabel
{
    Q_OBJECT
public:
    enum class Direction { Across, Bar };

    explicit GradientLabel(QWidget* parent = nullptr);

    ColorValue color() const { return m_color; }
    ColorValue colorTo() const { return m_colorTo; }
    void setColor(ColorValue color);
    void setColorTo(ColorValue color);

    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorValue m_color = ColorValue::buttonFace();
    ColorValue m_colorTo = ColorValue(0xFFFFFFu);
    Direction m_direction = Direction::Across;
};
