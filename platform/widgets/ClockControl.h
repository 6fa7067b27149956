#pragma once
// A clock control. It ticks about every 450 ms whether it is shown or not, and at every tick asks
// its owner for the time to show through `getTime` (the owner may change it). Shown, it paints
// that time; hidden, it serves as the program's time base.
#include <QTime>
#include <QTimer>
#include <QWidget>

class ClockControl : public QWidget
{
    Q_OBJECT
public:
    explicit ClockControl(QWidget* parent = nullptr);

    QTime shownTime() const { return m_shown; }
    // One tick, as the timer gives it.
    void tick();

    QSize sizeHint() const override;

signals:
    void getTime(QTime& time);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    QTime m_shown;
};
