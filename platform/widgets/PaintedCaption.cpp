#include "PaintedCaption.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

PaintedCaption::PaintedCaption(QWidget* window) : QLabel(window)
{
    setText(window->windowTitle());
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setMargin(4);
    setMinimumHeight(fontMetrics().height() + 8);
    window->installEventFilter(this);
}

bool PaintedCaption::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange && watched == parent())
        setText(static_cast<QWidget*>(watched)->windowTitle());
    return false;
}

void PaintedCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient caption(rect().topLeft(), rect().topRight());
    caption.setColorAt(0, QColor(10, 36, 106));
    caption.setColorAt(1, QColor(116, 158, 214));
    painter.fillRect(rect(), caption);
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(contentsRect().adjusted(margin(), 0, -margin(), 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}

void PaintedCaption::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    // The window manager moves the window where it can, as it would by its own title bar.
    if (QWindow* handle = window()->windowHandle(); handle && handle->startSystemMove())
        return;
    m_grab = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void PaintedCaption::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_grab.isNull() && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - m_grab);
}

void PaintedCaption::mouseReleaseEvent(QMouseEvent* event)
{
    m_grab = QPoint();
    QLabel::mouseReleaseEvent(event);
}
