#pragma once
// A data-bound edit: a line edit with a background colour and a border colour of its own. A text
// longer than the box can be read whole in its tooltip.
#include "ColorValue.h"

#include <QLineEdit>

class DBEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    ColorValue color() const { return m_color; }
    void setColor(ColorValue color);
    ColorValue borderColor() const { return m_borderColor; }
    void setBorderColor(ColorValue color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void restyle();
    void followOverflow();

    ColorValue m_color{0xFFFFFF};
    ColorValue m_borderColor = ColorValue::buttonShadow();
};
