#pragma once
// A group of a layout control: a caption (none for the root and for plain arrangement groups)
// over items and further groups laid out in a row or a column.
#include <QWidget>

class QBoxLayout;
class LayoutItem;

class LayoutGroup : public QWidget
{
    Q_OBJECT
public:
    LayoutGroup(const QString& caption, Qt::Orientation orientation, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // Where the caption stands: at the left (as designed) or centred.
    void setCaptionAlignment(Qt::Alignment alignment);
    bool isRoot() const;

    LayoutGroup* addGroup(const QString& caption, Qt::Orientation orientation = Qt::Vertical, int stretch = 0);
    LayoutItem* addItem(const QString& caption, QWidget* control, int stretch = 0);
    void addWidget(QWidget* widget, int stretch = 0, Qt::Alignment alignment = {});
    void addStretch(int stretch = 1);

    // Takes fonts, colours and spacing from the control's look-and-feel.
    void refreshLook();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int captionHeight() const;
    void alignItemCaptions();

    QString m_caption;
    Qt::Alignment m_captionAlignment = Qt::AlignLeft;
    QBoxLayout* m_layout;
};
