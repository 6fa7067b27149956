#pragma once
// A panel that paints its background as a vertical gradient from the start colour (top) to the end
// colour (bottom). Styles set both colours; children are laid out on it like on any widget.
#include "ColorValue.h"

#include <QWidget>

class GradientPanel : public QWidget
{
    Q_OBJECT
public:
    explicit GradientPanel(QWidget* parent = nullptr);

    ColorValue gradientStart() const { return m_start; }
    ColorValue gradientEnd() const { return m_end; }
    void setGradientStart(ColorValue color);
    void setGradientEnd(ColorValue color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorValue m_start = ColorValue::buttonFace();
    ColorValue m_end = ColorValue::buttonFace();
};
