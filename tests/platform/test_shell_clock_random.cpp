// The desktop hand-off, the settable clock, the clock control and the random generator.
#include "Clock.h"
#include "ClockControl.h"
#include "RandomSource.h"
#include "ShellOpen.h"
#include "Wait.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture that swaps the real desktop hand-off for a handler that records every request and
// reports success, so tests see what would be handed on without starting anything.
struct ShellOpenTest : ::testing::Test
{
    void SetUp() override
    {
        ShellOpen::setHandler([this](const ShellOpen::Request& request) {
            requests.push_back(request);
            return true;
        });
    }
    // An empty handler restores the default hand-off, so later tests are not left recording into a
    // destroyed fixture.
    void TearDown() override { ShellOpen::setHandler({}); }

    // Writes a shell script that, when run, writes "mode=" and QO_SHOW_MODE into started.txt
    // beside itself. The execute bits are added only when executable is true, so tests can tell a
    // runnable file from a plain one.
    QString makeFile(const QString& name, bool executable)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho \"mode=$QO_SHOW_MODE\" > \"$(dirname \"$0\")/started.txt\"\n");
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
        return file.fileName();
    }

    QTemporaryDir folder;
    std::vector<ShellOpen::Request> requests;
};

TEST_F(ShellOpenTest, MissingFilesAreNotHandedOn)
{
    EXPECT_FALSE(ShellOpen::openDocument(folder.filePath("VELMORIAHelp.pdf")));
    EXPECT_FALSE(ShellOpen::startProgram(folder.filePath("QUAVELIntro.exe"), ShellOpen::ShowMode::Maximized));
    // The file exists but has no execute bits, so startProgram refuses it just like a missing
    // file.
    EXPECT_FALSE(ShellOpen::startProgram(makeFile("plain.txt", false), ShellOpen::ShowMode::Normal));
    EXPECT_FALSE(ShellOpen::openDocument(folder.path())); // a folder is not a document
    EXPECT_FALSE(ShellOpen::openAddress(QStringLiteral("  ")));
    EXPECT_TRUE(requests.empty());
}

TEST_F(ShellOpenTest, PresentFilesAndAddressesAreHandedOnWithTheirMode)
{
    const QString document = makeFile("VELMORIAAbout.pdf", false);
    const QString program = makeFile("QUAVELIntro.exe", true);
    EXPECT_TRUE(ShellOpen::openDocument(document));
    EXPECT_TRUE(ShellOpen::startProgram(program, ShellOpen::ShowMode::Maximized));
    // The spaces around the address are trimmed before hand-off, as the check on requests[2]
    // shows.
    EXPECT_TRUE(ShellOpen::openAddress(QStringLiteral(" www.example.org ")));
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].kind, ShellOpen::Kind::Document);
    EXPECT_EQ(requests[0].target, document);
    // openDocument takes no show mode and is recorded with Normal.
    EXPECT_EQ(requests[0].mode, ShellOpen::ShowMode::Normal);
    EXPECT_EQ(requests[1].kind, ShellOpen::Kind::Program);
    EXPECT_EQ(requests[1].mode, ShellOpen::ShowMode::Maximized);
    EXPECT_EQ(requests[2].kind, ShellOpen::Kind::Address);
    EXPECT_EQ(requests[2].target, "www.example.org");
}

TEST_F(ShellOpenTest, AProgramIsReallyStartedWithItsShowMode)
{
    // With no recording handler, the default hand-off really runs the script, and the program is
    // expected to find its show mode in QO_SHOW_MODE.
    ShellOpen::setHandler({});
    const QString program = makeFile("intro.sh", true);
    ASSERT_TRUE(ShellOpen::startProgram(program, ShellOpen::ShowMode::Maximized));
    QFile result(folder.filePath("started.txt"));
    // The script runs in its own process, so the test polls until the file exists and is not
    // empty.
    waitUntil([&] { return result.exists() && result.size() > 0; });
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll().trimmed(), "mode=maximized");
}

TEST(Clock, CanBeFixedAndReleased)
{
    const QDateTime moment(QDate(2006, 1, 29), QTime(23, 30, 0));
    Clock::setFixed(moment);
    EXPECT_EQ(Clock::now(), moment);
    EXPECT_EQ(Clock::today(), QDate(2006, 1, 29));
    Clock::reset();
    // Once released, the clock follows system time again; five seconds of slack allows for a slow
    // machine.
    EXPECT_LT(std::abs(Clock::now().secsTo(QDateTime::currentDateTime())), 5);
}

TEST(ClockControl, AsksItsOwnerForTheTimeAtEveryTick)
{
    Clock::setFixed(QDateTime(QDate(2024, 5, 15), QTime(9, 41, 0)));
    ClockControl clock;
    QList<QTime> asked;
    QObject::connect(&clock, &ClockControl::getTime, [&](QTime& time) {
        asked << time;
        time = time.addSecs(60); // the owner may change what is shown
    });
    clock.tick();
    EXPECT_EQ(asked, QList<QTime>({QTime(9, 41, 0)}));
    // The handler added 60 seconds to the 9:41 it was given, so showing 9:42 proves the control
    // displays what the owner wrote back.
    EXPECT_EQ(clock.shownTime(), QTime(9, 42, 0));

    // Hidden, it still ticks on its own, about twice a second.
    waitUntil([&] { return asked.size() >= 3; }, 3000);
    EXPECT_GE(asked.size(), 3);
    EXPECT_FALSE(clock.isVisible());
    // The clock is static state shared by every test, so it is released here.
    Clock::reset();
}

TEST(RandomSource, FixedTestSeedRepeatsARun)
{
    // While a test seed is set, seedFromClock uses it instead of the time, so each call to draw
    // restarts the same sequence.
    RandomSource::setTestSeed(1234u);
    auto draw = [] {
        RandomSource::seedFromClock();
        QList<int> values;
        for (int i = 0; i < 20; ++i)
            values << RandomSource::between(1, 44);
        return values;
    };
    const QList<int> first = draw();
    EXPECT_EQ(draw(), first);
    RandomSource::setTestSeed(std::nullopt);
    for (int value : first) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 44);
    }
}

TEST(RandomSource, RangesIncludeBothEndsAndPicksComeFromTheList)
{
    RandomSource::seed(99);
    bool sawLow = false, sawHigh = false;
    // Four hundred draws over six values make it all but certain that both ends appear if they can
    // be reached.
    for (int i = 0; i < 400; ++i) {
        const int value = RandomSource::between(6, 1); // given the wrong way round
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 6);
        sawLow |= value == 1;
        sawHigh |= value == 6;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(RandomSource::between(3, 3), 3);
    const QStringList words = {QStringLiteral("Càn"), QStringLiteral("Khôn")};
    EXPECT_TRUE(words.contains(RandomSource::pick(words)));
    // Picking from an empty list yields an empty string.
    EXPECT_EQ(RandomSource::pick({}), QString());
}

} // namespace
