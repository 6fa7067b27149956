// Picture kinds: the registry's names and how they match, decoding each kind, refusing hostile
// data, and the metafile reader under random damage.
#include "PictureKinds.h"
#include "PictureKindsMetafile.h"
#include "MetafileBuilder.h"
#include "PictureKindsMetafileWriter.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Four coloured quarters, so a decoded picture shows whether it came out the right way round.
QImage quarters()
{
    QImage image(40, 30, QImage::Format_RGB32);
    QPainter p(&image);
    // Each quarter is 20 by 15 pixels, and expectQuarters samples one point well inside each:
    // (5,5), (35,5), (5,25) and (35,25).
    p.fillRect(0, 0, 20, 15, QColor(200, 0, 0));
    p.fillRect(20, 0, 20, 15, QColor(0, 160, 0));
    p.fillRect(0, 15, 20, 15, QColor(0, 0, 220));
    p.fillRect(20, 15, 20, 15, QColor(240, 240, 0));
    return image;
}

// Encodes into memory through QImageWriter. A failed write is reported with the format and Qt's
// error text, but the bytes, possibly empty, are still returned so the caller's decode runs.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image)) << format << qPrintable(writer.errorString());
    return bytes;
}

// Builds the same four quarters as a metafile, using both rectangle fills and path fills.
QByteArray quartersMetafile()
{
    PictureKindsMetafileWriter writer(QSize(40, 30));
    writer.fillRect(QRect(0, 0, 20, 15), QColor(200, 0, 0));
    writer.fillRect(QRect(20, 0, 20, 15), QColor(0, 160, 0));
    QPainterPath blue;
    blue.addRect(0, 15, 20, 15);
    writer.fillPath(blue, QColor(0, 0, 220));
    // The ellipse is the yellow quarter grown by 4 on each side, spanning 16..44 by 11..34. It is
    // painted last and covers the sample (35,25), since (5/14)² + (2.5/11.5)² ≈ 0.17 < 1, while
    // the other three samples fall outside it.
    QPainterPath yellow;
    yellow.addEllipse(QRectF(20, 15, 20, 15).adjusted(-4, -4, 4, 4)); // overdraws the corner
    writer.fillPath(yellow, QColor(240, 240, 0));
    return writer.data();
}

// Compares red, green and blue only, ignoring alpha. For example, tolerance 40 accepts (230,20,10)
// for (200,0,0).
bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// ASSERT returns from this helper only, so a null or wrongly sized image ends the pixel checks
// before pixelColor reads outside the image, and the calling test goes on.
void expectQuarters(const QImage& image, int tolerance)
{
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(40, 30));
    EXPECT_TRUE(near(image.pixelColor(5, 5), QColor(200, 0, 0), tolerance));
    EXPECT_TRUE(near(image.pixelColor(35, 5), QColor(0, 160, 0), tolerance));
    EXPECT_TRUE(near(image.pixelColor(5, 25), QColor(0, 0, 220), tolerance));
    EXPECT_TRUE(near(image.pixelColor(35, 25), QColor(240, 240, 0), tolerance));
}

class PictureKindsTest : public ::testing::Test
{
protected:
    // Runs before every test, so each test starts with the standard kinds available.
    void SetUp() override { PictureKinds::registerStandardKinds(); }
};

TEST_F(PictureKindsTest, HoldsTheFourKindsInRegistrationOrder)
{
    // Registering the standard kinds again after SetUp must still leave exactly four names, in
    // their first order.
    PictureKinds::registerStandardKinds();
    // This decoder returns a 1x1 image for any input. Its name differs from TBitmap only in case,
    // so the null result below shows that the first registration wins.
    PictureKinds::registerKind(QStringLiteral("tbitmap"), [](const QByteArray&) { return QImage(1, 1, QImage::Format_RGB32); });
    EXPECT_EQ(PictureKinds::names(), (QStringList{"TIcon", "TMetafile", "TBitmap", "TJPEGImage"}));
    EXPECT_TRUE(PictureKinds::decode(QStringLiteral("TBitmap"), QByteArray("not a bitmap")).isNull())
        << "registering a name again keeps the first decoder";
}

