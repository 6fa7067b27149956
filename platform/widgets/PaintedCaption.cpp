/*
 * Turns a frameless window's top strip into a working title bar. The constructor builds a row of a
 * stretch and the chosen border buttons, and the static acrossTheTop also strips the frame and
 * pins the caption to the window's top edge. An event filter on the window keeps the title, the
 * maximise glyph and the caption's width in step with the window. Mouse handlers move the window
 * by dragging, maximise or restore it on a double click, and open a small window menu, all acting
 * on window().
 */
#include "PaintedCaption.h"

#include "FrameHints.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {

// The kinds of glyph a caption button can show.
enum class Glyph { Close, Maximise, Restore, Minimise };

// The glyph of a caption button, drawn crisp in black at `side` pixels (the style's own title-bar
// pictures are tiny and grey).
QIcon glyph(Glyph kind, int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Only the diagonal cross gains from antialiasing; the other glyphs are axis-aligned and stay
    // crisp without it.
    painter.setRenderHint(QPainter::Antialiasing, kind == Glyph::Close);
    // A fifth of the side is kept clear on each edge: at side 12 the inset is 2.4 and the box is
    // 7.2 pixels square.
    const qreal inset = side / 5.0;
    const QRectF box(inset, inset, side - 2 * inset, side - 2 * inset);
    switch (kind) {
    case Glyph::Close:
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        break;
    case Glyph::Maximise:
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(box);
        painter.fillRect(QRectF(box.left(), box.top(), box.width(), 2), Qt::black);
        break;
    case Glyph::Minimise:
        painter.fillRect(QRectF(box.left(), box.bottom() - 2, box.width(), 2), Qt::black);
        break;
    case Glyph::Restore: {
        painter.setPen(QPen(Qt::black, 1));
        // The front window is the box's lower-left two thirds; the back one is the same rectangle
        // shifted a third up and right.
        const QRectF front = box.adjusted(0, box.height() / 3, -box.width() / 3, 0);
        painter.drawRect(front.translated(box.width() / 3, -box.height() / 3));
        // The white fill hides the back outline where the two overlap, so the front window appears
        // to lie on top.
        painter.fillRect(front, Qt::white);
        painter.drawRect(front);
        painter.fillRect(QRectF(front.left(), front.top(), front.width(), 2), Qt::black);
        break;
    }
    }
    return QIcon(picture);
}

// A square button of the caption, as tall as its text, wide enough for its whole icon.
QToolButton* captionButton(QWidget* caption, const char* name, const QIcon& icon, int textHeight)
{
    auto* button = new QToolButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    // The icon is 4 pixels under the text height, the same side the glyphs are drawn at, so they
    // are not scaled.
    button->setIconSize(QSize(textHeight - 4, textHeight - 4));
    button->setIcon(icon);
    // With a text height of 16 and a size hint of 20 by 18, the button is fixed at 20 by 20.
    const QSize whole = button->minimumSizeHint().expandedTo(QSize(textHeight, textHeight));
    const int side = std::max(whole.width(), whole.height());
    button->setFixedSize(side, side);
    return button;
}

} // namespace

PaintedCaption::PaintedCaption(QWidget* window, Buttons buttons, Bar bar) : QLabel(window), m_buttons(buttons)
{
    setText(window->windowTitle());
    QFont bold = font();
    bold.setBold(true);
    if (bar == Bar::Thin)
        bold.setPointSizeF(bold.pointSizeF() * 0.85);
    setFont(bold);
    // A thin bar pads by 1 pixel, a normal one by 2. With a font height of 16, a normal bar is at
    // least 24 pixels tall.
    const int padding = bar == Bar::Thin ? 1 : 2;
    setMargin(2 * padding);
    setMinimumHeight(fontMetrics().height() + 4 * padding);
    window->installEventFilter(this);

    m_row = new QHBoxLayout(this);
    // There is no left margin because the row's stretch pushes the buttons to the right; the title
    // is painted by paintEvent, not laid out.
    m_row->setContentsMargins(0, padding, padding, padding);
    m_row->setSpacing(2);
    // Index 0 of the row is this stretch, which addButton relies on when it inserts.
    m_row->addStretch();
    const int textHeight = fontMetrics().height();
    if (buttons & MinimiseButton) {
        auto* minimise = captionButton(this, "captionMinimise", glyph(Glyph::Minimise, textHeight - 4), textHeight);
        minimise->setToolTip(QStringLiteral(u"Thu nhỏ"));
        connect(minimise, &QToolButton::clicked, window, &QWidget::showMinimized);
        m_row->addWidget(minimise);
    }
    if (buttons & MaximiseButton) {
        m_maximise = captionButton(this, "captionMaximise", glyph(Glyph::Maximise, textHeight - 4), textHeight);
        connect(m_maximise, &QToolButton::clicked, this, &PaintedCaption::toggleMaximised);
        m_row->addWidget(m_maximise);
    }
    if (buttons & CloseButton) {
        m_close = captionButton(this, "captionClose", glyph(Glyph::Close, textHeight - 4), textHeight);
        m_close->setToolTip(QStringLiteral(u"Đóng"));
        connect(m_close, &QToolButton::clicked, window, &QWidget::close);
        m_row->addWidget(m_close);
    }
    // Taller buttons raise the bar's minimum height so the row is not clipped.
    setMinimumHeight(std::max(minimumHeight(), m_row->minimumSize().height()));
    // Sets the maximise button's glyph and tool tip, which it did not get when it was made, to
    // match the window's current state.
    showWindowState();
}

