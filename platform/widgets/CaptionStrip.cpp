/*
 * A gradient panel with a horizontal layout of glyph buttons. Each button reports its clicks
 * through buttonClicked with its own index.
 */
#include "CaptionStrip.h"

#include <QHBoxLayout>
#include <QToolButton>

CaptionStrip::CaptionStrip(QWidget* parent) : GradientPanel(parent), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(8, 1, 3, 1);
    m_layout->setSpacing(2);
    // The stretch goes in first, so every button added after it is pushed to the right end.
    m_layout->addStretch(1);
    setFixedHeight(24);
}

QToolButton* CaptionStrip::addButton(const QIcon& glyph, const QString& hint)
{
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setIcon(glyph);
    button->setIconSize({16, 16});
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(22, 20);
    // The index is taken before the increment: the first button gets 0, the second 1.
    const int index = m_buttonCount++;
    m_layout->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, index] { emit buttonClicked(index); });
    return button;
}
