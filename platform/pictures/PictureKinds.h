#pragma once
// The picture kinds a stored picture may be tagged with, each with the decoder of its format:
// "TBitmap" (Windows bitmap), "TJPEGImage" (JPEG), "TIcon" (Windows icon) and "TMetafile"
// (placeable Windows metafile). A kind is found by its name with the letters A to Z compared
// without regard to case and nothing else forgiven: no blanks are trimmed.
//
// Decoding never trusts the data: a picture larger than the decoders accept, or data that is not a
// valid picture of the kind, gives a null image.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

class PictureKinds
{
public:
    using Decoder = QImage (*)(const QByteArray& data);

    // Registers `name`; a name that is already present keeps its decoder.
    static void registerKind(const QString& name, Decoder decoder);
    // Registers the four kinds, in the order "TIcon", "TMetafile", "TBitmap", "TJPEGImage".
    static void registerStandardKinds();
    // The decoder of `name`, or nullptr when no kind of that name is registered.
    static Decoder find(const QString& name);
    static QStringList names();
    // The picture in `data` read as kind `name`; a null image when the kind is unknown or the data
    // does not hold a picture of that kind.
    static QImage decode(const QString& name, const QByteArray& data);

    // Largest width or height, in pixels, that a decoder accepts.
    static constexpr int MaxSide = 4096;
};
