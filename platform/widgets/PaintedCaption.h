#pragma once
// A caption bar painted at the top of a window whose frame has no title bar (FrameHints.h): the
// window's title in bold white on a blue gradient. Dragging it moves the window, as a title bar
// would.
#include <QLabel>

class PaintedCaption : public QLabel
{
    Q_OBJECT
public:
    // Shows the title of `window`, and follows it when it changes.
    explicit PaintedCaption(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint m_grab; // where the window was held, from its top left; null when not dragged
};
