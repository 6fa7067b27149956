/*
 * Turns a placeable metafile into a QImage. decode checks the placeable header and its checksum,
 * sizes the canvas at 96 pixels per inch and checks the standard header. It then walks the
 * records, passing each record's parameter bytes to a Player as a Cursor bounded to that record.
 * Player keeps the drawing state: the window origin and extent (as the painter's transform), the
 * object table of pens and brushes, the fill rule and the current position. Before each shape it
 * estimates and charges the cost to the Work shared with decode. Malformed and Refused both unwind
 * to decode, which returns a null image; Refused also sets Work::refused.
 */
#include "PictureKindsMetafile.h"

#include "PictureKinds.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <optional>
#include <variant>
#include <vector>

namespace {

// The first 32-bit value of the data must equal this key, or decode returns a null image.
constexpr quint32 PlaceableKey = 0x9AC6CDD7u;
// Byte lengths of the placeable header and the standard header after it; records start at byte 40,
// and shorter data is rejected before any read.
constexpr int PlaceableSize = 22;
constexpr int HeaderSize = 18;
// Upper bound on the object-table size the header may announce, which also bounds the vector
// Player allocates for it.
constexpr int MaxObjects = 1024;
// readPoints adds every count to a running total in Player and throws Malformed once it passes
// this.
constexpr qint64 MaxPoints = 1'000'000; // over the whole picture, so hostile data cannot stall

// Record function values, read from the two bytes after each record's size; any value not listed
// reaches the default branch of Player::play and draws nothing.
enum Function : quint16 {
    EndOfFile = 0x0000,
    SetPolyFillMode = 0x0106,
    SelectObject = 0x012D,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePalette = 0x00F7,
    CreatePatternBrush = 0x01F9,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    PolyPolygon = 0x0538,
    CreateRegion = 0x06FF,
};

// Thrown by any read past a bound or any bad object index; decode catches it and returns a null
// image without setting refused.
struct Malformed
{
};

// The picture would cost more than the budget.
struct Refused
{
};

using Work = PictureKindsMetafile::Work;

// Units charged for each record, drawn or not.
constexpr qint64 RecordCost = 32;
// Units per pixel of outline that is smoothed; smoothing long crossing outlines is what is slow.
constexpr qint64 SmoothCellCost = 100;
// Units per dash cut from a dashed line, and the most dashes a smoothed line may have.
constexpr qint64 DashCost = 50;
constexpr qreal SmoothDashLimit = 1000;

// Length of the part of segment a-b inside `box` (Liang-Barsky clipping).
qreal clippedLength(QPointF a, QPointF b, const QRectF& box)
{
    // Each box edge limits the segment's parameter t; p is the direction along that edge's outward
    // normal and q the distance from a to it. For a=(-10,2), b=(10,2) and box (0,0,5,5), t0
    // becomes 0.5 and t1 0.75, so 0.25 × 20 = 5 is returned.
    const qreal dx = b.x() - a.x();
    const qreal dy = b.y() - a.y();
    qreal t0 = 0, t1 = 1;
    const qreal p[4] = {-dx, dx, -dy, dy};
    const qreal q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge lies wholly outside it when q is negative.
        if (p[i] == 0) {
            if (q[i] < 0)
                return 0;
            continue;
        }
        const qreal t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Entry after exit means the segment misses the box.
        if (t0 > t1)
            return 0;
    }
    return (t1 - t0) * std::hypot(dx, dy);
}

// A shape as the cost estimate sees it, in canvas pixels.
struct Geometry
{
    QList<QPolygonF> parts; // straight outlines; an ellipse comes as its bounding box's corners
    bool closed = true;
    qint64 curveEdges = 0; // edges the flattening of curves adds
};

// Little-endian reads within [begin, end) of the data; any read past the end is Malformed.
class Cursor
{
public:
    // Keeps a reference to the data, so the QByteArray must outlive the cursor; begin and end are
    // absolute byte offsets.
    Cursor(const QByteArray& data, qint64 begin, qint64 end) : m_data(data), m_pos(begin), m_end(end) {}

