#include "PictureKinds.h"

#include "PictureKindsMetafile.h"

#include <QBuffer>
#include <QImageReader>
#include <QList>
#include <QPair>

namespace {

QList<QPair<QString, PictureKinds::Decoder>>& registry()
{
    static QList<QPair<QString, PictureKinds::Decoder>> kinds;
    return kinds;
}

QChar asciiLower(QChar c)
{
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

// Only A to Z fold: a name that differs in any other character, or in length, is another name.
bool sameKindName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiLower(a.at(i)) != asciiLower(b.at(i)))
            return false;
    return true;
}

// Reads with Qt's reader for exactly `format`, refusing pictures whose header announces more
// pixels than a stored picture can sensibly have before any pixel memory is allocated. Of several
// images (an icon's sizes) the largest is taken.
QImage readWithQt(const QByteArray& data, const char* format)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const int count = std::max(1, reader.imageCount());
    int best = -1;
    qint64 bestArea = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QSize size = reader.size();
        if (!size.isValid() || size.width() > PictureKinds::MaxSide || size.height() > PictureKinds::MaxSide)
            return {};
        if (qint64(size.width()) * size.height() > bestArea) {
            bestArea = qint64(size.width()) * size.height();
            best = i;
        }
    }
    if (best < 0)
        return {};
    if (count > 1 && !reader.jumpToImage(best))
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

QImage decodeBitmap(const QByteArray& data)
{
    return readWithQt(data, "bmp");
}

QImage decodeJpeg(const QByteArray& data)
{
    return readWithQt(data, "jpeg");
}

QImage decodeIcon(const QByteArray& data)
{
    return readWithQt(data, "ico");
}

} // namespace

void PictureKinds::registerKind(const QString& name, Decoder decoder)
{
    if (find(name))
        return;
    registry().append({name, decoder});
}

void PictureKinds::registerStandardKinds()
{
    registerKind(QStringLiteral("TIcon"), decodeIcon);
    registerKind(QStringLiteral("TMetafile"), PictureKindsMetafile::decode);
    registerKind(QStringLiteral("TBitmap"), decodeBitmap);
    registerKind(QStringLiteral("TJPEGImage"), decodeJpeg);
}

PictureKinds::Decoder PictureKinds::find(const QString& name)
{
    for (const auto& [kind, decoder] : std::as_const(registry()))
        if (sameKindName(kind, name))
            return decoder;
    return nullptr;
}

QStringList PictureKinds::names()
{
    QStringList result;
    for (const auto& entry : std::as_const(registry()))
        result.append(entry.first);
    return result;
}

QImage PictureKinds::decode(const QString& name, const QByteArray& data)
{
    const Decoder decoder = find(name);
    return decoder ? decoder(data) : QImage();
}
