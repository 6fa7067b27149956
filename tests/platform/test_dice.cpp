// The die: rolling, stopping by itself or when told, one stop per roll, faces 1 to 6 at random.
#include "Dice.h"
#include "RandomSource.h"
#include "Wait.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace {

// With a short face interval and a short auto-stop time, the die must show at least one new face
// while rolling and then stop without being told, emitting stopped once.
TEST(Dice, RollsAndStopsByItselfOnce)
{
    Dice die;
    die.setInterval(5);
    die.setAutoStopInterval(120);
    int stops = 0;
    int faceChanges = 0;
    QObject::connect(&die, &Dice::stopped, [&] { ++stops; });
    die.setRotate(true);
    die.setRotate(true); // a second start while it rolls is not a second roll
    EXPECT_TRUE(die.rotate());
    int last = die.value();
    // The predicate runs on each poll. It counts each time the face differs from the last one seen
    // and ends the wait once stopped has fired. ASSERT ends the test if the stop never comes.
    ASSERT_TRUE(waitUntil([&] {
        if (die.value() != last) { ++faceChanges; last = die.value(); }
        return stops > 0;
    }));
    EXPECT_GT(faceChanges, 0);
    EXPECT_FALSE(die.rotate());
    // An always-false predicate turns this into a plain wait of 200. A second auto-stop firing in
    // that time would leave stops at 2.
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(stops, 1);
    EXPECT_GE(die.value(), 1);
    EXPECT_LE(die.value(), 6);
}

// The auto-stop time is long, so the only possible stop is the explicit setRotate(false). stopped
// is checked right after that call, so it must be emitted before setRotate returns.
TEST(Dice, ClearingRotateStopsAtOnce)
{
    Dice die;
    die.setAutoStopInterval(10000);
    int stops = 0;
    QObject::connect(&die, &Dice::stopped, [&] { ++stops; });
    die.setRotate(false); // not rolling: nothing to stop
    EXPECT_EQ(stops, 0);
    die.setRotate(true);
    die.setRotate(false);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(die.rotate());
}

TEST(Dice, EveryFaceComesUp)
{
    // A fixed seed makes the 200 start/stop pairs repeatable, so the check that all six faces come
    // up cannot fail by chance.
    RandomSource::seed(7);
    Dice die;
    std::set<int> faces;
    for (int i = 0; i < 200; ++i) {
        die.setRotate(true);
        die.setRotate(false);
        faces.insert(die.value());
    }
    EXPECT_EQ(faces, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(Dice, FacesOutsideOneToSixAreClamped)
{
    Dice die;
    // Values below 1 become 1 and values above 6 become 6. Values already in 1..6 are kept.
    const struct { int given, shown; } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {6, 6}, {7, 6}, {3, 3}};
    for (const auto& c : cases) {
        die.setValue(c.given);
        EXPECT_EQ(die.value(), c.shown) << c.given;
    }
}

TEST(Dice, GroundTakesItsColour)
{
    Dice die;
    die.resize(60, 60);
    // raw() keeps all 32 bits, but painting uses only the low three bytes, with the lowest byte as
    // red. So 0x20F2EFE7 draws as (0xE7, 0xEF, 0xF2).
    die.setColor(ColorValue(0x20F2EFE7u));
    EXPECT_EQ(die.color().raw(), 0x20F2EFE7u);
    const QImage picture = die.grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(1, 1)), QColor(0xE7, 0xEF, 0xF2));
}

} // namespace
