#pragma once
// A layout control: a root group of captioned groups and items that a look-and-feel paints. The
// tag tells the style routine how to treat the control (0 or more: take the style's look; -2:
// keep the look, take only the style's group colour; other negative values: leave alone).
#include "LayoutLookAndFeel.h"

#include <QPointer>
#include <QWidget>

class LayoutGroup;


class LayoutControl : public QWidget
{
    Q_OBJECT
public:
    explicit LayoutControl(QWidget* parent = nullptr);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    LayoutLookAndFeel* lookAndFeel() const { return m_lookAndFeel; }
    void setLookAndFeel(LayoutLookAndFeel* lookAndFeel);

    LayoutGroup* root() const { return m_root; }
    // The look-and-feel to paint with: the one set, or a standard one.
    const LayoutLookAndFeel& look() const;

    // The layout control that a group or item belongs to.
    static LayoutControl* of(const QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshLook();

    int m_tag = 0;
    QPointer<LayoutLookAndFeel> m_lookAndFeel;
    QMetaObject::Connection m_lookConnection;
    LayoutGroup* m_root;
};
