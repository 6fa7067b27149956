/*
 * Builds the shared interface module and makes it the program's InterfaceDM. It creates seven
 * layout look-and-feels for styles 0 to 6, keeps them in a list and in seven named pointers, and
 * draws five lists of trigram pictures that differ only in bar colour. It then reads the stored
 * settings. StyleImages maps a style index to one of the five picture lists.
 * CreateStyleLookAndFeel builds one style's options, and DrawTrigramImages paints the pictures
 * from TrigramLines.
 */
#include "DMInterface.h"

#include "EditStyleController.h"
#include "GlobalInterface.h"
#include "LayoutLookAndFeel.h"

#include <QPainter>
#include <array>

TInterfaceDM* InterfaceDM = nullptr;

namespace {
using Options = LayoutLookAndFeelOptions;

// An 8-point font of the given family with the weight applied, used for the group and item
// captions of the look-and-feels.
QFont captionFont(const char* family, QFont::Weight weight)
{
    QFont font(QString::fromLatin1(family), 8);
    font.setWeight(weight);
    return font;
}

// Lines of each trigram from the bottom (true: yang), in day-trigram order: Khôn, Càn, Đoài, Ly,
// Chấn, Tốn, Khảm, Cấn.
constexpr std::array<std::array<bool, 3>, 8> TrigramLines = {{
    {false, false, false},
    {true, true, true},
    {true, true, false},
    {true, false, true},
    {true, false, false},
    {false, true, true},
    {false, true, false},
    {false, false, true},
}};
}

TInterfaceDM::TInterfaceDM(QObject* owner) : QObject(owner), StyleController(new EditStyleController(this))
{
    // This must happen before DataModuleCreate at the end of the constructor, because
    // ReadInterfaceSettings returns false at once while InterfaceDM is null.
    InterfaceDM = this;
    StyleController->setObjectName(QStringLiteral("StyleController"));
    for (int i = 0; i <= 6; ++i)
        dxLayoutLookAndFeelListGobal << CreateStyleLookAndFeel(i, this);
    // The named pointers and the list entries are the same objects, created with this module as
    // their parent.
    StyleShadow = dxLayoutLookAndFeelListGobal[0];
    StyleWeb = dxLayoutLookAndFeelListGobal[1];
    StyleDetrong = dxLayoutLookAndFeelListGobal[2];
    StylePhang = dxLayoutLookAndFeelListGobal[3];
    StyleStandard = dxLayoutLookAndFeelListGobal[4];
    StyleMacDinh = dxLayoutLookAndFeelListGobal[5];
    StyleQuavel = dxLayoutLookAndFeelListGobal[6];
    // The names must stay in the same order as the indexes 0 to 6 used above.
    const char* names[] = {"StyleShadow", "StyleWeb", "StyleDetrong", "StylePhang", "StyleStandard", "StyleMacDinh", "StyleQuavel"};
    for (int i = 0; i <= 6; ++i)
        dxLayoutLookAndFeelListGobal[i]->setObjectName(QString::fromLatin1(names[i]));

    // Each call draws nine pictures. StyleImages gives the gray list to styles 1 and 4 and the
    // teal list to styles 3 and 6, so two of the five lists serve two styles each.
    ilHexagramBlue = DrawTrigramImages(ColorValue(0x974B00));
    ilHexagramGray = DrawTrigramImages(ColorValue(0x4B4B4B));
    ilHeagramMaroon = DrawTrigramImages(ColorValue(0x004DBF));
    ilHexagramTeal = DrawTrigramImages(ColorValue(0x626231));
    ilHexagramOrange = DrawTrigramImages(ColorValue(0x0062C4));
    DataModuleCreate();
}

TInterfaceDM::~TInterfaceDM()
{
    // The global is cleared only while it still points here. Destroying an older module after a
    // newer one has registered leaves the newer one in place.
    if (InterfaceDM == this)
        InterfaceDM = nullptr;
}

void TInterfaceDM::DataModuleCreate()
{
    // ReadInterfaceSettings returns false on a first start (no key) or after a failed read, and
    // style 6 becomes active. On success the stored index is kept as read, without a range check.
    if (!ReadInterfaceSettings())
        ActiveStyleIndex = 6;
}

QList<QPixmap> TInterfaceDM::StyleImages(int styleIndex) const
{
    switch (styleIndex) {
    case 0: return ilHexagramBlue;
    case 1: return ilHexagramGray;
    case 2: return ilHeagramMaroon;
    case 3: return ilHexagramTeal;
    case 4: return ilHexagramGray;
    case 5: return ilHexagramOrange;
    case 6: return ilHexagramTeal;
    default: return {};
    }
}

