#include "CornerPlacement.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

namespace {

void placeWithFrame(QWidget* window, const QRect& area, const QMargins& frame)
{
    const QSize outer = window->size().grownBy(frame);
    window->move(area.right() - outer.width() + 1, area.bottom() - outer.height() + 1);
}

// Puts the window in its corner again while the frame it was placed with is not the one it has.
class CornerKeeper : public QObject
{
public:
    CornerKeeper(QWidget* window, const QRect& area, const QMargins& frame)
        : QObject(window), m_area(area), m_frame(frame)
    {
        setObjectName(QStringLiteral("cornerKeeper"));
        window->installEventFilter(this);
    }

    void place(QWidget* window, const QRect& area, const QMargins& frame)
    {
        m_area = area;
        m_frame = frame;
        placeWithFrame(window, area, frame);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window manager tells the frame with the first move or resize after framing; until
        // then the window seems to have none.
        const auto type = event->type();
        if (watched == parent() && (type == QEvent::Move || type == QEvent::Resize)) {
            auto* window = static_cast<QWidget*>(watched);
            const QMargins frame = WindowFrame(window);
            if (!frame.isNull() && frame != m_frame)
                place(window, m_area, frame);
        }
        return false;
    }

private:
    QRect m_area;
    QMargins m_frame;
};

} // namespace

QMargins WindowFrame(const QWidget* window)
{
    if (!window->isVisible())
        return {};
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void PlaceAtBottomRight(QWidget* window, const QRect& area, const QMargins& expectedFrame)
{
    auto* keeper = static_cast<CornerKeeper*>(window->findChild<QObject*>(QStringLiteral("cornerKeeper"), Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new CornerKeeper(window, area, expectedFrame);
    keeper->place(window, area, window->isVisible() ? WindowFrame(window) : expectedFrame);
}
