// The seven styles applied to the components a window owns, and the trigram pictures.
#include "BarManager.h"
#include "CustumizeIntefaceForm.h"
#include "DBEdit.h"
#include "DataGrid.h"
#include "DateEdit.h"
#include "Dice.h"
#include "GradientLabel.h"
#include "GradientPanel.h"
#include "LayoutControl.h"
#include "LayoutLookAndFeel.h"
#include "MonthView.h"
#include "PlannerCalendar.h"
#include "test_interface_support.h"

#include <QFrame>
#include <QImage>
#include <QVBoxLayout>

namespace {
// A window with one component of every kind, each nested two panels deep.
struct StyledWindow
{
    // The window owns every widget made in the constructor through their parent frames.
    QWidget window;
    // This layout has no tag set, so it takes the active style's look.
    LayoutControl* layout;
    LayoutControl* keepLook;   // tag -2
    LayoutControl* leaveAlone; // tag -1
    DataGrid* grid;
    DateEdit* date;
    PlannerCalendar* calendar;
    MonthView* monthView;
    GradientPanel* panel;
    GradientLabel* label;
    DBEdit* edit;
    Dice* dice;
    BarManager* bars;
    // One shared look object, handed to both tagged layouts.
    LayoutLookAndFeel ownLook{LayoutLookAndFeel::Kind::Web};

    StyledWindow()
    {
        auto* outer = new QFrame(&window);
        auto* inner = new QFrame(outer);
        auto* box = new QVBoxLayout(inner);
        // The lambda returns its argument with its own type, so each member gets its concrete
        // pointer.
        auto add = [&](auto* w) {
            box->addWidget(w);
            return w;
        };
        // Every component sits in a box layout two frames below the window, so styling has to
        // search the whole tree, not just direct children.
        layout = add(new LayoutControl);
        keepLook = add(new LayoutControl);
        keepLook->setTag(-2);
        keepLook->setLookAndFeel(&ownLook);
        leaveAlone = add(new LayoutControl);
        leaveAlone->setTag(-1);
        leaveAlone->setLookAndFeel(&ownLook);
        grid = add(new DataGrid);
        date = add(new DateEdit);
        calendar = add(new PlannerCalendar);
        monthView = add(new MonthView);
        panel = add(new GradientPanel);
        label = add(new GradientLabel);
        edit = add(new DBEdit);
        dice = add(new Dice);
        // The bar manager is a direct child of the window, outside the box layout.
        bars = new BarManager(&window);
    }
};
}

TEST_F(InterfaceTest, TrigramPicturesHaveTheirBarsInTheListColour)
{
    QtMessageBoxes watcher;
    TInterfaceDM* dm = createModule();
    // Five picture lists, each paired with the raw colour its bars must have.
    const std::pair<const QList<QPixmap>*, quint32> lists[] = {{&dm->ilHexagramBlue, 0x974B00},
                                                                {&dm->ilHexagramGray, 0x4B4B4B},
                                                                {&dm->ilHeagramMaroon, 0x004DBF},
                                                                {&dm->ilHexagramTeal, 0x626231},
                                                                {&dm->ilHexagramOrange, 0x0062C4}};
    // Top, middle and bottom bar of each picture (1 yang, 0 yin): Khôn, Càn, Đoài, Ly, Chấn, Tốn,
    // Khảm, Cấn, Khôn.
    const char* bars[9] = {"000", "111", "011", "101", "001", "110", "010", "100", "000"};
    // Each entry is the top row of a bar; bars are four pixels tall (dy 0 to 3), so they cover
    // rows 1-4, 10-13 and 19-22 of the 24-pixel picture.
    const int rows[3] = {1, 10, 19};
    for (const auto& [list, colour] : lists) {
        // ASSERT, because every list is indexed up to 8 below.
        ASSERT_EQ(list->size(), 9);
        // The raw value goes through ColorValue so it is compared in the colour order used for
        // drawing.
        const QColor bar = ColorValue(colour).toQColor();
        for (int picture = 0; picture < 9; ++picture) {
            SCOPED_TRACE(picture);
            const QImage image = list->at(picture).toImage();
            ASSERT_EQ(image.size(), QSize(24, 24));
            for (int line = 0; line < 3; ++line) {
                const int y = rows[line];
                for (int dy = 0; dy < 4; ++dy) {
                    // Columns 1 and 22, the outer ends of each bar, have the bar colour for yin
                    // and yang alike.
                    EXPECT_EQ(image.pixelColor(1, y + dy), bar);
                    EXPECT_EQ(image.pixelColor(22, y + dy), bar);
                    const bool yang = bars[picture][line] == '1';
                    // Columns 11 and 12 in the middle are opaque for a whole (yang) bar and
                    // transparent for the gap of a broken (yin) bar.
                    EXPECT_EQ(image.pixelColor(11, y + dy).alpha(), yang ? 255 : 0);
                    EXPECT_EQ(image.pixelColor(12, y + dy).alpha(), yang ? 255 : 0);
                }
                // Columns 0 and 23 are transparent, a one-pixel margin on each side.
                EXPECT_EQ(image.pixelColor(0, y).alpha(), 0);
                EXPECT_EQ(image.pixelColor(23, y).alpha(), 0);
                // The rows just above and below each bar are transparent, so every bar is exactly
                // four rows tall.
                EXPECT_EQ(image.pixelColor(5, y - 1).alpha(), 0);
                EXPECT_EQ(image.pixelColor(5, y + 4).alpha(), 0);
            }
        }
    }
}

