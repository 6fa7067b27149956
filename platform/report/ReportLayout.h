#pragma once
// The design of a banded report, all in millimetres: a page set-up, a master band printed once for
// every row of the master data set, a detail band printed for every row of the detail data set
// after each master band, and a page footer on every page.
//
// A text names fields of its band's data set in square brackets ("Từ [DAI_VAN_HAO] Tuổi"); the
// footer's "[PAGE#]" is the page number. A text of height 0 is one line of its font high.
#include <QColor>
#include <QFlags>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

struct ReportFont
{
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
};

struct ReportObject
{
    enum class Kind { Text, Rectangle, Picture };
    // Fixed keeps the designed box; Grow wraps the text at the box's width and makes the box as
    // tall as the text (objects below it move down); Widen keeps one line and makes the box as
    // wide as the text.
    enum class Sizing { Fixed, Grow, Widen };

    Kind kind = Kind::Text;
    QRectF rect; // from the band's top left
    QString text;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    Sizing sizing = Sizing::Fixed;
    QColor fill;   // invalid: not filled
    QColor border; // invalid: no border
    // A heading: never the last thing on a page, always printed with what follows it (the rest
    // of its band, or the next band when it ends its band).
    bool keepWithNext = false;

    // A picture is `image`, or the data of `pictureField` decoded by the picture kind named in
    // `pictureKindField`. Unstretched pictures keep their own size (never more than the box).
    QImage image;
    QString pictureField;
    QString pictureKindField;
    bool stretch = false;
    bool centre = false;

    static ReportObject label(double left, double top, double width, const QString& text, const ReportFont& font,
                              Sizing sizing = Sizing::Fixed);
    static ReportObject box(double left, double top, double width, double height, const QColor& fill,
                            const QColor& border);
    static ReportObject picture(double left, double top, double width, double height, const QImage& image,
                                bool centre = false);
    static ReportObject fieldPicture(double left, double top, double width, double height, const QString& field,
                                     const QString& kindField);
    // A label kept with what follows it.
    static ReportObject heading(double left, double top, double width, const QString& text, const ReportFont& font);
    // The label centred in its box.
    static ReportObject centred(ReportObject label);
};

struct ReportBand
{
    double height = 0;
    QList<ReportObject> objects;
    // Printed whole on one page: a band taller than a page is printed smaller rather than cut.
    bool keepTogether = false;
};

struct ReportPageSetup
{
    QSizeF paper{215.9, 279.4}; // Letter, portrait
    QMarginsF margins{10, 10, 10, 10};
    QColor frameColor; // invalid: no frame around the printable area
};

struct ReportLayout
{
    QString title;
    ReportPageSetup page;
    ReportBand master;
    ReportBand detail;
    ReportBand footer;
};

// Fonts and colours of the designs, by the names the designs use.
namespace ReportColors {
inline const QColor Black{0, 0, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor Blue{0, 0, 255};
inline const QColor Red{255, 0, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Grey{128, 128, 128};
inline const QColor Silver{192, 192, 192};
inline const QColor MediumGrey{160, 160, 164};
inline const QColor ButtonFace{240, 240, 240};
inline const QColor White{255, 255, 255};
} // namespace ReportColors

enum class ReportFontStyle { Regular = 0x0, Bold = 0x1, Italic = 0x2, Underline = 0x4 };
Q_DECLARE_FLAGS(ReportFontStyles, ReportFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(ReportFontStyles)

// Arial of `pointSize`, e.g. reportFont(10, Navy, Italic | Underline) for the headings.
ReportFont reportFont(double pointSize, const QColor& color = ReportColors::Black,
                      ReportFontStyles style = ReportFontStyle::Regular);
