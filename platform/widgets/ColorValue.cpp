/*
 * Converts between the packed BBGGRR value and QColor, and measures contrast for readable text. A
 * system colour is resolved through the application palette whenever it is painted.
 */
#include "ColorValue.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

ColorValue ColorValue::fromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    // Red goes in the low byte: QColor(0x12, 0x34, 0x56) gives 0x563412, with a high byte of 0, so
    // never a system colour.
    return ColorValue(quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16));
}

QColor ColorValue::toQColor() const
{
    if (isSystemColor()) {
        const QPalette palette = QGuiApplication::palette();
        // Only the low byte chooses the palette role; any index not listed falls back to the
        // window colour.
        switch (m_raw & 0xFFu) {
        case 0x05: return palette.color(QPalette::Base);            // window background
        case 0x08: return palette.color(QPalette::Text);            // window text
        case 0x0D: return palette.color(QPalette::Highlight);
        case 0x0E: return palette.color(QPalette::HighlightedText);
        case 0x0F: return palette.color(QPalette::Button);          // button face
        case 0x10: return palette.color(QPalette::Dark);            // button shadow
        case 0x11: return palette.color(QPalette::Disabled, QPalette::Text); // grey text
        case 0x12: return palette.color(QPalette::ButtonText);
        case 0x14: return palette.color(QPalette::Light);           // button highlight
        default: return palette.color(QPalette::Window);
        }
    }
    // Only the low 24 bits are used, so a high byte other than FF has no effect on what is
    // painted.
    return QColor(int(m_raw & 0xFFu), int((m_raw >> 8) & 0xFFu), int((m_raw >> 16) & 0xFFu));
}

double RelativeLuminance(const QColor& color)
{
    const auto linear = [](double channel) {
        // Each 0..1 channel is turned back into linear light before weighting; very dark values
        // use the straight-line part.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The 0.05 offsets keep black from dividing by zero: black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableGround(const QColor& ground, const QColor& text, double ratio)
{
    const QColor from = ground.toRgb();
    QColor mixed = from;
    // Tenth 0 is the ground itself; tenth 10 is pure white, which is returned even if the text
    // still falls short.
    for (int tenths = 1; tenths <= 10 && ContrastRatio(text, mixed) < ratio; ++tenths) {
        // Integer arithmetic: at 3 tenths a channel of 100 becomes 100 + 155 * 3 / 10 = 146.
        const auto toWhite = [tenths](int channel) { return channel + (255 - channel) * tenths / 10; };
        mixed = QColor(toWhite(from.red()), toWhite(from.green()), toWhite(from.blue()));
    }
    return mixed;
}
