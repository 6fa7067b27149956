/*
 * Builds a placeable metafile in memory. fillRect and fillPath append one shape's records to
 * m_records, between creating and selecting a solid brush and a null pen and deleting both
 * afterwards; data() prefixes both headers and appends the end record. Values are little-endian
 * and records padded to whole 16-bit words, as PictureKindsMetafile reads them. Since every shape
 * frees its two objects, the header announces two slots however many shapes are written.
 */
#include "PictureKindsMetafileWriter.h"

#include <QPolygonF>

namespace {

void put16(QByteArray& out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void put32(QByteArray& out, quint32 value)
{
    put16(out, quint16(value & 0xFFFF));
    put16(out, quint16(value >> 16));
}

// Red is the low byte; alpha is dropped, so translucent colours are written opaque.
quint32 colorRef(const QColor& color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

qint16 coordinate(qreal value)
{
    // Rounds, then clamps to the 16-bit range, so out-of-range coordinates are pinned rather than
    // wrapped.
    return qint16(std::clamp(qRound(value), -32768, 32767));
}

// Object slots: a brush in 0 and a null pen in 1, created before each shape and deleted after it.
constexpr quint16 BrushSlot = 0;
constexpr quint16 PenSlot = 1;

} // namespace

PictureKindsMetafileWriter::PictureKindsMetafileWriter(QSize size) : m_size(size) {}

void PictureKindsMetafileWriter::record(quint16 function, const QByteArray& params)
{
    // Counts the 3 words of size and function plus the parameters rounded up: 5 parameter bytes
    // give 6 words, the odd byte padded with zero below.
    const quint32 words = 3 + quint32(params.size() + 1) / 2;
    put32(m_records, words);
    put16(m_records, function);
    m_records.append(params);
    if (params.size() % 2)
        m_records.append('\0');
    m_largestRecord = std::max(m_largestRecord, words);
}

void PictureKindsMetafileWriter::selectSolid(const QColor& color)
{
    QByteArray brush;
    put16(brush, 0); // solid
    put32(brush, colorRef(color));
    put16(brush, 0);
    // 0x02FC is the reader's CreateBrushIndirect; with both slots free the brush lands in
    // BrushSlot and the pen created next in PenSlot.
    record(0x02FC, brush);
    QByteArray pen;
    put16(pen, 5); // null pen: shapes have no outline
    put16(pen, 0);
    put16(pen, 0);
    put32(pen, 0);
    record(0x02FA, pen);
    QByteArray select;
    put16(select, BrushSlot);
    record(0x012D, select);
    select.clear();
    put16(select, PenSlot);
    record(0x012D, select);
}

void PictureKindsMetafileWriter::releaseSolid()
{
    for (const quint16 slot : {BrushSlot, PenSlot}) {
        QByteArray params;
        put16(params, slot);
        // 0x01F0 is DeleteObject; freeing both slots lets the next shape's brush and pen land in 0
        // and 1 again.
        record(0x01F0, params);
    }
}

void PictureKindsMetafileWriter::fillRect(const QRect& rect, const QColor& color)
{
    selectSolid(color);
    QByteArray params;
    // Rectangle parameters go bottom, right, top, left; y + height and x + width are one past
    // QRect's bottom() and right().
    put16(params, quint16(coordinate(rect.y() + rect.height())));
    put16(params, quint16(coordinate(rect.x() + rect.width())));
    put16(params, quint16(coordinate(rect.y())));
    put16(params, quint16(coordinate(rect.x())));
    record(0x041B, params);
    releaseSolid();
}

void PictureKindsMetafileWriter::fillPath(const QPainterPath& path, const QColor& color)
{
    // Curves are flattened into polygons; an empty path writes nothing.
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    if (polygons.isEmpty())
        return;
    selectSolid(color);
    QByteArray mode;
    put16(mode, path.fillRule() == Qt::WindingFill ? 2 : 1);
    record(0x0106, mode);
    QByteArray params;
    // Layout: polygon count, each polygon's point count, then all points as x, y pairs.
    put16(params, quint16(polygons.size()));
    for (const QPolygonF& polygon : polygons)
        put16(params, quint16(polygon.size()));
    for (const QPolygonF& polygon : polygons) {
        for (const QPointF& point : polygon) {
            put16(params, quint16(coordinate(point.x())));
            put16(params, quint16(coordinate(point.y())));
        }
    }
    record(0x0538, params);
    releaseSolid();
}

QByteArray PictureKindsMetafileWriter::data() const
{
    QByteArray out;
    // Bounds run from 0,0 to width,height at 96 units per inch, so one unit is one pixel.
    put32(out, 0x9AC6CDD7u);
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(m_size.width()));
    put16(out, quint16(m_size.height()));
    put16(out, 96);
    put32(out, 0);
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= quint16(uchar(out.at(i)) | (uchar(out.at(i + 1)) << 8));
    put16(out, checksum);

    QByteArray body = m_records;
    put32(body, 3); // end of file
    put16(body, 0);
    put16(out, 1);     // in memory
    put16(out, 9);     // header words
    put16(out, 0x0300);
    // The 9 header words plus the body, which is whole words since every record is padded.
    put32(out, quint32(9 + body.size() / 2));
    put16(out, 2);     // object slots
    // Largest record in words, at least the end record's 3.
    put32(out, std::max<quint32>(m_largestRecord, 3));
    put16(out, 0);
    out.append(body);
    return out;
}
