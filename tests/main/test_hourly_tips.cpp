// The two-hourly reading on the main window's clock, and the commands that open the study, asking
// and about windows.
#include "MainWindowFixture.h"

#include "ClockControl.h"
#include "Giothieu.h"
#include "GraphicButton.h"
#include "HocDich.h"
#include "HoiQUAVEL.h"
#include "TempDatabase.h"
#include "ThongtinDichly.h"
#include "frmDMIChing.h"

#include <QAction>
#include <QScreen>

namespace {

class HourlyTipsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_db.isValid()) << qPrintable(m_db.error());
        dm = std::make_unique<TIchingDM>(nullptr, m_db.folder());
        ASSERT_TRUE(dm->ConnectionDB->isConnected());
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        dm.reset();
    }

    // The moment of each period, index 1 Tý to 12 Hợi.
    void setMoments(const std::array<int, 13>& hours, const std::array<int, 13>& minutes)
    {
        window->TipHour = hours;
        window->TipMinute = minutes;
    }

    // One tick of the hidden clock at `moment`.
    void tickAt(const QDateTime& moment)
    {
        Clock::setFixed(moment);
        window->RxClock1->tick();
    }

    TempDatabase m_db;
    std::unique_ptr<TIchingDM> dm;
};

// Closes every pop-up as soon as it is shown and notes when and where it came.
class PopupWatcher
{
public:
    QList<QDateTime> shownAt;
    QList<QRect> frames;
    QList<bool> coveredWindow;

private:
    ModalWatch<TfrmThongtinDichly> m_watch{[this](TfrmThongtinDichly& tip) {
        shownAt.append(Clock::now());
        frames.append(tip.frameGeometry());
        coveredWindow.append(frmThongtinDichly == &tip);
        tip.accept();
    }};
};

constexpr std::array<int, 13> DayHours{0, 23, 2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22};
constexpr std::array<int, 13> DayMinutes{0, 44, 1, 17, 30, 5, 12, 44, 1, 33, 20, 9, 41};

// A whole day, second by second from noon to noon, the Tý moment across midnight: one pop-up at
// each of the twelve moments and none at any other second; at 00:44 (the Tý minute in the wrong
// hour) none.
TEST_F(HourlyTipsTest, OnePopupInEachPeriodAtItsMoment)
{
    setMoments(DayHours, DayMinutes);
    PopupWatcher watcher;
    const QDateTime noon(QDate(2024, 6, 6), QTime(12, 0));
    for (int second = 0; second < 24 * 3600; ++second) {
        const QDateTime moment = noon.addSecs(second);
        tickAt(moment);
        if (moment.time().second() == 0) { // the clock ticks two or three times in a second
            tickAt(moment);
            tickAt(moment);
        }
    }
    const QList<QDateTime> expected{
        QDateTime(QDate(2024, 6, 6), QTime(14, 1)),  QDateTime(QDate(2024, 6, 6), QTime(15, 33)),
        QDateTime(QDate(2024, 6, 6), QTime(18, 20)), QDateTime(QDate(2024, 6, 6), QTime(19, 9)),
        QDateTime(QDate(2024, 6, 6), QTime(22, 41)), QDateTime(QDate(2024, 6, 6), QTime(23, 44)),
        QDateTime(QDate(2024, 6, 7), QTime(2, 1)),   QDateTime(QDate(2024, 6, 7), QTime(3, 17)),
        QDateTime(QDate(2024, 6, 7), QTime(6, 30)),  QDateTime(QDate(2024, 6, 7), QTime(7, 5)),
        QDateTime(QDate(2024, 6, 7), QTime(10, 12)), QDateTime(QDate(2024, 6, 7), QTime(11, 44)),
    };
    EXPECT_EQ(watcher.shownAt, expected);
    EXPECT_EQ(frmThongtinDichly, nullptr);
}

TEST_F(HourlyTipsTest, PopupStandsInTheBottomRightCornerOfTheFreeScreen)
{
    setMoments(DayHours, DayMinutes);
    PopupWatcher watcher;
    tickAt(QDateTime(QDate(2024, 6, 6), QTime(10, 12)));
    ASSERT_EQ(watcher.frames.size(), 1);
    const QRect free = window->screen()->availableGeometry();
    EXPECT_EQ(watcher.frames.first().right(), free.right());
    EXPECT_EQ(watcher.frames.first().bottom(), free.bottom());
    EXPECT_TRUE(watcher.coveredWindow.first()); // known as the open pop-up while it showed
}

TEST_F(HourlyTipsTest, PopupComesWhileTheMainWindowIsHidden)
{
    setMoments(DayHours, DayMinutes);
    window->ElFormCaption1Buttons0Click();
    ASSERT_FALSE(window->isVisible());
    PopupWatcher watcher;
    tickAt(QDateTime(QDate(2024, 6, 6), QTime(7, 5)));
    EXPECT_EQ(watcher.shownAt.size(), 1);
    EXPECT_FALSE(window->isVisible()); // the reading does not bring the main window back
}

// With the about window open, the pop-up comes on top of it; closed, the about window is the
// modal window again.
TEST_F(HourlyTipsTest, PopupComesOverAnotherModalWindow)
{
    setMoments(DayHours, DayMinutes);
    PopupWatcher watcher;
    bool aboutAgain = false;
    whenShown<TfrmGioithieu>([&](TfrmGioithieu& about) {
        tickAt(QDateTime(QDate(2024, 6, 7), QTime(3, 17)));
        aboutAgain = QApplication::activeModalWidget() == &about;
        about.close();
    });
    window->btnGioiThieu->click();
    EXPECT_EQ(watcher.shownAt.size(), 1);
    EXPECT_TRUE(aboutAgain);
}

TEST_F(HourlyTipsTest, CommandsOpenTheStudyAskingAndAboutWindows)
{
    ModalWatch<TfrmHocDich> studied([](TfrmHocDich& w) { w.close(); });
    ModalWatch<TfrmHoiQUAVEL> asked([](TfrmHoiQUAVEL& w) { w.close(); });
    ModalWatch<TfrmGioithieu> about([](TfrmGioithieu& w) { w.close(); });
    window->btnHocDich->click();
    window->trayMenuStudy->trigger();
    window->btnHoiQUAVEL->click();
    window->btnGioiThieu->click();
    window->helpMenuAbout->trigger();
    window->btnGioiThieu->click();
    EXPECT_EQ(studied.seen, 2);
    EXPECT_EQ(asked.seen, 1);
    EXPECT_EQ(about.seen, 3);
    // Each window lived for its one showing.
    EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