    quint16 u16()
    {
        need(2);
        const auto* p = reinterpret_cast<const uchar*>(m_data.constData()) + m_pos;
        m_pos += 2;
        // Low byte first: bytes 0x34 0x12 read as 0x1234.
        return quint16(p[0] | (p[1] << 8));
    }
    qint16 i16() { return qint16(u16()); }
    quint32 u32()
    {
        const quint32 low = u16();
        return low | (quint32(u16()) << 16);
    }
    QColor color()
    {
        const quint32 ref = u32();
        // Red is the low byte, then green, then blue; the top byte is ignored and the colour is
        // opaque.
        return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
    }
    QPointF point()
    {
        // x comes before y here, whereas the window origin, window extent, MoveTo and LineTo
        // records store y first.
        const qint16 x = i16();
        return QPointF(x, i16());
    }
    qint64 remaining() const { return m_end - m_pos; }

private:
    void need(qint64 bytes) const
    {
        // Throws before anything is read, so a value is never assembled from partial bytes.
        if (bytes > m_end - m_pos)
            throw Malformed{};
    }
    const QByteArray& m_data;
    qint64 m_pos;
    qint64 m_end;
};

// Stands in for fonts, palettes, pattern brushes and regions: it holds its table index so later
// indices match, and selecting it changes nothing.
struct OtherObject
{
};
using GdiObject = std::variant<QPen, QBrush, OtherObject>;

class Player
{
public:
    // The table starts with objectCount empty slots. The defaults are a one-pixel black cosmetic
    // pen and a white brush, used until a record selects others.
    Player(QImage& image, const QRect& bounds, int objectCount, Work& work)
        : m_painter(&image), m_image(image), m_objects(std::size_t(objectCount)), m_work(work)
    {
        m_windowOrigin = bounds.topLeft();
        m_windowExtent = bounds.size();
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(QPen(Qt::black, 0));
        m_painter.setBrush(Qt::white);
        updateTransform();
    }

    void play(quint16 function, Cursor params)
    {
        // Every record is charged, even one that draws nothing, so a long run of cheap records
        // still reaches the budget.
        charge(RecordCost);
        switch (function) {
        case SetWindowOrg: {
            const qint16 y = params.i16();
            m_windowOrigin = QPoint(params.i16(), y);
            updateTransform();
            break;
        }
        case SetWindowExt: {
            const qint16 y = params.i16();
            const qint16 x = params.i16();
            // A zero extent is ignored so updateTransform never divides by zero; negative extents
            // are kept and flip the picture.
            if (x != 0 && y != 0) {
                m_windowExtent = QSize(x, y);
                updateTransform();
            }
            break;
        }
        case SetPolyFillMode:
            // Only 2 gives winding; every other value gives odd-even.
            m_fillRule = params.u16() == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case CreatePenIndirect: {
            const quint16 style = params.u16();
            const qint16 width = params.i16();
            // The pen width's second component is read and discarded.
            params.i16();
            const QColor color = params.color();
            // A negative width becomes 0, which QPainter draws as a one-pixel cosmetic pen.
            QPen pen(color, std::max<qint16>(width, 0));
            pen.setStyle(penStyle(style & 0x0F));
            create(pen);
            break;
        }
        case CreateBrushIndirect: {
            const quint16 style = params.u16();
            const QColor color = params.color();
            const quint16 hatch = params.u16();
            create(QBrush(color, brushStyle(style, hatch)));
            break;
        }
        case CreateFontIndirect:
        case CreatePalette:
        case CreatePatternBrush:
        case DibCreatePatternBrush:
        case CreateRegion:
            create(OtherObject{}); // not drawn with, but it takes its slot in the table
            break;
        case SelectObject:
            select(params.u16());
            break;
        case DeleteObject: {
            const quint16 index = params.u16();
            // Deleting an already empty slot is allowed; a freed slot is reused by the next
            // create.
            if (index >= m_objects.size())
                throw Malformed{};
            m_objects[index].reset();
            break;
        }
        case Rectangle:
        case Ellipse: {
            // Coordinates come bottom, right, top, left; normalized() makes swapped corners give
            // the same rectangle.
            const qint16 bottom = params.i16();
            const qint16 right = params.i16();
            const qint16 top = params.i16();
            const qint16 left = params.i16();
            const QRectF rect = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
            Geometry shape;
            // QPolygonF(QRectF) holds the four corners closed back to the first, so prepare counts
            // five vertices.
            shape.parts.append(QPolygonF(rect));
            if (function == Ellipse)
                shape.curveEdges = 64;
            if (!prepare(shape))
                break;
            if (function == Rectangle)
                m_painter.drawRect(rect);
            else
                m_painter.drawEllipse(rect);
            break;
        }
        case Polygon:
        case Polyline: {
            const QPolygonF points = readPoints(params, params.u16());
            Geometry shape;
            shape.parts.append(points);
            shape.closed = function == Polygon;
            if (!prepare(shape))
                break;
            if (function == Polygon)
                m_painter.drawPolygon(points, m_fillRule);
            else
                m_painter.drawPolyline(points);
            break;
        }
        case PolyPolygon: {
            const quint16 polygons = params.u16();
            // At most 65535 counts, each read with a bounds check, so a short record fails before
            // any point is read.
            std::vector<quint16> counts(polygons);
            for (quint16& count : counts)
                count = params.u16();
            QPainterPath path;
            path.setFillRule(m_fillRule);
            Geometry shape;
            for (const quint16 count : counts) {
                shape.parts.append(readPoints(params, count));
                path.addPolygon(shape.parts.last());
            }
            if (!prepare(shape))
                break;
            // One path, so the fill rule applies across all the polygons together.
            m_painter.drawPath(path);
            break;
        }
        case MoveTo: {
            const qint16 y = params.i16();
            m_position = QPointF(params.i16(), y);
            break;
        }
        case LineTo: {
            const qint16 y = params.i16();
            const QPointF to(params.i16(), y);
            Geometry shape;
            shape.parts.append(QPolygonF{m_position, to});
            shape.closed = false;
            // The position moves to the end point even when nothing is drawn.
            if (prepare(shape))
                m_painter.drawLine(m_position, to);
            m_position = to;
            break;
        }
        default:
            break; // records that change nothing this reader draws
        }
    }

private:
    // Adds to the total shared with decode and throws Refused as soon as it passes WorkBudget.
    void charge(qint64 units)
    {
        m_work.spent += units;
        if (m_work.spent > PictureKindsMetafile::WorkBudget)
            throw Refused{};
    }

