#pragma once
// Reader of placeable Windows metafiles (WMF with the 22-byte placeable header), for the subset
// that pictures are drawn with: window origin and extent, solid pens and brushes, rectangles,
// ellipses, polygons, poly-polygons, polylines and lines, and the polygon fill mode. Other records
// are passed over. Every read is checked against the data's bounds; data that breaks the format
// gives a null image rather than a partial one.
//
// A tiny file can ask for a great deal of drawing: a pen thousands of pixels wide, a dashed line
// across a large canvas, a self-crossing polygon filled by winding. Before each shape is drawn its
// cost is estimated from what it covers on the canvas (edges times rows, area, dashes); the costs
// of the canvas and all shapes share one budget, and a picture that would spend more is refused.
// Smoothing the edges of a shape costs most with long crossing outlines: a shape whose outline is
// too long for that is drawn with hard edges instead.
#include <QByteArray>
#include <QImage>

class PictureKindsMetafile
{
public:
    // What one decode spent, in budget units: a pixel covered by a shape is one unit, a pixel of
    // the canvas (made and cleared before anything is drawn) CanvasPixelCost units.
    struct Work
    {
        qint64 spent = 0;
        int hardEdgedShapes = 0; // shapes drawn without smoothing because of their outline
        bool refused = false;    // the picture would have spent more than the budget
    };
    static constexpr qint64 WorkBudget = 60'000'000;
    static constexpr qint64 CanvasPixelCost = 12;
    // Longest outline, in pixels crossed, that a shape may have and still be smoothed.
    static constexpr qint64 SmoothOutlineLimit = 20'000;

    // The picture at 96 pixels per inch of its placeable header, on a transparent background.
    static QImage decode(const QByteArray& data);
    // The same, telling what it spent.
    static QImage decode(const QByteArray& data, Work* work);
};
