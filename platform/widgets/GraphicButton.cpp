/*
 * Draws a flat button: a hover or pressed frame, then an icon and a caption stacked in the order
 * the glyph place names and centred as one block, then a focus frame when focused. The hover flag
 * is set by the enter and leave events and only affects painting.
 */
#include "GraphicButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

GraphicButton::GraphicButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setIconSize({32, 32});
    // Tab focus only, so a mouse click does not move focus onto the button.
    setFocusPolicy(Qt::TabFocus);
}

void GraphicButton::setGlyphPlace(GlyphPlace place)
{
    m_place = place;
    update();
}

void GraphicButton::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void GraphicButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void GraphicButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A checked button is drawn the same as one held down.
    const bool down = isDown() || isChecked();
    // The half-pixel inset puts the 1-pixel antialiased outline on whole pixels instead of
    // spreading it over two.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (down || (m_hover && isEnabled())) {
        QColor fill = palette().color(QPalette::Highlight);
        fill.setAlpha(down ? 70 : 35);
        painter.setBrush(fill);
        painter.setPen(QPen(palette().color(QPalette::Highlight).darker(down ? 130 : 100), 1));
        painter.drawRoundedRect(frame, 4, 4);
    }

    // A caption a little too wide for the button is set a size smaller rather than cut short.
    QFont captionFont = font();
    // At most three steps of 8% each, ending near 78% of the size. A font set in pixels reports a
    // point size of -1 and is left alone.
    for (int step = 0; step < 3 && captionFont.pointSizeF() > 0 && QFontMetrics(captionFont).horizontalAdvance(text()) > width() - 4; ++step)
        captionFont.setPointSizeF(captionFont.pointSizeF() * 0.92);
    painter.setFont(captionFont);
    const QFontMetrics metrics(captionFont);
    const int textHeight = metrics.height();
    const QSize glyph = icon().isNull() ? QSize() : iconSize();
    const int gap = glyph.isEmpty() || text().isEmpty() ? 0 : 3;
    const int total = glyph.height() + gap + (text().isEmpty() ? 0 : textHeight);
    // Pressed, the block moves 1 pixel down and, through shift, 1 pixel right. E.g. height 60, a
    // 32-pixel icon, gap 3 and 16-pixel text give total 51 and top (60 - 51) / 2 = 4.
    int top = (height() - total) / 2 + (down ? 1 : 0);
    const int shift = down ? 1 : 0;

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    auto drawGlyph = [&](int y) {
        if (!glyph.isEmpty())
            icon().paint(&painter, QRect((width() - glyph.width()) / 2 + shift, y, glyph.width(), glyph.height()),
                         Qt::AlignCenter, mode);
    };
    auto drawText = [&](int y) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        // Text still too wide after shrinking is elided at the right end.
        painter.drawText(QRect(shift, y, width(), textHeight), Qt::AlignHCenter | Qt::AlignVCenter,
                         metrics.elidedText(text(), Qt::ElideRight, width() - 2));
    };
    if (m_place == GlyphPlace::Above) {
        drawGlyph(top);
        drawText(top + glyph.height() + gap);
    } else {
        drawText(top);
        drawGlyph(top + textHeight + gap);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
