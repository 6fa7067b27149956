/*
 * A line edit styled from its own fill and border colours, with a tooltip showing the full text
 * whenever it is wider than the box.
 */
#include "DBEdit.h"

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent)
{
    // Styled once at construction so the defaults show before any setter is called.
    restyle();
    connect(this, &QLineEdit::textChanged, this, &DBEdit::followOverflow);
}

void DBEdit::setColor(ColorValue color)
{
    m_color = color;
    restyle();
}

void DBEdit::setBorderColor(ColorValue color)
{
    m_borderColor = color;
    restyle();
}

void DBEdit::restyle()
{
    // Colours are resolved to names here, so a system colour keeps its palette value until the
    // next restyle.
    setStyleSheet(QStringLiteral("DBEdit { background: %1; border: 1px solid %2; padding: 1px 2px; }")
                      .arg(m_color.toQColor().name(), m_borderColor.toQColor().name()));
}

void DBEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // The base class handles the resize first; a narrower box may now hide text, so the tooltip is
    // checked again.
    followOverflow();
}

void DBEdit::followOverflow()
{
    // The room for text: the box less its border, padding and the edit's own margins.
    const QMargins margins = textMargins();
    const int room = contentsRect().width() - margins.left() - margins.right() - 8;
    // An empty tooltip removes it once the text fits again.
    setToolTip(fontMetrics().horizontalAdvance(text()) > room ? text() : QString());
}