namespace {
// The seven looks as designed, in the data module and in the customisation window alike.
struct LookCase
{
    const char* name;
    const char* ownName;
    LayoutLookAndFeel::Kind kind;
    // nullopt means the option is left unset in that look.
    std::optional<quint32> captionText, captionHot, captionFont;
    int separator;
    std::optional<quint32> captionBackground, group, frame;
    int frameWidth;
    LayoutLookAndFeelOptions::ControlBorder border;
    std::optional<quint32> borderColor, itemCaptionText;
    const char* groupFontFamily;
    bool groupFontBold;
    const char* itemFontFamily; // nullptr: the window's
};

using Border = LayoutLookAndFeelOptions::ControlBorder;
constexpr auto Web = LayoutLookAndFeel::Kind::Web;
constexpr std::nullopt_t Default = std::nullopt;
// Rows follow style indices 0 to 6; name is the data module's object name, ownName the window's.
// Only index 6 uses MS Sans Serif and leaves the item font unset.
const LookCase Looks[7] = {
    {"StyleShadow", "Mayco", Web, 0x975228, 0xEFF7F7, 0xB16130, 1, 0xF2D8C2, 0xFBF2EA, 0xF2D8C2, 1, Border::Flat, 0xFCD4C5,
     0x000000, "Microsoft Sans Serif", true, "Microsoft Sans Serif"},
    {"StyleWeb", "Khoisuong", Web, 0x4E4E4E, Default, Default, 1, 0xD3D3D3, 0xF8F8F8, 0xFFFFFF, 0, Border::Flat, 0x9FA7AA,
     Default, "Microsoft Sans Serif", true, "Microsoft Sans Serif"},
    {"StyleDetrong", "Banmai", Web, 0x0044AA, Default, Default, 1, Default, 0xECF4FF, 0xB0D0FF, 0, Border::Flat, 0xFFFFFF,
     Default, "Microsoft Sans Serif", true, "Microsoft Sans Serif"},
    {"StylePhang", "Trucxanh", Web, 0x336600, Default, Default, 0, Default, 0xF5F8F3, 0xFFFFFF, 1, Border::Flat, Default,
     Default, "Microsoft Sans Serif", true, "Microsoft Sans Serif"},
    {"StyleStandard", "Codien", LayoutLookAndFeel::Kind::Standard, Default, Default, Default, 0, Default, Default, Default, 1,
     Border::Default, Default, Default, "Microsoft Sans Serif", false, "Microsoft Sans Serif"},
    {"StyleMacDinh", "Bongtrang", Web, 0x007597, Default, Default, 1, Default, 0xF0FBFF, 0xB4D3DE, 0, Border::Flat, Default,
     Default, "Microsoft Sans Serif", true, "Microsoft Sans Serif"},
    {"StyleQuavel", "Thuythien", Web, 0x707038, Default, Default, 1, 0x20DCD5BC, 0x20F2EFE7, 0xFFFFFF, 1, Border::Default,
     0x209C860C, Default, "MS Sans Serif", true, nullptr},
};

// The raw value is compared, so the high byte and the unset state both count.
std::optional<quint32> raw(const std::optional<ColorValue>& colour)
{
    return colour ? std::optional(colour->raw()) : std::nullopt;
}

// ASSERT inside this void helper returns from the helper only, so the test continues with the next
// look.
void expectLook(const LayoutLookAndFeel* look, const LookCase& c)
{
    ASSERT_NE(look, nullptr);
    const LayoutLookAndFeelOptions& o = look->options();
    EXPECT_EQ(look->kind(), c.kind);
    EXPECT_EQ(raw(o.groupCaptionTextColor), c.captionText);
    EXPECT_EQ(raw(o.groupCaptionHotTextColor), c.captionHot);
    EXPECT_EQ(raw(o.groupCaptionFontColor), c.captionFont);
    EXPECT_EQ(o.groupCaptionSeparatorWidth, c.separator);
    EXPECT_EQ(raw(o.groupCaptionColor), c.captionBackground);
    EXPECT_EQ(raw(o.groupColor), c.group);
    EXPECT_EQ(raw(o.groupFrameColor), c.frame);
    EXPECT_EQ(o.groupFrameWidth, c.frameWidth);
    EXPECT_EQ(o.itemControlBorder, c.border);
    EXPECT_EQ(raw(o.itemControlBorderColor), c.borderColor);
    EXPECT_EQ(raw(o.itemCaptionTextColor), c.itemCaptionText);
    ASSERT_TRUE(o.groupCaptionFont.has_value());
    EXPECT_EQ(o.groupCaptionFont->family(), QString::fromLatin1(c.groupFontFamily));
    // Every look's group caption font is 8 points.
    EXPECT_EQ(o.groupCaptionFont->pointSize(), 8);
    EXPECT_EQ(o.groupCaptionFont->bold(), c.groupFontBold);
    if (c.itemFontFamily) {
        ASSERT_TRUE(o.itemCaptionFont.has_value());
        EXPECT_EQ(o.itemCaptionFont->family(), QString::fromLatin1(c.itemFontFamily));
        EXPECT_EQ(o.itemCaptionFont->pointSize(), 8);
        EXPECT_FALSE(o.itemCaptionFont->bold());
    } else {
        EXPECT_FALSE(o.itemCaptionFont.has_value());
    }
    // Every look has root offsets of 2 horizontally and vertically.
    EXPECT_EQ(o.rootOffsetHorz, 2);
    EXPECT_EQ(o.rootOffsetVert, 2);
}
}

