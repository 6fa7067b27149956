// The two-hourly reading pop-up and the commands that open the study, asking and about windows.
#include "MainUnit.h"

#include "Clock.h"
#include "CornerPlacement.h"
#include "Giothieu.h"
#include "HocDich.h"
#include "HoiQUAVEL.h"
#include "RandomSource.h"
#include "ThongtinDichly.h"

#include <QAction>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

// The period (1 Tý to 12 Hợi) an hour of the day belongs to.
int periodOfHour(int hour)
{
    return hour == 0 || hour == 23 ? 1 : (hour + 1) / 2 + 1;
}

} // namespace

void TfrmMain::ScheduleHourlyTips()
{
    RandomSource::seedFromClock();
    for (int period = 1; period <= 12; ++period) {
        TipHour[size_t(period)] = period == 1 ? 23 : RandomSource::between(2 * period - 3, 2 * period - 2);
        TipMinute[size_t(period)] = RandomSource::between(1, 44);
    }
}

void TfrmMain::RxClock1GetTime(QTime& time)
{
    const int period = periodOfHour(time.hour());
    if (time.hour() != TipHour[size_t(period)] || time.minute() != TipMinute[size_t(period)] || time.second() != 0)
        return;
    // A reading closed within its own second does not come again at the next tick.
    const QDate today = Clock::today();
    if (today == m_lastTipDay && period == m_lastTipPeriod)
        return;
    m_lastTipDay = today;
    m_lastTipPeriod = period;
    acThongtinDich->trigger();
}

void TfrmMain::placeTipWindow(QWidget* tip)
{
    // Bottom-right of the free part of the screen that shows the main window, clear of any panel.
    // Until the window manager has framed the pop-up, its frame is taken to be like ours.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen)
        PlaceAtBottomRight(tip, screen->availableGeometry(), WindowFrame(this));
}

void TfrmMain::acThongtinDichExecute()
{
    if (frmThongtinDichly)
        return;
    struct Release
    {
        ~Release() { frmThongtinDichly = nullptr; }
    } release;
    ShowReadingWindow<TfrmThongtinDichly>(this, BuildCursor::HourGlass, [this](TfrmThongtinDichly& w) {
        frmThongtinDichly = &w;
        w.CastRandomTip();
        w.ShowTipQueSe();
        placeTipWindow(&w);
        // Once shown, come on top of whatever window of ours is open.
        QTimer::singleShot(0, &w, [tip = QPointer<TfrmThongtinDichly>(&w)] {
            if (!tip)
                return;
            tip->raise();
            tip->activateWindow();
        });
    });
}

void TfrmMain::btnHocDichClick()
{
    ShowHocDich(this);
}

void TfrmMain::btnHoiQUAVELClick()
{
    ShowHoiQUAVEL(this);
}

void TfrmMain::btnGioiThieuClick()
{
    TfrmGioithieu window(this);
    window.exec();
}