    // Charges what drawing `shape` with the current pen and brush will cost and chooses smooth or
    // hard edges for it. False when nothing of it would show.
    bool prepare(const Geometry& shape)
    {
        // Everything below is in canvas pixels; scale converts a logical pen width, taking the
        // larger axis factor when they differ.
        const QTransform toCanvas = m_painter.transform();
        const QRectF canvas(0, 0, m_image.width(), m_image.height());
        const qreal scale = std::max(std::abs(toCanvas.m11()), std::abs(toCanvas.m22()));
        const QPen pen = m_painter.pen();
        const bool stroked = pen.style() != Qt::NoPen;
        // Open shapes such as polylines and lines are never filled, so only their pen counts.
        const bool filled = shape.closed && m_painter.brush().style() != Qt::NoBrush;
        if (!stroked && !filled)
            return false;

        qint64 edges = shape.curveEdges;
        qint64 vertices = 0;
        QRectF bounds;
        QList<QPolygonF> mapped;
        for (const QPolygonF& part : shape.parts) {
            mapped.append(toCanvas.map(part));
            bounds = bounds.isNull() ? mapped.last().boundingRect() : bounds.united(mapped.last().boundingRect());
            vertices += part.size();
            // Each vertex counts as one edge, added to the curve edges.
            edges += part.size();
        }
        // Joins and caps reach beyond the outline by up to the pen's width (miters stop at twice
        // the half width); a pen of width 0 is one pixel wide.
        const qreal penWidth = !stroked ? 0 : pen.widthF() == 0 ? 1 : pen.widthF() * scale;
        const qreal diagonal = std::hypot(canvas.width(), canvas.height());
        // The pen's spill beyond the outline, capped at twice the canvas diagonal so a huge width
        // cannot swell the rectangles, plus one pixel.
        const qreal reach = std::min(penWidth, 2 * diagonal) + 1;
        const QRectF touched = bounds.adjusted(-reach, -reach, reach, reach) & canvas;
        // A shape whose spill misses the canvas is not drawn and costs only its record.
        if (touched.isEmpty())
            return false;

        qreal visible = 0; // outline length on and near the canvas
        // Length is measured within the canvas widened by reach, since a wide pen just off the
        // canvas still paints onto it.
        const QRectF near = canvas.adjusted(-reach, -reach, reach, reach);
        for (const QPolygonF& part : mapped) {
            for (qsizetype i = 1; i < part.size(); ++i)
                visible += clippedLength(part[i - 1], part[i], near);
            // The closing edge counts only for closed shapes of three or more points; for a
            // rectangle it is zero because the last point equals the first.
            if (shape.closed && part.size() > 2)
                visible += clippedLength(part.last(), part.first(), near);
        }
        if (shape.curveEdges)
            visible += 2 * (bounds & near).width() + 2 * (bounds & near).height();

        // Dashes are cut along the whole outline, also where it runs off the canvas.
        qreal dashes = 0;
        qreal dashesCut = 0;
        if (stroked && pen.style() != Qt::SolidLine) {
            qreal period = 0;
            for (const qreal length : pen.dashPattern())
                period += length;
            // The dash pattern is scaled by the pen width (at least one pixel) and the period kept
            // at least one pixel: a pattern summing to 6 with a 3-pixel pen gives an 18-pixel
            // period.
            period = std::max<qreal>(period * std::max<qreal>(penWidth, 1), 1);
            dashes = visible / period;
            qreal whole = 0;
            for (const QPolygonF& part : mapped)
                for (qsizetype i = 1; i < part.size(); ++i)
                    whole += QLineF(part[i - 1], part[i]).length();
            // Unlike dashes, this counts every segment in full, off the canvas too, without the
            // closing edge.
            dashesCut = whole / period;
        }
        const qreal rows = std::max<qreal>(touched.height(), 1);
        const qreal area = touched.width() * touched.height();
        const qreal strokeEdges = stroked ? 2.0 * edges + 4.0 * vertices + 4 * dashes : 0;
        // Hard-edged cost: the touched area, plus every edge charged once per touched row,
        // stroking adding 2 per edge, 4 per vertex and 4 per visible dash, plus DashCost per dash
        // cut.
        const qreal hardCost = area + (edges + strokeEdges) * rows + dashesCut * DashCost;
        const qreal wide = std::min(penWidth, diagonal);
        // Smoothing cost follows the outline: the visible length once for a fill, twice for a
        // stroke, plus twice the pen width (capped at the diagonal) at each vertex and dash.
        const qreal outline = (filled ? visible : 0) + (stroked ? 2 * visible + (vertices + dashes) * 2 * wide : 0);

        // Example: a filled, unstroked 100×50 rectangle well inside the canvas touches 102×52, so
        // hardCost is 5304 + 5×52 = 5564; its outline of 300 is under the limit, so it is smoothed
        // and 5564 + 300×100 = 35564 units are charged.
        const bool smooth = outline <= PictureKindsMetafile::SmoothOutlineLimit && dashesCut <= SmoothDashLimit;
        // hardCost is capped before conversion so a huge estimate still fits qint64, and charge
        // then throws Refused.
        charge(qint64(std::min<qreal>(hardCost, 1e15)) + (smooth ? qint64(outline) * SmoothCellCost : 0));
        if (!smooth)
            ++m_work.hardEdgedShapes;
        // Set for every shape so one shape's choice does not carry to the next.
        m_painter.setRenderHint(QPainter::Antialiasing, smooth);
        return true;
    }

