#include "CaptionStrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

CaptionStrip::CaptionStrip(QWidget* parent) : GradientPanel(parent), m_text(new QLabel(this)), m_layout(new QHBoxLayout(this))
{
    QFont bold = m_text->font();
    bold.setBold(true);
    m_text->setFont(bold);
    m_layout->setContentsMargins(8, 1, 3, 1);
    m_layout->setSpacing(2);
    m_layout->addWidget(m_text);
    m_layout->addStretch(1);
    setFixedHeight(24);
}

QString CaptionStrip::text() const
{
    return m_text->text();
}

void CaptionStrip::setText(const QString& text)
{
    m_text->setText(text);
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
    const int index = int(m_buttons.size());
    m_buttons.append(button);
    m_layout->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, index] { emit buttonClicked(index); });
    return button;
}