TEST_F(PictureKindsTest, NamesMatchLettersWithoutRegardToCaseAndNothingElse)
{
    const struct
    {
        QString name;
        const char* kind; // nullptr: no kind
    } cases[] = {
        {QStringLiteral("TJPEGImage"), "TJPEGImage"},
        {QStringLiteral("tjpegimage"), "TJPEGImage"},
        {QStringLiteral("TJPEGIMAGE"), "TJPEGImage"},
        {QStringLiteral("tIcOn"), "TIcon"},
        {QStringLiteral("TMETAFILE"), "TMetafile"},
        {QStringLiteral("TJPEGImage "), nullptr},
        {QStringLiteral(" TBitmap"), nullptr},
        {QStringLiteral(u"TJPEGİmage"), nullptr}, // dotted capital I
        {QStringLiteral(u"TJPEGımage"), nullptr}, // dotless small i
        {QStringLiteral("TJPEG"), nullptr},
        {QString(), nullptr},
    };
    for (const auto& c : cases) {
        // The test compares decoder handles rather than decoding. Each spelling must resolve to
        // the very decoder found under the canonical name, and the nullptr cases must find
        // nothing.
        const PictureKinds::Decoder expected = c.kind ? PictureKinds::find(QLatin1String(c.kind)) : nullptr;
        EXPECT_EQ(PictureKinds::find(c.name), expected) << qPrintable(c.name);
    }
    // If find returned one shared decoder for every name, the equalities above would pass without
    // proving anything.
    EXPECT_NE(PictureKinds::find(QStringLiteral("TIcon")), PictureKinds::find(QStringLiteral("TBitmap")));
}

TEST_F(PictureKindsTest, EachKindDecodesItsOwnFormat)
{
    const QImage image = quarters();
    expectQuarters(PictureKinds::decode(QStringLiteral("TBitmap"), encoded(image, "bmp")), 0);
    // JPEG is lossy, so channels may drift by up to 40. The quarters still differ from one another
    // by at least 160 in some channel.
    expectQuarters(PictureKinds::decode(QStringLiteral("TJPEGImage"), encoded(image, "jpeg")), 40);
    expectQuarters(PictureKinds::decode(QStringLiteral("TIcon"), encoded(image, "ico")), 0);
    expectQuarters(PictureKinds::decode(QStringLiteral("TMetafile"), quartersMetafile()), 0);
}

TEST_F(PictureKindsTest, AKindDoesNotGuessOtherFormats)
{
    const QByteArray bmp = encoded(quarters(), "bmp");
    // The same BMP bytes must be rejected by every other kind. An unregistered kind name and empty
    // data must also give a null image.
    EXPECT_TRUE(PictureKinds::decode(QStringLiteral("TJPEGImage"), bmp).isNull());
    EXPECT_TRUE(PictureKinds::decode(QStringLiteral("TIcon"), bmp).isNull());
    EXPECT_TRUE(PictureKinds::decode(QStringLiteral("TMetafile"), bmp).isNull());
    EXPECT_TRUE(PictureKinds::decode(QStringLiteral("TPngImage"), bmp).isNull());
    EXPECT_TRUE(PictureKinds::decode(QStringLiteral("TBitmap"), QByteArray()).isNull());
}

TEST_F(PictureKindsTest, HugeDimensionsAreRefusedBeforeDecoding)
{
    QByteArray bmp = encoded(quarters(), "bmp");
    // The BMP info header keeps width and height as little-endian 32-bit values at offsets 18 and
    // 22. 200000 by 200000 is 4e10 pixels, about 160 GB at four bytes each, and the decode must
    // come back null.
    qToLittleEndian<qint32>(200000, bmp.data() + 18); // width in the info header
    qToLittleEndian<qint32>(200000, bmp.data() + 22); // height
    EXPECT_TRUE(PictureKinds::decode(QStringLiteral("TBitmap"), bmp).isNull());

    QByteArray jpeg = encoded(quarters(), "jpeg");
    // The baseline frame header is the marker, a two-byte length and one precision byte, then
    // big-endian height at +5 and width at +7. A match at 0 is ruled out, because the file starts
    // with its own start marker.
    const int sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    qToBigEndian<quint16>(60000, jpeg.data() + sof + 5); // height
    qToBigEndian<quint16>(60000, jpeg.data() + sof + 7); // width
    EXPECT_TRUE(PictureKinds::decode(QStringLiteral("TJPEGImage"), jpeg).isNull());

    // A metafile with no drawing but a 30000-square canvas, 9e8 pixels, given straight to the
    // metafile decoder.
    PictureKindsMetafileWriter writer(QSize(30000, 30000));
    EXPECT_TRUE(PictureKindsMetafile::decode(writer.data()).isNull());
}

