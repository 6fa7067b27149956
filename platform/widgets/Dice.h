#pragma once
// A die. Setting `rotate` starts it rolling: every `interval` ms it shows another face, and after
// `autoStopInterval` ms (or when `rotate` is cleared) it stops on a face drawn at random and emits
// `stopped`. The ground takes `color`; the die itself is ivory with black pips, red for one and four.
#include "ColorValue.h"

#include <QTimer>
#include <QWidget>

class Dice : public QWidget
{
    Q_OBJECT
public:
    explicit Dice(QWidget* parent = nullptr);

    int value() const { return m_value; }
    void setValue(int face); // 1 to 6; other numbers are clamped

    bool rotate() const { return m_rolling; }
    void setRotate(bool rolling);

    int interval() const { return m_step.interval(); }
    void setInterval(int milliseconds);
    int autoStopInterval() const { return m_autoStop.interval(); }
    void setAutoStopInterval(int milliseconds);

    ColorValue color() const { return m_color; }
    void setColor(ColorValue color);

    QSize sizeHint() const override { return {56, 56}; }

signals:
    void stopped();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void stop();

    QTimer m_step;
    QTimer m_autoStop;
    int m_value = 1;
    int m_frame = 0;
    bool m_rolling = false;
    ColorValue m_color = ColorValue::buttonFace();
};
