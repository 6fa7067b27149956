/*
 * Holds one root group that fills the whole widget, and the look-and-feel its groups and items
 * paint with. Setting the look, or the look emitting changed, walks every group and item of this
 * control to refresh it, then repaints the background.
 */
#include "LayoutControl.h"

#include "LayoutGroup.h"
#include "LayoutItem.h"
#include "LayoutLookAndFeel.h"

#include <QPainter>
#include <QVBoxLayout>

LayoutControl::LayoutControl(QWidget* parent) : QWidget(parent), m_root(new LayoutGroup(QString(), Qt::Vertical, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_root);
    refreshLook();
}

void LayoutControl::setLookAndFeel(LayoutLookAndFeel* lookAndFeel)
{
    if (m_lookAndFeel == lookAndFeel)
        return;
    // Drops the old look's signal, so a look that is no longer set cannot refresh this control.
    disconnect(m_lookConnection);
    m_lookAndFeel = lookAndFeel;
    if (lookAndFeel)
        m_lookConnection = connect(lookAndFeel, &LayoutLookAndFeel::changed, this, &LayoutControl::refreshLook);
    refreshLook();
}

LayoutControl* LayoutControl::of(const QWidget* widget)
{
    // The search starts at the parent, so it finds the nearest enclosing control and never the
    // widget itself.
    for (QObject* o = widget ? widget->parent() : nullptr; o; o = o->parent())
        if (auto* control = qobject_cast<LayoutControl*>(o))
            return control;
    return nullptr;
}

void LayoutControl::refreshLook()
{
    // Groups and items inside a nested layout control belong to that control and keep its look.
    for (LayoutGroup* group : findChildren<LayoutGroup*>())
        if (LayoutControl::of(group) == this)
            group->refreshLook();
    for (LayoutItem* item : findChildren<LayoutItem*>())
        if (LayoutControl::of(item) == this)
            item->refreshLook();
    update();
}

const LayoutLookAndFeel& LayoutControl::look() const
{
    // A control without a look-and-feel paints like a standard one.
    static const auto* standard = new LayoutLookAndFeel(LayoutLookAndFeel::Kind::Standard);
    // The standard fallback is built once, shared by every control without a look, and never
    // deleted.
    return m_lookAndFeel ? *m_lookAndFeel : *standard;
}

void LayoutControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), look().groupBackground());
}