    static Qt::PenStyle penStyle(quint16 style)
    {
        switch (style) {
        case 1: return Qt::DashLine;
        case 2: return Qt::DotLine;
        case 3: return Qt::DashDotLine;
        case 4: return Qt::DashDotDotLine;
        case 5: return Qt::NoPen;
        default: return Qt::SolidLine;
        }
    }

    static Qt::BrushStyle brushStyle(quint16 style, quint16 hatch)
    {
        if (style == 1)
            return Qt::NoBrush;
        if (style != 2)
            return Qt::SolidPattern;
        switch (hatch) {
        case 0: return Qt::HorPattern;
        case 1: return Qt::VerPattern;
        case 2: return Qt::FDiagPattern;
        case 3: return Qt::BDiagPattern;
        case 4: return Qt::CrossPattern;
        default: return Qt::DiagCrossPattern;
        }
    }

    // Fills the lowest empty slot, which is the index later SelectObject and DeleteObject records
    // use.
    void create(const GdiObject& object)
    {
        for (auto& slot : m_objects) {
            if (!slot) {
                slot = object;
                return;
            }
        }
        throw Malformed{}; // more objects alive than the header announced
    }

    void select(quint16 index)
    {
        // An empty or out-of-range slot is Malformed; an OtherObject is accepted and changes
        // nothing.
        if (index >= m_objects.size() || !m_objects[index])
            throw Malformed{};
        if (const auto* pen = std::get_if<QPen>(&*m_objects[index]))
            m_painter.setPen(*pen);
        else if (const auto* brush = std::get_if<QBrush>(&*m_objects[index]))
            m_painter.setBrush(*brush);
    }

    QPolygonF readPoints(Cursor& params, quint16 count)
    {
        // Each point takes 4 bytes; checking count × 4 against the record's remaining bytes keeps
        // reserve from allocating for points the data does not hold.
        m_points += count;
        if (m_points > MaxPoints || qint64(count) * 4 > params.remaining())
            throw Malformed{};
        QPolygonF points;
        points.reserve(count);
        for (quint16 i = 0; i < count; ++i)
            points.append(params.point());
        return points;
    }

