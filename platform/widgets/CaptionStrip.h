#pragma once
// The slim strip at the top of a window's client area that carries what a painted caption bar
// would: the window's title in bold at the left and extra glyph buttons at the right end (the
// window manager owns the real title bar). It is a gradient panel, so styles colour it.
#include "GradientPanel.h"

#include <QIcon>
#include <QList>

class QLabel;
class QToolButton;
class QHBoxLayout;

class CaptionStrip : public GradientPanel
{
    Q_OBJECT
public:
    explicit CaptionStrip(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    // Adds a glyph button at the right end; its index counts from 0 in the order added.
    QToolButton* addButton(const QIcon& glyph, const QString& hint);
    QToolButton* button(int index) const { return m_buttons.value(index); }
    int buttonCount() const { return int(m_buttons.size()); }

signals:
    void buttonClicked(int index);

private:
    QLabel* m_text;
    QHBoxLayout* m_layout;
    QList<QToolButton*> m_buttons;
};
