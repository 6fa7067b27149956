#pragma once
// A main window as the program builds it: interface settings loaded from the test's empty settings
// folder (so the default style), the clock fixed to a known moment, the message boxes owned by the
// window, and the hexagram database opened on a copy of the built KINHDICH.GDB, as at start-up.
#include "../data/test_msgdlg_support.h"
#include "Clock.h"
#include "DMInterface.h"
#include "GradientLabel.h"
#include "GlobalInterface.h"
#include "MainUnit.h"
#include "MsgDlgForm.h"
#include "TempDatabase.h"
#include "Wait.h"
#include "frmDMIChing.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& point)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, QPointF(point), widget->mapToGlobal(QPointF(point)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void click(QWidget* widget, const QPoint& point)
{
    sendMouse(widget, QEvent::MouseButtonPress, point);
    sendMouse(widget, QEvent::MouseButtonRelease, point);
}

// What the shared hexagram figure shows.
struct Figure
{
    QString lines; // bottom to top: '|' a whole bar, ':' two halves, ' ' nothing, '?' anything else
    bool name;
    bool marker;
};

inline Figure figureOf(const TfrmMain& w)
{
    Figure figure{QString(), !w.lblQueDich->isHidden(), !w.lblHaoDong->isHidden()};
    for (int line = 1; line <= 6; ++line) {
        const bool whole = !w.lblHaoDuong[size_t(line)]->isHidden();
        const bool left = !w.lblHaoAmLeft[size_t(line)]->isHidden();
        const bool right = !w.lblHaoAmRight[size_t(line)]->isHidden();
        figure.lines += whole && !left && !right ? QLatin1Char('|')
                      : !whole && left && right  ? QLatin1Char(':')
                      : !whole && !left && !right ? QLatin1Char(' ')
                                                   : QLatin1Char('?');
    }
    return figure;
}

class MainWindowTest : public ::testing::Test
{
protected:
    // 6 June 2024, the first day of the fifth lunar month, 09:30.
    static QDateTime startMoment() { return QDateTime(QDate(2024, 6, 6), QTime(9, 30)); }

    void SetUp() override
    {
        // The book first, as at start-up: opening the Mai Hoa and birth-chart pages casts.
        ASSERT_TRUE(database.isValid()) << qPrintable(database.error());
        dataModule = std::make_unique<TIchingDM>(nullptr, database.folder());
        ASSERT_TRUE(dataModule->ConnectionDB->isConnected());
        Clock::setFixed(startMoment());
        SetInterfaceRegKey(QStringLiteral("SoftWare\\QUAVEL\\ORVEN\\Interface"));
        interfaceModule = std::make_unique<TInterfaceDM>();
        window = std::make_unique<TfrmMain>();
        frmMain = window.get();
        // The clock stands still at moments the tests choose, and the two-hourly reading falls on
        // a moment drawn at random: where the two met, its window would wait for an answer in a
        // test that lets the event loop run. No reading comes unless a test schedules one.
        window->TipHour.fill(-1);
        SetMsgDlgOwner(window.get());
        window->show();
    }

    void TearDown() override
    {
        SetMsgDlgOwner(nullptr);
        window.reset();
        interfaceModule.reset();
        dataModule.reset();
        Clock::reset();
    }

    TempDatabase database;
    std::unique_ptr<TIchingDM> dataModule;
    std::unique_ptr<TInterfaceDM> interfaceModule;
    std::unique_ptr<TfrmMain> window;
};

// The pages that read the book, under a name of their own.
class MainWindowWithDatabaseTest : public MainWindowTest
{
};
