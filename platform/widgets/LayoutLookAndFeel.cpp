/*
 * Holds a look kind and its options, and turns each optional colour into a painting colour,
 * falling back to the application's palette. Every setter emits changed, which the attached layout
 * controls use to refresh.
 */
#include "LayoutLookAndFeel.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
QColor resolved(const std::optional<ColorValue>& color, const QColor& fallback)
{
    return color ? color->toQColor() : fallback;
}

QPalette palette()
{
    return QGuiApplication::palette();
}
}

LayoutLookAndFeel::LayoutLookAndFeel(Kind kind, QObject* parent) : QObject(parent), m_kind(kind) {}

void LayoutLookAndFeel::setOptions(const LayoutLookAndFeelOptions& options)
{
    m_options = options;
    emit changed();
}

void LayoutLookAndFeel::setGroupColor(std::optional<ColorValue> color)
{
    m_options.groupColor = color;
    emit changed();
}

QColor LayoutLookAndFeel::groupBackground() const
{
    // The web look defaults to a white group area; the standard one uses the palette's window
    // colour.
    return resolved(m_options.groupColor, m_kind == Kind::Web ? QColor(Qt::white) : palette().color(QPalette::Window));
}

QColor LayoutLookAndFeel::captionBackground() const
{
    return resolved(m_options.groupCaptionColor, palette().color(QPalette::Button));
}

QColor LayoutLookAndFeel::captionText() const
{
    // The caption text colour wins over the caption font colour, and either one wins over the
    // palette's text colour.
    return resolved(m_options.groupCaptionTextColor,
                    resolved(m_options.groupCaptionFontColor, palette().color(QPalette::WindowText)));
}

QColor LayoutLookAndFeel::frame() const
{
    return resolved(m_options.groupFrameColor, palette().color(QPalette::Dark));
}

QColor LayoutLookAndFeel::controlBorder() const
{
    return resolved(m_options.itemControlBorderColor, palette().color(QPalette::Dark));
}

QColor LayoutLookAndFeel::itemCaptionText() const
{
    return resolved(m_options.itemCaptionTextColor, palette().color(QPalette::WindowText));
}
