#pragma once
// The slim strip at the top of a window's client area that carries the extra glyph buttons a
// painted caption bar would, at its right end. The window manager owns the real title bar and shows
// the title, so the strip does not repeat it. It is a gradient panel, so styles colour it.
#include "GradientPanel.h"

#include <QIcon>

class QToolButton;
class QHBoxLayout;

class CaptionStrip : public GradientPanel
{
    Q_OBJECT
public:
    explicit CaptionStrip(QWidget* parent = nullptr);

    // Adds a glyph button at the right end; its index counts from 0 in the order added.
    QToolButton* addButton(const QIcon& glyph, const QString& hint);

signals:
    void buttonClicked(int index);

private:
    QHBoxLayout* m_layout;
    int m_buttonCount = 0;
};
