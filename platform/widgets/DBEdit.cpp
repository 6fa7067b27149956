#include "DBEdit.h"

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent)
{
    restyle();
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
    setStyleSheet(QStringLiteral("DBEdit { background: %1; border: 1px solid %2; padding: 1px 2px; }")
                      .arg(m_color.toQColor().name(), m_borderColor.toQColor().name()));
}