TEST_F(InterfaceTest, SevenLooksCarryTheirColoursFontsAndOffsets)
{
    QtMessageBoxes watcher;
    TInterfaceDM* dm = createModule();
    TfrmCustomizeInterface window;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(Looks[i].name);
        // Three sources must agree: the module's list entry at index i, the module's child named
        // name and the window's child named ownName.
        expectLook(dm->dxLayoutLookAndFeelListGobal.value(i), Looks[i]);
        expectLook(dm->findChild<LayoutLookAndFeel*>(QString::fromLatin1(Looks[i].name)), Looks[i]);
        expectLook(window.findChild<LayoutLookAndFeel*>(QString::fromLatin1(Looks[i].ownName)), Looks[i]);
    }
}

TEST_F(InterfaceTest, Style6ColoursKeepTheirHighByte)
{
    QtMessageBoxes watcher;
    TInterfaceDM* dm = createModule();
    StyledWindow w;
    // The global is set directly, without going through OK, to apply style 6.
    ActiveStyleIndex = 6;
    ApplyInterfaceStyle(&w.window);

    EXPECT_EQ(w.layout->lookAndFeel(), dm->StyleQuavel);
    // Style 6 colours keep their 0x20 high byte when assigned to components.
    EXPECT_EQ(w.panel->gradientStart(), rgb(0x20DCD5BC));
    EXPECT_EQ(w.panel->gradientEnd(), rgb(0x20F2EFE7));
    EXPECT_EQ(w.calendar->gradientStart(), rgb(0x20DCD5BC));
    EXPECT_EQ(w.calendar->monthGradientEnd(), rgb(0x20F2EFE7));
    EXPECT_EQ(w.monthView->captionStart(), rgb(0x20DCD5BC));
    EXPECT_EQ(w.monthView->captionEnd(), rgb(0x20F2EFE7));
    EXPECT_EQ(w.monthView->monthGradientStart(), rgb(0x20DCD5BC));
    EXPECT_EQ(w.monthView->gradientEnd(), rgb(0x20F2EFE7));
    EXPECT_EQ(w.monthView->inverseBackground(), rgb(0xFAF9F5));
    EXPECT_EQ(w.monthView->inverseText(), rgb(0x808080));
    ASSERT_EQ(w.monthView->images().size(), 9);
    // Style 6 takes its pictures from the teal list.
    EXPECT_EQ(w.monthView->images()[1].toImage(), dm->ilHexagramTeal[1].toImage());
    EXPECT_EQ(w.edit->color(), rgb(0x20F2EFE7));
    EXPECT_EQ(w.edit->borderColor(), rgb(0x20DCD5BC));
    EXPECT_EQ(w.dice->color(), rgb(0x20F2EFE7));
    // The gradient label gets fixed colours.
    EXPECT_EQ(w.label->color(), rgb(0x808040));
    EXPECT_EQ(w.label->colorTo(), rgb(0xFFFFFF));
    EXPECT_EQ(w.grid->highlightColor(), rgb(0x20F2EFE7));
    EXPECT_EQ(w.grid->hideSelectionColor(), rgb(0x20DCD5BC));
    EXPECT_EQ(w.grid->headerColor(), rgb(0xB4E0FE));
    // Drawn by the low 24 bits: red BC, green D5, blue DC.
    EXPECT_EQ(w.panel->gradientStart().toQColor(), QColor(0xBC, 0xD5, 0xDC));
}