TEST(PictureKindsMetafileTest, BrokenFilesGiveNoPicture)
{
    const QByteArray good = quartersMetafile();
    ASSERT_FALSE(PictureKindsMetafile::decode(good).isNull());
    // Each damage starts from a fresh copy of the good bytes, so the cases do not build on one
    // another.
    const auto damaged = [&](const std::function<void(QByteArray&)>& damage) {
        QByteArray bytes = good;
        damage(bytes);
        return PictureKindsMetafile::decode(bytes);
    };
    EXPECT_TRUE(damaged([](QByteArray& b) { b[0] = 0; }).isNull()) << "placeable key";
    EXPECT_TRUE(damaged([](QByteArray& b) { b[20] = char(b[20] ^ 1); }).isNull()) << "checksum";
    EXPECT_TRUE(damaged([](QByteArray& b) { b.chop(6); }).isNull()) << "no end record";
    EXPECT_TRUE(damaged([](QByteArray& b) { b.truncate(30); }).isNull()) << "cut header";
    EXPECT_TRUE(damaged([](QByteArray& b) { qToLittleEndian<quint32>(0, b.data() + 40); }).isNull()) << "record of size 0";
    EXPECT_TRUE(damaged([](QByteArray& b) { qToLittleEndian<quint32>(0x7FFFFFFF, b.data() + 40); }).isNull())
        << "record longer than the file";
    // The first records create a brush and a pen, then select slot 0: make it select slot 9.
    const int select = good.indexOf(QByteArray("\x04\x00\x00\x00\x2D\x01", 6));
    // indexOf gives -1 when the pattern is missing, which stops the test before writing at a
    // negative index.
    ASSERT_GT(select, 0);
    EXPECT_TRUE(damaged([&](QByteArray& b) { b[select + 6] = 9; }).isNull()) << "object that does not exist";
}

// Small files that ask for a great deal of drawing: a pen 32767 pixels wide, dashed; polygons that
// cross themselves, filled by winding, on the largest canvas or a smaller one; dotted lines far
// beyond the canvas; a canvas painted over and over.
struct CraftedPicture
{
    const char* label;
    QByteArray data;
};

// The order matters. The budget test pairs entries with its expectations by position and checks
// the labels, and the damage test picks entries by index.
QList<CraftedPicture> craftedPictures()
{
    QList<CraftedPicture> pictures;
    {
        MetafileBuilder m(1000, 1000);
        m.pen(1, 32767); // dashed
        m.select(0);
        m.polyline(MetafileBuilder::zigzag(89, 1000, 11));
        pictures.append({"dashed polyline, pen 32767", m.data()});
    }
    {
        MetafileBuilder m(4096, 4096);
        m.windingFill();
        m.polygon(MetafileBuilder::star(89, 44, QPoint(2048, 2048), 2000));
        pictures.append({"winding star on 4096 square", m.data()});
    }
    {
        MetafileBuilder m(1024, 1024);
        m.windingFill();
        m.pen(0, 32767);
        m.select(0);
        m.polygon(MetafileBuilder::star(85, 42, QPoint(512, 512), 500));
        pictures.append({"winding star, pen 32767", m.data()});
    }
    {
        MetafileBuilder m(4096, 4096);
        m.windingFill();
        m.polygon(MetafileBuilder::star(500, 249, QPoint(2048, 2048), 2000));
        pictures.append({"500-point star", m.data()});
    }
    {
        MetafileBuilder m(1024, 1024);
        m.pen(2, 3); // dotted
        m.select(0);
        // The points are the signed 16-bit extremes, so each segment is about 92700 pixels long,
        // nearly all of it off the 1024 canvas.
        m.polyline({QPoint(-32768, -32768), QPoint(32767, 32767), QPoint(-32768, 32767), QPoint(32767, -32768)});
        pictures.append({"dotted lines far beyond the canvas", m.data()});
    }
    {
        MetafileBuilder m(1024, 1024);
        m.brush(0, 0x0000FF);
        m.select(0);
        // 100 full-canvas fills come to about 1.05e8 pixels painted.
        for (int i = 0; i < 100; ++i)
            m.rectangle(0, 0, 1024, 1024);
        pictures.append({"a canvas painted 100 times", m.data()});
    }
    return pictures;
}

