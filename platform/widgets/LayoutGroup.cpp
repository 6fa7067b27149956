/*
 * Arranges items and subgroups in a box layout and paints a captioned frame for groups that have a
 * caption. Margins, caption fonts and colours come from the look of the nearest layout control, so
 * refreshLook has to run once the group sits under one. Adding an item re-aligns the caption
 * widths of the items in a column.
 */
#include "LayoutGroup.h"

#include "LayoutControl.h"
#include "LayoutItem.h"
#include "LayoutLookAndFeel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int Padding = 4;
}

LayoutGroup::LayoutGroup(const QString& caption, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent),
      m_caption(caption),
      m_layout(new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this))
{
    // Five pixels between children, one more than the padding.
    m_layout->setSpacing(Padding + 1);
}

void LayoutGroup::setCaption(const QString& caption)
{
    m_caption = caption;
    refreshLook(); // a caption appearing or going changes the group's margins
}

void LayoutGroup::setCaptionAlignment(Qt::Alignment alignment)
{
    // Only the horizontal part is kept; painting adds its own vertical centring.
    m_captionAlignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

bool LayoutGroup::isRoot() const
{
    const LayoutControl* control = LayoutControl::of(this);
    return control && control->root() == this;
}

LayoutGroup* LayoutGroup::addGroup(const QString& caption, Qt::Orientation orientation, int stretch)
{
    // The group is created with this group as its parent, so it can already find its layout
    // control when its look is refreshed.
    auto* group = new LayoutGroup(caption, orientation, this);
    m_layout->addWidget(group, stretch);
    group->refreshLook();
    return group;
}

LayoutItem* LayoutGroup::addItem(const QString& caption, QWidget* control, int stretch)
{
    auto* item = new LayoutItem(caption, control, this);
    m_layout->addWidget(item, stretch);
    item->refreshLook();
    // A new item may have the widest caption, so the whole column is widened to match it.
    alignItemCaptions();
    return item;
}

void LayoutGroup::addWidget(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    m_layout->addWidget(widget, stretch, alignment);
}

void LayoutGroup::addStretch(int stretch)
{
    m_layout->addStretch(stretch);
}

int LayoutGroup::captionHeight() const
{
    if (m_caption.isEmpty())
        return 0;
    const LayoutControl* control = LayoutControl::of(this);
    const QFont font = control ? control->look().options().groupCaptionFont.value_or(this->font()) : this->font();
    // The web look's caption band is font height + 6 tall; the standard caption only sits in the
    // frame line and gets font height + 2.
    return QFontMetrics(font).height() + (control && control->look().kind() == LayoutLookAndFeel::Kind::Web ? 6 : 2);
}

void LayoutGroup::refreshLook()
{
    const LayoutControl* control = LayoutControl::of(this);
    if (!control)
        return;
    const LayoutLookAndFeel& look = control->look();
    if (isRoot()) {
        // Each case leaves room for what paintEvent draws; the root keeps only the look's offsets
        // from the control's edge.
        m_layout->setContentsMargins(look.options().rootOffsetHorz, look.options().rootOffsetVert,
                                     look.options().rootOffsetHorz, look.options().rootOffsetVert);
    } else if (m_caption.isEmpty()) {
        m_layout->setContentsMargins(0, 0, 0, 0);
    } else {
        // Standard groups reserve 2 pixels for the etched frame. E.g. a standard group whose
        // caption is 18 pixels high gets margins of 7 on the left, right and bottom and 23 on top.
        const int frame = look.kind() == LayoutLookAndFeel::Kind::Web ? look.options().groupFrameWidth : 2;
        const int side = frame + Padding + 1;
        m_layout->setContentsMargins(side, captionHeight() + Padding + 1, side, side);
    }
    // Caption fonts may have changed, and with them the labels' widths.
    alignItemCaptions();
    update();
}

void LayoutGroup::alignItemCaptions()
{
    // Captions of the items stacked in one column share one width, so their controls line up.
    if (m_layout->direction() != QBoxLayout::TopToBottom)
        return;
    QList<QLabel*> labels;
    int width = 0;
    // Only direct items of this group count; items in nested groups are aligned by their own
    // group.
    for (int i = 0; i < m_layout->count(); ++i)
        if (auto* item = qobject_cast<LayoutItem*>(m_layout->itemAt(i)->widget()))
            if (QLabel* label = item->captionLabel()) {
                labels << label;
                // The widest caption's preferred width becomes every label's minimum width.
                width = qMax(width, label->sizeHint().width());
            }
    for (QLabel* label : labels)
        label->setMinimumWidth(width);
}

void LayoutGroup::paintEvent(QPaintEvent*)
{
    const LayoutControl* control = LayoutControl::of(this);
    if (!control || m_caption.isEmpty())
        return; // the root and plain arrangement groups show the control's background
    const LayoutLookAndFeel& look = control->look();
    const LayoutLookAndFeelOptions& o = look.options();
    QPainter painter(this);
    painter.setFont(o.groupCaptionFont.value_or(font()));
    const int captionH = captionHeight();
    if (look.kind() == LayoutLookAndFeel::Kind::Web) {
        // Web look: the group area, a caption band across the top, an optional separator at the
        // band's bottom edge, and a frame of groupFrameWidth on all four sides drawn as filled
        // strips.
        painter.fillRect(rect(), look.groupBackground());
        const QRect band(0, 0, width(), captionH);
        painter.fillRect(band, look.captionBackground());
        painter.setPen(look.captionText());
        // The text is inset 6 pixels on the left and 4 on the right of the band.
        painter.drawText(band.adjusted(Padding + 2, 0, -Padding, 0), m_captionAlignment | Qt::AlignVCenter, m_caption);
        if (o.groupCaptionSeparatorWidth > 0)
            painter.fillRect(0, captionH - o.groupCaptionSeparatorWidth, width(), o.groupCaptionSeparatorWidth, look.frame());
        if (o.groupFrameWidth > 0) {
            const int w = o.groupFrameWidth;
            painter.fillRect(0, 0, width(), w, look.frame());
            painter.fillRect(0, height() - w, width(), w, look.frame());
            painter.fillRect(0, 0, w, height(), look.frame());
            painter.fillRect(width() - w, 0, w, height(), look.frame());
        }
        return;
    }
    // Standard: an etched frame with the caption set into its top line.
    const QRect frame = rect().adjusted(0, captionH / 2, -1, -1);
    // The frame's top line runs through the middle of the caption. A dark outline with a light one
    // offset by a pixel gives the etched look.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 1, 1));
    const int textWidth = painter.fontMetrics().horizontalAdvance(m_caption);
    // A centred caption keeps at least 8 pixels from the left edge; any other caption starts at 8.
    const int left = m_captionAlignment & Qt::AlignHCenter ? qMax(8, (width() - textWidth) / 2) : 8;
    const QRect text = painter.fontMetrics().boundingRect(m_caption).translated(left, 0).adjusted(-3, 0, 3, 0);
    const QRect textRect(text.left(), 0, text.width(), captionH);
    // A patch of group colour, 3 pixels wider than the text on each side, hides the frame line
    // behind the caption.
    painter.fillRect(textRect, look.groupBackground());
    painter.setPen(look.captionText());
    painter.drawText(textRect, Qt::AlignCenter, m_caption);
}
