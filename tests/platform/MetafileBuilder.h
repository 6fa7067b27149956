#pragma once
// Builds placeable metafiles record by record, for pictures no drawing program would make: pens
// thousands of pixels wide, dashed lines across a large canvas, self-crossing polygons.
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QtEndian>

#include <cmath>

class MetafileBuilder
{
public:
    // A canvas of `width` x `height` logical units at 96 per inch, so one unit is one pixel.
    MetafileBuilder(int width, int height) : m_width(width), m_height(height) {}

    void pen(int style, int width, quint32 colour = 0) { record(0x02FA, {style, width, 0, int(colour & 0xFFFF), int(colour >> 16)}); }
    void brush(int style, quint32 colour) { record(0x02FC, {style, int(colour & 0xFFFF), int(colour >> 16), 0}); }
    void select(int slot) { record(0x012D, {slot}); }
    void windingFill() { record(0x0106, {2}); }
    void polyline(const QList<QPoint>& points) { poly(0x0325, points); }
    void polygon(const QList<QPoint>& points) { poly(0x0324, points); }
    void rectangle(int left, int top, int right, int bottom) { record(0x041B, {bottom, right, top, left}); }

    QByteArray data() const
    {
        QByteArray out;
        put32(out, 0x9AC6CDD7u);
        put16(out, 0);
        put16(out, 0);
        put16(out, 0);
        put16(out, m_width);
        put16(out, m_height);
        put16(out, 96);
        put32(out, 0);
        quint16 checksum = 0;
        for (int i = 0; i < 20; i += 2)
            checksum ^= qFromLittleEndian<quint16>(out.constData() + i);
        put16(out, checksum);
        QByteArray records = m_records;
        put32(records, 3); // end of file
        put16(records, 0);
        put16(out, 1);
        put16(out, 9);
        put16(out, 0x0300);
        put32(out, quint32((18 + records.size()) / 2));
        put16(out, 8); // object slots
        put32(out, 0);
        put16(out, 0);
        return out + records;
    }

    // `count` points on a circle, each `step` places on from the last: a star that crosses itself.
    static QList<QPoint> star(int count, int step, QPoint centre, int radius)
    {
        QList<QPoint> points;
        for (int i = 0; i < count; ++i) {
            const double angle = 2 * M_PI * double(i) * step / count;
            points << QPoint(centre.x() + int(radius * std::cos(angle)), centre.y() + int(radius * std::sin(angle)));
        }
        return points;
    }

    // `count` points zigzagging between the left and right edges of a `width` wide canvas.
    static QList<QPoint> zigzag(int count, int width, int rise)
    {
        QList<QPoint> points;
        for (int i = 0; i < count; ++i)
            points << QPoint(i % 2 ? width : 0, i * rise);
        return points;
    }

private:
    static void put16(QByteArray& out, int value)
    {
        char bytes[2];
        qToLittleEndian<quint16>(quint16(value), bytes);
        out.append(bytes, 2);
    }
    static void put32(QByteArray& out, quint32 value)
    {
        char bytes[4];
        qToLittleEndian<quint32>(value, bytes);
        out.append(bytes, 4);
    }
    void record(int function, const QList<int>& words)
    {
        put32(m_records, quint32(3 + words.size()));
        put16(m_records, function);
        for (const int word : words)
            put16(m_records, word);
    }
    void poly(int function, const QList<QPoint>& points)
    {
        QList<int> words{int(points.size())};
        for (const QPoint& p : points)
            words << p.x() << p.y();
        record(function, words);
    }

    int m_width;
    int m_height;
    QByteArray m_records;
};