// Starts from the default options and changes only the fields below, so a field a style does not
// set keeps the LayoutLookAndFeelOptions default. Style 4 sets no colours at all.
LayoutLookAndFeel* TInterfaceDM::CreateStyleLookAndFeel(int styleIndex, QObject* parent)
{
    if (styleIndex < 0 || styleIndex > 6)
        return nullptr;
    // Only style 4 uses the Standard kind; the other six use Web.
    const bool standard = styleIndex == 4;
    auto* look = new LayoutLookAndFeel(standard ? LayoutLookAndFeel::Kind::Standard : LayoutLookAndFeel::Kind::Web, parent);
    Options o;
    o.rootOffsetHorz = 2;
    o.rootOffsetVert = 2;
    // Style 6 sets only the group caption font, so its item caption font keeps the default.
    if (styleIndex == 6) {
        o.groupCaptionFont = captionFont("MS Sans Serif", QFont::Bold);
    } else {
        o.groupCaptionFont = captionFont("Microsoft Sans Serif", standard ? QFont::Normal : QFont::Bold);
        o.itemCaptionFont = captionFont("Microsoft Sans Serif", QFont::Normal);
    }
    // Every style except 4 gets a flat control border here, and the style 6 case sets it back to
    // Default later. That override works only because the switch runs after this line.
    if (!standard)
        o.itemControlBorder = Options::ControlBorder::Flat;
    switch (styleIndex) {
    case 0: // StyleShadow
        o.groupCaptionTextColor = ColorValue(0x975228);
        o.groupCaptionHotTextColor = ColorValue(0xEFF7F7);
        o.groupCaptionFontColor = ColorValue(0xB16130);
        o.groupCaptionSeparatorWidth = 1;
        o.groupCaptionColor = ColorValue(0xF2D8C2);
        o.groupColor = ColorValue(0xFBF2EA);
        o.groupFrameColor = ColorValue(0xF2D8C2);
        o.itemControlBorderColor = ColorValue(0xFCD4C5);
        o.itemCaptionTextColor = ColorValue(0x000000);
        break;
    case 1: // StyleWeb
        o.groupCaptionTextColor = ColorValue(0x4E4E4E);
        o.groupCaptionSeparatorWidth = 1;
        o.groupCaptionColor = ColorValue(0xD3D3D3);
        o.groupColor = ColorValue(0xF8F8F8);
        o.groupFrameColor = ColorValue(0xFFFFFF);
        o.groupFrameWidth = 0;
        o.itemControlBorderColor = ColorValue(0x9FA7AA);
        break;
    case 2: // StyleDetrong
        o.groupCaptionTextColor = ColorValue(0x0044AA);
        o.groupCaptionSeparatorWidth = 1;
        o.groupColor = ColorValue(0xECF4FF);
        o.groupFrameColor = ColorValue(0xB0D0FF);
        o.groupFrameWidth = 0;
        o.itemControlBorderColor = ColorValue(0xFFFFFF);
        break;
    case 3: // StylePhang
        o.groupCaptionTextColor = ColorValue(0x336600);
        o.groupColor = ColorValue(0xF5F8F3);
        o.groupFrameColor = ColorValue(0xFFFFFF);
        break;
    case 4: // StyleStandard keeps every default
        break;
    case 5: // StyleMacDinh
        o.groupCaptionTextColor = ColorValue(0x007597);
        o.groupCaptionSeparatorWidth = 1;
        o.groupColor = ColorValue(0xF0FBFF); // cream
        o.groupFrameColor = ColorValue(0xB4D3DE);
        o.groupFrameWidth = 0;
        break;
    case 6: // StyleQuavel
        o.groupCaptionTextColor = ColorValue(0x707038);
        o.groupCaptionSeparatorWidth = 1;
        o.groupCaptionColor = ColorValue(0x20DCD5BC);
        o.groupColor = ColorValue(0x20F2EFE7);
        o.groupFrameColor = ColorValue(0xFFFFFF);
        o.itemControlBorder = Options::ControlBorder::Default;
        o.itemControlBorderColor = ColorValue(0x209C860C);
        break;
    }
    // All fields are set first and then handed over in a single call.
    look->setOptions(o);
    return look;
}

QList<QPixmap> TInterfaceDM::DrawTrigramImages(ColorValue barColor)
{
    // Three bars 22x4 at rows 1, 10 and 19 from column 1, the top bar being the trigram's top
    // line; a yin bar has a gap at columns 11 and 12.
    constexpr int Rows[3] = {19, 10, 1}; // bottom, middle, top line
    QList<QPixmap> images;
    // Picture 8 wraps to TrigramLines[0] through the % 8, so the list has nine entries. For
    // example, picture 3 is {true, false, true}: full 22-wide bars at rows 19 and 1, and at row 10
    // two 10-wide halves covering columns 1 to 10 and 13 to 22.
    for (int picture = 0; picture < 9; ++picture) {
        const auto& lines = TrigramLines[picture % 8];
        QImage image(24, 24, QImage::Format_ARGB32);
        // The transparent fill keeps the margins and each yin gap see-through, since only the bars
        // are painted afterwards.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        for (int line = 0; line < 3; ++line) {
            if (lines[line]) {
                painter.fillRect(1, Rows[line], 22, 4, barColor.toQColor());
            } else {
                painter.fillRect(1, Rows[line], 10, 4, barColor.toQColor());
                painter.fillRect(13, Rows[line], 10, 4, barColor.toQColor());
            }
        }
        // Painting is ended before the image is converted, so the pixmap takes the finished image.
        painter.end();
        images << QPixmap::fromImage(image);
    }
    return images;
}
