#pragma once
// Writes placeable Windows metafiles of filled shapes, in the subset PictureKindsMetafile reads:
// the logical units are pixels at 96 per inch, and every shape is filled with one colour and no
// outline. Text goes in as the outlines of its glyphs (a QPainterPath), so the picture needs no
// font where it is shown.
#include <QByteArray>
#include <QColor>
#include <QPainterPath>
#include <QRect>
#include <QSize>

class PictureKindsMetafileWriter
{
public:
    explicit PictureKindsMetafileWriter(QSize size);

    void fillRect(const QRect& rect, const QColor& color);
    void fillPath(const QPainterPath& path, const QColor& color);
    // The whole file.
    QByteArray data() const;

private:
    void record(quint16 function, const QByteArray& params);
    void selectSolid(const QColor& color);
    void releaseSolid();

    QSize m_size;
    QByteArray m_records;
    quint32 m_largestRecord = 0;
};