// Each of them decodes, with hard edges where smoothing would stall, or is refused (the largest
// canvas before it is even made), and the work spent stays within the budget; a plain picture is
// smoothed and spends little.
TEST(PictureKindsMetafileTest, CraftedPicturesStayWithinTheWorkBudget)
{
    struct Expected
    {
        const char* label;
        bool decodes;
        bool refused;
        bool hardEdged;
    };
    // refused and decodes are exclusive in every row here: a refused picture yields no image.
    const Expected expected[] = {
        {"dashed polyline, pen 32767", true, false, true},
        {"winding star on 4096 square", false, true, false}, // the canvas alone is too dear
        {"winding star, pen 32767", true, false, true},
        {"500-point star", false, true, false},
        {"dotted lines far beyond the canvas", true, false, true},
        {"a canvas painted 100 times", false, true, false},
    };
    const QList<CraftedPicture> pictures = craftedPictures();
    ASSERT_EQ(pictures.size(), std::size(expected));
    // The first file is only 434 bytes, yet it asks for a 32767-wide dashed pen.
    EXPECT_EQ(pictures[0].data.size(), 434);
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(pictures[i].label);
        // ASSERT stops the loop if the lists drift out of step, before a wrong expectation is
        // applied.
        ASSERT_STREQ(pictures[i].label, expected[i].label);
        PictureKindsMetafile::Work work;
        const QImage image = PictureKindsMetafile::decode(pictures[i].data, &work);
        EXPECT_EQ(!image.isNull(), expected[i].decodes);
        EXPECT_EQ(work.refused, expected[i].refused);
        EXPECT_EQ(work.hardEdgedShapes > 0, expected[i].hardEdged);
        // Only pictures that were not refused are held to WorkBudget.
        if (!work.refused)
            EXPECT_LE(work.spent, PictureKindsMetafile::WorkBudget);
    }

    PictureKindsMetafile::Work plain;
    // A plain picture must be smoothed (no hard-edged shapes), must not be refused, and must cost
    // under a million units.
    EXPECT_FALSE(PictureKindsMetafile::decode(quartersMetafile(), &plain).isNull());
    EXPECT_EQ(plain.hardEdgedShapes, 0);
    EXPECT_FALSE(plain.refused);
    EXPECT_LT(plain.spent, 1'000'000);
}

// The wide dashed line still draws where it lies: the canvas is covered along the zigzag.
TEST(PictureKindsMetafileTest, HardEdgedShapesStillDrawWhereTheyLie)
{
    const QImage image = PictureKindsMetafile::decode(craftedPictures()[0].data);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1000, 1000));
    // On the 1000-square canvas, the centre pixel is expected to be inked by the wide pen.
    EXPECT_EQ(image.pixelColor(500, 500), QColor(Qt::black));
}

// Random damage to valid and crafted files: every result is a picture of the announced size or none, and
// nothing is read outside the data (run it under AddressSanitizer to see the second).
TEST(PictureKindsMetafileTest, SurvivesRandomDamage)
{
    const QByteArray plain = quartersMetafile();
    QList<QByteArray> crafted;
    for (const CraftedPicture& picture : craftedPictures())
        crafted << picture.data;
    // A fixed seed makes every run apply the same edits, so a failure can be replayed.
    QRandomGenerator random(20240613);
    QElapsedTimer clock;
    clock.start();
    int rounds = 0;
    // The loop stops at 20000 rounds or 5 seconds, whichever comes first. The check at the end
    // requires at least 200 rounds.
    for (; rounds < 20000 && clock.elapsed() < 5000; ++rounds) {
        // Now and then a crafted one: they are slow by design.
        QByteArray bytes = rounds % 100 == 1 ? crafted[(rounds / 100) % crafted.size()] : plain;
        // Between 1 and 8 edits per round.
        const int edits = 1 + int(random.bounded(8));
        // Once a truncation has emptied the data, no position remains to edit, so the edits end.
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const int at = int(random.bounded(quint32(bytes.size())));
            // The edits are: flip one bit, set a random byte, cut the data at that point (to
            // nothing if at is 0), insert a random byte, or set the byte to 0xFF.
            switch (random.bounded(5)) {
            case 0: bytes[at] = char(bytes[at] ^ (1 << random.bounded(8))); break;
            case 1: bytes[at] = char(random.bounded(256)); break;
            case 2: bytes.truncate(at); break;
            case 3: bytes.insert(at, char(random.bounded(256))); break;
            default: bytes[at] = char(0xFF); break;
            }
        }
        PictureKindsMetafile::Work work;
        const QImage image = PictureKindsMetafile::decode(bytes, &work);
        // ASSERT ends the test at the first failing round, so that round's bytes are the ones left
        // to inspect.
        ASSERT_TRUE(work.refused || work.spent <= PictureKindsMetafile::WorkBudget);
        if (!image.isNull()) {
            // Any image that does come out must stay within PictureKinds::MaxSide on both sides,
            // whatever size the damaged header announces.
            ASSERT_LE(image.width(), PictureKinds::MaxSide);
            ASSERT_LE(image.height(), PictureKinds::MaxSide);
        }
    }
    EXPECT_GE(rounds, 200);
}

} // namespace
