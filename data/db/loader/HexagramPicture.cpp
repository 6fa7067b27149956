/*
 * Draws a hexagram's picture from its row and encodes it as one of four picture kinds. lineBars
 * and namePath compute the shapes once. raster paints them onto a white image for the bitmap, JPEG
 * and icon kinds, while metafile sends the same shapes through the metafile writer. kindFor picks
 * a kind from the hexagram number, and encode dispatches on that kind.
 */
#include "HexagramPicture.h"

#include "PictureKindsMetafileWriter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace {

const QColor Ink(0x20, 0x20, 0x20);
const QColor NameInk(0x8B, 0x10, 0x10);

// Bars of the six lines: line 1 lowest, a yin line as two halves with a gap.
std::vector<QRect> lineBars(const HexagramRow& row)
{
    constexpr int left = 18, width = 64, barHeight = 8, step = 14, top = 14, gap = 12;
    std::vector<QRect> bars;
    // Counting down from 6 emits the bars top first, while lines[] stays indexed bottom first.
    for (int line = 6; line >= 1; --line) {
        const int y = top + (6 - line) * step;
        if (row.lines[std::size_t(line - 1)].yang) {
            bars.emplace_back(left, y, width, barHeight);
        } else {
            const int half = (width - gap) / 2;
            bars.emplace_back(left, y, half, barHeight);
            bars.emplace_back(left + width - half, y, half, barHeight);
        }
    }
    return bars;
}

// The name in at most two centred lines under the figure, as glyph outlines.
QPainterPath namePath(const QString& name)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    QStringList lines{name};
    // Names wider than 94 px are split by words, with the first line taking half rounded up. For
    // example, three words give two on the first line and one on the second. A one-word name gets
    // an empty second line.
    if (metrics.horizontalAdvance(name) > HexagramPicture::Width - 6) {
        const QStringList words = name.split(u' ');
        const qsizetype half = (words.size() + 1) / 2;
        lines = {words.mid(0, half).join(u' '), words.mid(half).join(u' ')};
    }
    QPainterPath path;
    // Baseline 104 leaves room below the last bar at 92; each further line drops by one font
    // height.
    qreal baseline = 104;
    for (const QString& line : lines) {
        const qreal x = (HexagramPicture::Width - metrics.horizontalAdvance(line)) / 2;
        path.addText(QPointF(x, baseline), font, line);
        baseline += metrics.height();
    }
    return path;
}

QImage raster(const HexagramRow& row)
{
    // RGB32 has no alpha channel, so the icon kind converts the image to ARGB32 before encoding.
    QImage image(HexagramPicture::Width, HexagramPicture::Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QRect& bar : lineBars(row))
        painter.fillRect(bar, Ink);
    painter.fillPath(namePath(row.name), NameInk);
    return image;
}

QByteArray metafile(const HexagramRow& row)
{
    PictureKindsMetafileWriter writer(QSize(HexagramPicture::Width, HexagramPicture::Height));
    writer.fillRect(QRect(0, 0, HexagramPicture::Width, HexagramPicture::Height), Qt::white);
    for (const QRect& bar : lineBars(row))
        writer.fillRect(bar, Ink);
    writer.fillPath(namePath(row.name), NameInk);
    return writer.data();
}

QByteArray withQt(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Only JPEG is lossy, so quality 92 applies to that format alone.
    if (qstrcmp(format, "jpeg") == 0)
        writer.setQuality(92);
    if (!writer.write(image))
        throw BookContentError(QStringLiteral("cannot encode a %1 picture: %2").arg(QLatin1String(format), writer.errorString()));
    return bytes;
}

} // namespace

QString HexagramPicture::kindFor(int number)
{
    static const QString kinds[] = {QStringLiteral("TBitmap"), QStringLiteral("TJPEGImage"),
                                    QStringLiteral("TIcon"), QStringLiteral("TMetafile")};
    // For 1 to 64, (number − 1) % 4 cycles through the four kinds: 1 gives TBitmap, 4 gives
    // TMetafile and 5 gives TBitmap again, so each kind gets 16 hexagrams.
    return kinds[(number - 1) % 4];
}

QByteArray HexagramPicture::encode(const HexagramRow& row, const QString& kind)
{
    // The metafile kind is tested first, so no raster image is built for it.
    if (kind == QLatin1String("TMetafile"))
        return metafile(row);
    const QImage image = raster(row);
    if (kind == QLatin1String("TBitmap"))
        return withQt(image, "bmp");
    if (kind == QLatin1String("TJPEGImage"))
        return withQt(image, "jpeg");
    if (kind == QLatin1String("TIcon"))
        return withQt(image.convertToFormat(QImage::Format_ARGB32), "ico");
    throw BookContentError(QStringLiteral("unknown picture kind %1").arg(kind));
}
