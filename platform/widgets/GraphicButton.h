#pragma once
// A flat picture button with its caption, the picture above the caption or below it. It shows a
// frame when the mouse is over it and looks pressed while held or checked; it has a hand cursor.
#include <QAbstractButton>

class GraphicButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class GlyphPlace { Above, Below };

    explicit GraphicButton(QWidget* parent = nullptr);

    GlyphPlace glyphPlace() const { return m_place; }
    void setGlyphPlace(GlyphPlace place);

    QSize sizeHint() const override { return {75, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    GlyphPlace m_place = GlyphPlace::Above;
    bool m_hover = false;
};
