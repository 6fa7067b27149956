/*
 * Each setter stores its value and asks the owning month view to repaint; the constructor clamps
 * an end earlier than the start to the start.
 */
#include "PlannerItem.h"

#include "MonthView.h"

PlannerItem::PlannerItem(MonthView* owner, const QDateTime& start, const QDateTime& end)
    : m_owner(owner), m_start(start), m_end(end < start ? start : end)
{
}

void PlannerItem::setImageIndex(int index)
{
    m_imageIndex = index;
    m_owner->update();
}

void PlannerItem::setText(const QString& text)
{
    m_text = text;
    m_owner->update();
}