QToolButton* PaintedCaption::addButton(const QIcon& glyph, const QString& hint)
{
    auto* button = captionButton(this, "captionOwnButton", glyph, fontMetrics().height());
    button->setToolTip(hint);
    // Each added button goes after the stretch and the earlier added buttons, so it stays to the
    // left of the border buttons.
    m_row->insertWidget(1 + m_ownButtons++, button);
    return button;
}

PaintedCaption* PaintedCaption::acrossTheTop(QWidget* window, Buttons buttons, Border border, Bar bar)
{
    UseFrameWithoutTitleBar(window, {.resize = border == Border::Resizable,
                                     .minimise = (buttons & MinimiseButton) != 0,
                                     .maximise = (buttons & MaximiseButton) != 0,
                                     .close = (buttons & CloseButton) != 0});
    auto* caption = new PaintedCaption(window, buttons, bar);
    caption->setObjectName(QStringLiteral("ElFormCaption1"));
    caption->m_acrossTheTop = true;
    // The window's layout keeps below the caption.
    window->setContentsMargins(0, caption->minimumHeight(), 0, 0);
    caption->setGeometry(0, 0, window->width(), caption->minimumHeight());
    return caption;
}

bool PaintedCaption::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the parent window only; anything else passes untouched.
    if (watched != parent())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::WindowTitleChange:
        setText(window->windowTitle());
        break;
    case QEvent::WindowStateChange:
        showWindowState();
        break;
    case QEvent::Resize:
        // Only a caption placed by acrossTheTop keeps itself stretched across the window's full
        // width.
        if (m_acrossTheTop)
            setGeometry(0, 0, window->width(), minimumHeight());
        break;
    default:
        break;
    }
    // Returning false lets the window handle every event it receives as usual.
    return false;
}

void PaintedCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The gradient runs left to right between two fixed colours, whatever the palette.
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
    // A maximised window is not dragged.
    if (event->button() != Qt::LeftButton || window()->isMaximized())
        return QLabel::mousePressEvent(event);
    // The window manager moves the window where it can, as it would by its own title bar.
    if (QWindow* handle = window()->windowHandle(); handle && handle->startSystemMove())
        return;
    // Fallback when the platform cannot move the window itself: record the grab offset from the
    // frame's top left for mouseMoveEvent.
    m_grab = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void PaintedCaption::mouseMoveEvent(QMouseEvent* event)
{
    // The window follows the cursor, keeping the recorded offset, only while a manual drag is
    // under way.
    if (!m_grab.isNull() && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - m_grab);
}

void PaintedCaption::mouseReleaseEvent(QMouseEvent* event)
{
    m_grab = QPoint();
    QLabel::mouseReleaseEvent(event);
}

void PaintedCaption::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click maximises or restores only when the caption has a maximise button.
    if (event->button() == Qt::LeftButton && m_maximise)
        toggleMaximised();
}

void PaintedCaption::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_buttons == NoButton)
        return;
    QMenu menu(this);
    if (m_buttons & MinimiseButton)
        menu.addAction(QStringLiteral(u"Thu n&hỏ"), window(), &QWidget::showMinimized);
    if (m_maximise) {
        const bool maximised = window()->isMaximized();
        // Both entries call the same toggle; only the one that fits the current state is enabled.
        menu.addAction(QStringLiteral(u"&Khôi phục"), this, &PaintedCaption::toggleMaximised)->setEnabled(maximised);
        menu.addAction(QStringLiteral(u"&Phóng to"), this, &PaintedCaption::toggleMaximised)->setEnabled(!maximised);
        menu.addSeparator();
    }
    if (m_close)
        menu.addAction(QStringLiteral(u"Đó&ng"), window(), &QWidget::close);
    menu.exec(event->globalPos());
}

void PaintedCaption::toggleMaximised()
{
    if (window()->isMaximized())
        window()->showNormal();
    else
        window()->showMaximized();
}

void PaintedCaption::showWindowState()
{
    if (!m_maximise)
        return;
    const bool maximised = window()->isMaximized();
    // The glyph is redrawn at the button's icon side, which matches the side used in the
    // constructor.
    m_maximise->setIcon(glyph(maximised ? Glyph::Restore : Glyph::Maximise, m_maximise->iconSize().width()));
    m_maximise->setToolTip(maximised ? QStringLiteral(u"Khôi phục") : QStringLiteral(u"Phóng to"));
}
