#pragma once
// How a layout control paints its groups and items: a web look (flat caption band, coloured group
// area, thin frame) or a standard look (etched group boxes). One look-and-feel may be shared by
// many layout controls; changing it repaints all of them.
#include "ColorValue.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <optional>

struct LayoutLookAndFeelOptions
{
    enum class ControlBorder { Default, Flat };

    // A colour left empty takes the look's default.
    std::optional<ColorValue> groupCaptionTextColor;
    std::optional<ColorValue> groupCaptionHotTextColor; // under the mouse
    std::optional<ColorValue> groupCaptionFontColor;    // the caption font's own colour
    std::optional<ColorValue> groupCaptionColor; // caption band background
    std::optional<ColorValue> groupColor;
    std::optional<ColorValue> groupFrameColor;
    std::optional<ColorValue> itemControlBorderColor;
    std::optional<ColorValue> itemCaptionTextColor;
    int groupCaptionSeparatorWidth = 0;
    int groupFrameWidth = 1;
    ControlBorder itemControlBorder = ControlBorder::Default;
    // A font left empty is the window's.
    std::optional<QFont> groupCaptionFont;
    std::optional<QFont> itemCaptionFont;
    int rootOffsetHorz = 10;
    int rootOffsetVert = 10;
};

class LayoutLookAndFeel : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Web, Standard };

    explicit LayoutLookAndFeel(Kind kind, QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    const LayoutLookAndFeelOptions& options() const { return m_options; }
    void setOptions(const LayoutLookAndFeelOptions& options);
    void setGroupColor(std::optional<ColorValue> color);

    // The colours to paint with, defaults resolved.
    QColor groupBackground() const;
    QColor captionBackground() const;
    // The caption's text colour, else its font's colour, else the palette's.
    QColor captionText() const;
    QColor frame() const;
    QColor controlBorder() const;
    QColor itemCaptionText() const;

signals:
    void changed();

private:
    Kind m_kind;
    LayoutLookAndFeelOptions m_options;
};
