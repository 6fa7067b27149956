#pragma once
// An item of a layout control: an optional caption beside one control. The look-and-feel draws a
// border around editors and lists (their own frame is switched off) unless the item is told not to.
#include <QWidget>

class QLabel;

class LayoutItem : public QWidget
{
    Q_OBJECT
public:
    LayoutItem(const QString& caption, QWidget* control, QWidget* parent = nullptr);

    QString caption() const;
    QWidget* control() const { return m_control; }
    QLabel* captionLabel() const { return m_label; }

    void setShowBorder(bool show);

    void refreshLook();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawsBorder() const;

    QLabel* m_label = nullptr;
    QWidget* m_control;
    bool m_showBorder = true;
    int m_borderWidth = 0;
};
