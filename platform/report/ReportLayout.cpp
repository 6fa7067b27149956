/*
 * Builds report objects and fonts from a few arguments each. Every factory starts from a default
 * ReportObject and sets only the fields its kind reads. heading and centred build on label, so a
 * heading or a centred text is an ordinary text object with one more field changed.
 */
#include "ReportLayout.h"

ReportObject ReportObject::label(double left, double top, double width, const QString& text, const ReportFont& font,
                                 Sizing sizing)
{
    ReportObject o;
    o.kind = Kind::Text;
    // The height is 0, which the layout's rule reads as one line of the label's font, so the
    // text's height follows its font.
    o.rect = QRectF(left, top, width, 0);
    o.text = text;
    o.font = font;
    o.sizing = sizing;
    return o;
}

ReportObject ReportObject::box(double left, double top, double width, double height, const QColor& fill,
                               const QColor& border)
{
    ReportObject o;
    o.kind = Kind::Rectangle;
    o.rect = QRectF(left, top, width, height);
    o.fill = fill;
    o.border = border;
    return o;
}

ReportObject ReportObject::picture(double left, double top, double width, double height, const QImage& image,
                                   bool centre)
{
    ReportObject o;
    o.kind = Kind::Picture;
    o.rect = QRectF(left, top, width, height);
    o.image = image;
    o.centre = centre;
    return o;
}

ReportObject ReportObject::fieldPicture(double left, double top, double width, double height, const QString& field,
                                        const QString& kindField)
{
    ReportObject o;
    o.kind = Kind::Picture;
    o.rect = QRectF(left, top, width, height);
    o.pictureField = field;
    o.pictureKindField = kindField;
    // A picture taken from a field is always stretched to its box, while picture() leaves stretch
    // false, so that image keeps its own size within the box.
    o.stretch = true;
    return o;
}

ReportObject ReportObject::heading(double left, double top, double width, const QString& text, const ReportFont& font)
{
    ReportObject o = label(left, top, width, text, font);
    // A heading differs from a label only by this flag; its sizing stays Fixed and it has no way
    // to change alignment.
    o.keepWithNext = true;
    return o;
}

// The label comes by value, so the caller's object is left as it was; only the alignment changes,
// and its box, sizing and keepWithNext stay as given.
ReportObject ReportObject::centred(ReportObject label)
{
    label.alignment = Qt::AlignHCenter;
    return label;
}

// The family stays the struct's default; each style flag sets one attribute, e.g. Bold | Underline
// gives bold and underline true and italic false.
ReportFont reportFont(double pointSize, const QColor& color, ReportFontStyles style)
{
    ReportFont f;
    f.pointSize = pointSize;
    f.color = color;
    f.bold = style.testFlag(ReportFontStyle::Bold);
    f.italic = style.testFlag(ReportFontStyle::Italic);
    f.underline = style.testFlag(ReportFontStyle::Underline);
    return f;
}
