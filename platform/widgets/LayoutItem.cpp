/*
 * Lays a caption label beside one control, and the control takes all the extra width. Under a look
 * that calls for it, the item draws a border around the control in its own paint event instead of
 * the control's frame. refreshLook works out the border width from the look and the control's type
 * and sets margins to make room for it; paintEvent draws from that width.
 */
#include "LayoutItem.h"

#include "LayoutControl.h"
#include "LayoutLookAndFeel.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

LayoutItem::LayoutItem(const QString& caption, QWidget* control, QWidget* parent) : QWidget(parent), m_control(control)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    if (!caption.isEmpty()) {
        m_label = new QLabel(caption, this);
        // The buddy lets the label's mnemonic move focus to the control.
        m_label->setBuddy(control);
        layout->addWidget(m_label);
    }
    layout->addWidget(control, 1);
}

QString LayoutItem::caption() const
{
    return m_label ? m_label->text() : QString();
}

void LayoutItem::setShowBorder(bool show)
{
    m_showBorder = show;
    refreshLook();
}

bool LayoutItem::drawsBorder() const
{
    if (!m_showBorder)
        return false;
    const QFrame* frame = qobject_cast<const QFrame*>(m_control);
    // Only line edits, combo boxes, spin boxes and QFrames with a frame shape get a border; other
    // controls keep their own look.
    return qobject_cast<const QLineEdit*>(m_control) || qobject_cast<const QComboBox*>(m_control)
        || qobject_cast<const QAbstractSpinBox*>(m_control) || (frame && frame->frameShape() != QFrame::NoFrame);
}

void LayoutItem::refreshLook()
{
    const LayoutControl* control = LayoutControl::of(this);
    if (!control)
        return;
    const LayoutLookAndFeel& look = control->look();
    if (m_label) {
        // A look with no item caption font gives the label a default-constructed font.
        m_label->setFont(look.options().itemCaptionFont.value_or(QFont()));
        QPalette p = m_label->palette();
        p.setColor(QPalette::WindowText, look.itemCaptionText());
        m_label->setPalette(p);
    }
    const bool border = drawsBorder();
    if (border) {
        // The item draws the border, so the control's own frame goes.
        if (auto* edit = qobject_cast<QLineEdit*>(m_control))
            edit->setFrame(false);
        else if (auto* combo = qobject_cast<QComboBox*>(m_control))
            combo->setFrame(false);
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(m_control))
            spin->setFrame(false);
        else if (auto* frame = qobject_cast<QFrame*>(m_control))
            frame->setFrameShape(QFrame::NoFrame);
    }
    // Two pixels for the sunken frame of the standard look with default borders, one pixel for a
    // flat line in any other case, and zero with no border.
    const int margin = border ? (look.kind() == LayoutLookAndFeel::Kind::Standard
                                         && look.options().itemControlBorder == LayoutLookAndFeelOptions::ControlBorder::Default
                                     ? 2
                                     : 1)
                              : 0;
    // Room for the border around the control only: the caption stays where it is.
    layout()->setContentsMargins(0, margin, margin, margin);
    m_borderWidth = margin;
    update();
}

void LayoutItem::paintEvent(QPaintEvent*)
{
    if (m_borderWidth == 0)
        return;
    const LayoutControl* control = LayoutControl::of(this);
    if (!control)
        return;
    const LayoutLookAndFeel& look = control->look();
    QPainter painter(this);
    // The rectangle grows by the border width on every side. Right and bottom shrink by one
    // because a stroked rectangle covers one pixel more than its size. E.g. a 100×20 control at
    // (80,1) with width 1 gets an outline from (79,0) to (180,21).
    const QRect r = m_control->geometry().adjusted(-m_borderWidth, -m_borderWidth, m_borderWidth - 1, m_borderWidth - 1);
    if (m_borderWidth == 2) {
        // Sunken, as standard editors are drawn.
        painter.setPen(palette().color(QPalette::Dark));
        // The outer lines are dark on the top and left and light on the bottom and right, with a
        // Shadow rectangle just inside them.
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(r.adjusted(1, 1, -1, -1));
        return;
    }
    painter.setPen(look.controlBorder());
    painter.drawRect(r);
}