TEST_F(InterfaceTest, Style4UsesSystemColours)
{
    QtMessageBoxes watcher;
    TInterfaceDM* dm = createModule();
    StyledWindow w;
    // A group node colour is set beforehand to show that style 4 leaves it alone.
    w.grid->setGroupNodeColor(rgb(0x123456));
    ActiveStyleIndex = 4;
    ApplyInterfaceStyle(&w.window);
    EXPECT_EQ(w.layout->lookAndFeel(), dm->StyleStandard);
    EXPECT_EQ(w.grid->headerColor(), ColorValue::buttonFace());
    EXPECT_EQ(w.grid->groupPanelColor(), ColorValue::buttonShadow());
    EXPECT_EQ(w.grid->groupPanelFontColor(), ColorValue::buttonFace());
    EXPECT_EQ(w.grid->groupNodeColor(), rgb(0x123456)); // left as it was
    EXPECT_EQ(w.grid->highlightColor(), ColorValue::highlight());
    EXPECT_EQ(w.grid->highlightTextColor(), ColorValue::highlightText());
    // Edits get a fixed grey border in style 4.
    EXPECT_EQ(w.edit->borderColor(), rgb(0x808080));
    EXPECT_EQ(w.edit->color(), ColorValue::buttonFace());
    EXPECT_EQ(w.calendar->gradientEnd(), rgb(0xFFFFFF));
    EXPECT_EQ(w.panel->gradientEnd(), ColorValue::buttonFace());
    EXPECT_EQ(w.monthView->images()[0].toImage(), dm->ilHexagramGray[0].toImage());
}

TEST_F(InterfaceTest, Styles0And5ShareGridColoursOnly)
{
    QtMessageBoxes watcher;
    createModule();
    // Two windows, one per style, so the two results can be compared side by side.
    StyledWindow a, b;
    ActiveStyleIndex = 0;
    ApplyInterfaceStyle(&a.window);
    ActiveStyleIndex = 5;
    ApplyInterfaceStyle(&b.window);
    EXPECT_EQ(a.grid->headerColor(), rgb(0xC0EAFE));
    EXPECT_EQ(b.grid->headerColor(), rgb(0xC0EAFE));
    // Highlight and group node colours are the same for both styles; the panels, calendar, edits
    // and month view differ.
    EXPECT_EQ(a.grid->highlightColor(), b.grid->highlightColor());
    EXPECT_EQ(a.grid->groupNodeColor(), b.grid->groupNodeColor());
    EXPECT_EQ(a.panel->gradientStart(), rgb(0xF2D8C2));
    EXPECT_EQ(b.panel->gradientStart(), rgb(0xA6E7FF));
    EXPECT_EQ(a.calendar->gradientStart(), rgb(0xFFC093));
    EXPECT_EQ(b.edit->color(), rgb(0xF0FBFF));
    EXPECT_EQ(a.edit->color(), rgb(0xFBF2EA));
    EXPECT_EQ(a.monthView->inverseBackground(), rgb(0xFDFAF7));
    EXPECT_EQ(b.monthView->inverseBackground(), rgb(0xF0FDFF));
}

