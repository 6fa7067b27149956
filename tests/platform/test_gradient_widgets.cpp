// The painted widgets of the frame: gradient panel and label, caption bar, graphic button and the
// small planner calendar paint the colours they are given and raise their clicks.
#include "GradientLabel.h"
#include "GradientPanel.h"
#include "GraphicButton.h"
#include "PaintedCaption.h"
#include "PlannerCalendar.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

QColor pixel(QWidget& widget, QPoint point)
{
    return QColor(widget.grab().toImage().pixel(point));
}

// Gradients are sampled at pixel centres, so the end rows are a step short of the end colours.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

TEST(GradientPanel, RunsFromStartAtTheTopToEndAtTheBottom)
{
    GradientPanel panel;
    panel.resize(50, 200);
    panel.setGradientStart(ColorValue(0x000000FFu)); // red
    panel.setGradientEnd(ColorValue(0x20FF0000u));   // blue, high byte ignored for drawing
    EXPECT_EQ(panel.gradientEnd().raw(), 0x20FF0000u);
    EXPECT_TRUE(near(pixel(panel, {25, 0}), QColor(255, 0, 0)));
    EXPECT_TRUE(near(pixel(panel, {25, 199}), QColor(0, 0, 255)));
}

TEST(GradientLabel, RunsFromColorToColorTo)
{
    GradientLabel label;
    label.resize(156, 17);
    label.setColor(ColorValue(0x00A86024u));
    label.setColorTo(ColorValue(0x00FFFFFFu));
    EXPECT_TRUE(near(pixel(label, {0, 8}), QColor(0x24, 0x60, 0xA8)));
    EXPECT_GT(pixel(label, {155, 8}).red(), 240);

    // As a bar: the colour at the long edges, lighter inside.
    label.setDirection(GradientLabel::Direction::Bar);
    const QColor inside = pixel(label, {78, 6});
    const QColor edge = pixel(label, {78, 1});
    EXPECT_GT(inside.lightness(), edge.lightness());
}

// The caption bar holds the window's own buttons, then exactly the border icons asked for, each
// doing to the window what its icon says.
TEST(PaintedCaption, CarriesOwnButtonsThenTheBorderIconsAskedFor)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral(u"Ất Ổn"));
    auto* caption = PaintedCaption::acrossTheTop(&window, PaintedCaption::MinimiseButton | PaintedCaption::CloseButton,
                                                 PaintedCaption::Border::Fixed);
    QToolButton* own = caption->addButton(QIcon(), QStringLiteral("own"));
    caption->addButton(QIcon(), QStringLiteral("second"));
    window.resize(300, 200);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.contentsRect().top(), caption->height()); // the window's layout keeps below it

    QStringList fromLeft;
    QList<QToolButton*> buttons = caption->findChildren<QToolButton*>();
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    for (const QToolButton* button : buttons)
        fromLeft << (button->objectName() == QStringLiteral("captionOwnButton") ? button->toolTip() : button->objectName());
    EXPECT_EQ(fromLeft, QStringList({"own", "second", "captionMinimise", "captionClose"}));
    EXPECT_EQ(buttons.last()->geometry().right(), caption->width() - 3); // at the right end

    bool ownClicked = false;
    QObject::connect(own, &QToolButton::clicked, [&] { ownClicked = true; });
    own->click();
    EXPECT_TRUE(ownClicked);
    caption->findChild<QToolButton*>(QStringLiteral("captionMinimise"))->click();
    EXPECT_TRUE(window.isMinimized());
    window.showNormal();
    caption->findChild<QToolButton*>(QStringLiteral("captionClose"))->click();
    EXPECT_FALSE(window.isVisible());
}

TEST(GraphicButton, PutsThePictureAboveOrBelowTheCaption)
{
    QPixmap red(32, 32);
    red.fill(Qt::red);
    GraphicButton button;
    button.resize(75, 60);
    button.setIcon(QIcon(red));
    button.setText(QStringLiteral("Lịch"));
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);

    auto redRows = [&] {
        const QImage picture = button.grab().toImage();
        int first = -1, last = -1;
        for (int y = 0; y < picture.height(); ++y)
            if (QColor(picture.pixel(37, y)) == QColor(Qt::red)) {
                if (first < 0) first = y;
                last = y;
            }
        return std::pair{first, last};
    };
    const auto above = redRows();
    button.setGlyphPlace(GraphicButton::GlyphPlace::Below);
    const auto below = redRows();
    ASSERT_GE(above.first, 0);
    ASSERT_GE(below.first, 0);
    // Picture over the caption, or the caption first and the picture under it.
    EXPECT_LT(above.first, 12);
    EXPECT_GT(below.first, above.first + 12);
    EXPECT_GT(below.second, 50);
    EXPECT_EQ(above.second - above.first, 31);

    int clicks = 0;
    QObject::connect(&button, &GraphicButton::clicked, [&] { ++clicks; });
    button.click();
    EXPECT_EQ(clicks, 1);
}

TEST(PlannerCalendar, PaintsItsNavigationBarWithTheMonthGradient)
{
    PlannerCalendar calendar;
    calendar.resize(250, 200);
    calendar.setMonthGradientStart(ColorValue(0x0000A000u));
    calendar.setMonthGradientEnd(ColorValue(0x0000A000u));
    calendar.setGradientStart(ColorValue(0x20DCD5BCu));
    EXPECT_EQ(calendar.gradientStart().raw(), 0x20DCD5BCu);
    calendar.show();
    auto* bar = calendar.findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(pixel(*bar, {1, bar->height() / 2}), QColor(0, 0xA0, 0));
}

} // namespace
