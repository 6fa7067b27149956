#pragma once
// Reader of placeable Windows metafiles (WMF with the 22-byte placeable header), for the subset
// that pictures are drawn with: window origin and extent, solid pens and brushes, rectangles,
// ellipses, polygons, poly-polygons, polylines and lines, and the polygon fill mode. Other records
// are passed over. Every read is checked against the data's bounds; data that breaks the format
// gives a null image rather than a partial one.
#include <QByteArray>
#include <QImage>

class PictureKindsMetafile
{
public:
    // The picture at 96 pixels per inch of its placeable header, on a transparent background.
    static QImage decode(const QByteArray& data);
};