TEST_F(InterfaceTest, LayoutTagsDecideWhatChanges)
{
    QtMessageBoxes watcher;
    TInterfaceDM* dm = createModule();
    StyledWindow w;
    // The shared look gets a colour of its own first, so the change to it can be seen.
    w.ownLook.setGroupColor(rgb(0x010203));
    ActiveStyleIndex = 2;
    ApplyInterfaceStyle(&w.window);
    EXPECT_EQ(w.layout->lookAndFeel(), dm->StyleDetrong);
    // Tag -2 keeps its own look object, but that object's contents are restyled: its group colour
    // becomes index 2's 0xECF4FF.
    EXPECT_EQ(w.keepLook->lookAndFeel(), &w.ownLook);
    EXPECT_EQ(w.ownLook.options().groupColor, std::optional(rgb(0xECF4FF))); // shared: tag -1's too
    // Tag -1's layout keeps its look pointer too.
    EXPECT_EQ(w.leaveAlone->lookAndFeel(), &w.ownLook);
}

// Index 7: designed looks stay; grids get only the footer colours and the three switches.
TEST_F(InterfaceTest, StyleOutsideRangeChangesAlmostNothing)
{
    QtMessageBoxes watcher;
    createModule();
    StyledWindow w;
    // A filter is set so filterActive below shows that applying the style clears it.
    w.grid->setFilter(0, QStringLiteral("x"));
    const ColorValue header = w.grid->headerColor();
    const ColorValue panelStart = w.panel->gradientStart();
    const ColorValue diceColor = w.dice->color();
    ActiveStyleIndex = 7;
    // Menu style 5 is outside 0 to 2.
    ActiveMenuStyle = 5;
    // Enhanced is set first so it can be checked that menu style 5 leaves it.
    w.bars->setStyle(BarManager::Enhanced);
    ApplyInterfaceStyle(&w.window);
    // A new layout has no look, and index 7 assigns none.
    EXPECT_EQ(w.layout->lookAndFeel(), nullptr);
    EXPECT_EQ(w.grid->headerColor(), header);
    EXPECT_EQ(w.grid->rowFooterColor(), rgb(0xFFFFFF));
    EXPECT_EQ(w.grid->rowFooterTextColor(), rgb(0x800000));
    EXPECT_FALSE(w.grid->filterActive());
    EXPECT_FALSE(w.grid->showSummaryFooter());
    EXPECT_FALSE(w.grid->showGridLines());
    EXPECT_EQ(w.panel->gradientStart(), panelStart);
    EXPECT_EQ(w.dice->color(), diceColor);
    EXPECT_EQ(w.bars->style(), BarManager::Enhanced); // menu style 5 leaves it alone
}

TEST_F(InterfaceTest, DateEditKeepsItsDateAndShowsTheShortFormat)
{
    QtMessageBoxes watcher;
    createModule();
    StyledWindow w;
    // With a yyyy format, a date edit left as it was would show 1999.
    w.date->setDisplayFormat(QStringLiteral("yyyy"));
    w.date->setDate(QDate(1999, 12, 31));
    ActiveStyleIndex = 3;
    ApplyInterfaceStyle(&w.window);
    EXPECT_EQ(w.date->date(), QDate(1999, 12, 31));
    EXPECT_NE(w.date->text(), QStringLiteral("1999"));
    EXPECT_EQ(w.date->text(), QStringLiteral("31/12/1999")); // Vietnamese, whatever the system speaks
}

TEST_F(InterfaceTest, MenuStyleReachesBarManagers)
{
    QtMessageBoxes watcher;
    createModule();
    StyledWindow w;
    // Each menu style value becomes a BarManager::Style directly: 0, 1 and 2.
    for (int style : {0, 1, 2}) {
        ActiveMenuStyle = style;
        ApplyInterfaceStyle(&w.window);
        EXPECT_EQ(w.bars->style(), BarManager::Style(style));
    }
}

// A window owned by the styled window is a window of its own: only its own call styles it.
TEST_F(InterfaceTest, OwnedWindowsAreNotStyledWithTheirOwner)
{
    QtMessageBoxes watcher;
    TInterfaceDM* dm = createModule();
    StyledWindow w;
    // The Qt::Dialog flag makes this child a separate window, not a part of its owner.
    QWidget dialog(&w.window, Qt::Dialog);
    auto* inner = new LayoutControl(&dialog);
    ActiveStyleIndex = 1;
    ApplyInterfaceStyle(&w.window);
    EXPECT_EQ(w.layout->lookAndFeel(), dm->StyleWeb);
    // The dialog's layout is left without a look because its owner's styling does not reach it.
    EXPECT_EQ(inner->lookAndFeel(), nullptr);
}
