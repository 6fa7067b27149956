#pragma once
// A colour as the style tables and the settings store it: a 32-bit value whose low byte is red,
// then green, then blue (written BBGGRR). A high byte of FF names a system colour (the low bytes are
// its index: 0F button face, 10 button shadow, 0D highlight, 0E highlight text, ...). Any other high
// byte is kept exactly as given, so a stored value reads back unchanged, and drawing uses the low
// 24 bits only.
#include <QColor>
#include <QtGlobal>

class ColorValue
{
public:
    constexpr ColorValue() = default;
    constexpr explicit ColorValue(quint32 raw) : m_raw(raw) {}

    static constexpr ColorValue buttonFace() { return ColorValue(0xFF00000Fu); }
    static constexpr ColorValue buttonShadow() { return ColorValue(0xFF000010u); }
    static constexpr ColorValue highlight() { return ColorValue(0xFF00000Du); }
    static constexpr ColorValue highlightText() { return ColorValue(0xFF00000Eu); }

    // The BBGGRR value of an RGB colour.
    static ColorValue fromQColor(const QColor& color);

    constexpr quint32 raw() const { return m_raw; }
    constexpr bool isSystemColor() const { return (m_raw >> 24) == 0xFFu; }
    // What to paint with: the system colour from the application palette, or the low 24 bits.
    QColor toQColor() const;

    friend constexpr bool operator==(ColorValue a, ColorValue b) { return a.m_raw == b.m_raw; }

private:
    quint32 m_raw = 0;
};

// A colour as the style tables write it, BBGGRR.
constexpr ColorValue rgb(quint32 bbggrr)
{
    return ColorValue(bbggrr);
}

// The relative luminance of a colour and the contrast ratio of two colours, as the web's
// accessibility guidelines define them: 1 for the same luminance up to 21 for black on white.
// Text reads well from 4.5 on.
double RelativeLuminance(const QColor& color);
double ContrastRatio(const QColor& a, const QColor& b);
inline constexpr double ReadableContrast = 4.5;

// `ground` itself when `text` reaches `ratio` on it, else `ground` mixed with white, a tenth at a
// time, until `text` does: the first that reads keeps as much of the colour as it can.
QColor ReadableGround(const QColor& ground, const QColor& text, double ratio = ReadableContrast);