    void updateTransform()
    {
        QTransform transform;
        // Maps the window extent onto the whole image; translate is applied to points before
        // scale, so the origin lands on pixel 0.
        transform.scale(qreal(m_image.width()) / m_windowExtent.width(),
                        qreal(m_image.height()) / m_windowExtent.height());
        transform.translate(-m_windowOrigin.x(), -m_windowOrigin.y());
        m_painter.setTransform(transform);
    }

    QPainter m_painter;
    QImage& m_image;
    // Index is the record's object index; nullopt marks a free slot.
    std::vector<std::optional<GdiObject>> m_objects;
    QPoint m_windowOrigin;
    QSize m_windowExtent;
    Qt::FillRule m_fillRule = Qt::OddEvenFill;
    QPointF m_position;
    qint64 m_points = 0;
    Work& m_work;
};

} // namespace

QImage PictureKindsMetafile::decode(const QByteArray& data)
{
    // The spending is kept in a local Work.
    return decode(data, nullptr);
}

QImage PictureKindsMetafile::decode(const QByteArray& data, Work* work)
{
    Work local;
    Work& spent = work ? *work : local;
    // Reset so a reused Work reports only this decode.
    spent = Work{};
    try {
        if (data.size() < PlaceableSize + HeaderSize)
            return {};
        Cursor placeable(data, 0, PlaceableSize);
        if (placeable.u32() != PlaceableKey)
            return {};
        placeable.u16(); // handle, always 0
        const qint16 left = placeable.i16();
        const qint16 top = placeable.i16();
        const qint16 right = placeable.i16();
        const qint16 bottom = placeable.i16();
        const quint16 inch = placeable.u16();
        placeable.u32();
        const quint16 checksum = placeable.u16();
        // The checksum is the XOR of the ten 16-bit words in bytes 0 to 19, just before the
        // checksum itself.
        Cursor words(data, 0, 20);
        quint16 expected = 0;
        for (int i = 0; i < 10; ++i)
            expected ^= words.u16();
        // A zero inch would divide by zero below; empty or inverted bounds give no canvas.
        if (checksum != expected || inch == 0 || right <= left || bottom <= top)
            return {};
        // Logical units at inch per inch become pixels at 96 per inch: 720 units at 1440 per inch
        // give 48 pixels.
        const qint64 width = qint64(right - left) * 96 / inch;
        const qint64 height = qint64(bottom - top) * 96 / inch;
        if (width < 1 || height < 1 || width > PictureKinds::MaxSide || height > PictureKinds::MaxSide)
            return {};

        Cursor header(data, PlaceableSize, PlaceableSize + HeaderSize);
        const quint16 type = header.u16();
        const quint16 headerWords = header.u16();
        header.u16(); // version
        header.u32(); // size in words
        const quint16 objects = header.u16();
        if ((type != 1 && type != 2) || headerWords != 9 || objects > MaxObjects)
            return {};

        // The canvas is paid for before it is made: a large one costs more than its drawing.
        spent.spent = width * height * CanvasPixelCost;
        // At 12 units a pixel, 5,000,000 pixels spend the whole budget: 2000×2000 costs 48,000,000
        // and is made, while 4096×4096 is refused before any allocation.
        if (spent.spent > WorkBudget)
            throw Refused{};
        QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // right - 1 and bottom - 1 give a QRect whose size is right - left by bottom - top,
            // the window extent.
            Player player(image, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), objects, spent);
            qint64 pos = PlaceableSize + HeaderSize;
            // A picture is only returned after an end record; data that runs out first throws
            // Malformed.
            while (true) {
                Cursor record(data, pos, data.size());
                // The size counts 16-bit words including the 6 bytes of size and function; this
                // cursor ends at the data's end so a size cut short throws Malformed.
                const qint64 bytes = qint64(record.u32()) * 2;
                const quint16 function = record.u16();
                // Requiring at least 6 bytes also makes pos advance on every pass.
                if (bytes < 6 || bytes > data.size() - pos)
                    return {};
                if (function == EndOfFile)
                    break;
                // Parameters are bounded to the record's own bytes, so a read past them is
                // Malformed even when more data follows.
                player.play(function, Cursor(data, pos + 6, pos + bytes));
                pos += bytes;
            }
        }
        return image;
    } catch (const Malformed&) {
        return {};
    } catch (const Refused&) {
        // Only Refused sets this; spent keeps what was charged before the throw.
        spent.refused = true;
        return {};
    }
}
