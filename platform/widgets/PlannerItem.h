#pragma once
// One item of a month view: a span of days with a picture (an index into the view's images) and
// a text whose lines are separated by a carriage return. The view owns its items.
#include <QDateTime>
#include <QString>

class MonthView;

class PlannerItem
{
public:
    PlannerItem(MonthView* owner, const QDateTime& start, const QDateTime& end);

    QDateTime start() const { return m_start; }
    QDateTime end() const { return m_end; }

    int imageIndex() const { return m_imageIndex; }
    void setImageIndex(int index);

    QString text() const { return m_text; }
    void setText(const QString& text);

    bool isSelected() const { return m_selected; }

private:
    friend class MonthView;
    MonthView* m_owner;
    QDateTime m_start;
    QDateTime m_end;
    int m_imageIndex = -1;
    QString m_text;
    bool m_selected = false;
};
