#pragma once
// A main window as the program builds it: interface settings loaded from the test's empty settings
// folder (so the default style), the clock fixed to a known moment, the message boxes owned by the
// window, and the hexagram database opened on a copy of the built KINHDICH.GDB, as at start-up.
#include "Clock.h"
#include "DMInterface.h"
#include "GradientLabel.h"
#include "GlobalInterface.h"
#include "MainUnit.h"
#include "MsgDlgForm.h"
#include "TempDatabase.h"
#include "frmDMIChing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Runs `check` on the next message box shown and presses the button named `button` in it.
inline void answerNextMessageBox(const char* button, std::function<void(TMsgDlgFrm&)> check = {})
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button, check] {
        auto* box = qobject_cast<TMsgDlgFrm*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        if (check)
            check(*box);
        if (auto* pressed = box->findChild<QPushButton*>(QString::fromLatin1(button)))
            pressed->click();
        else
            box->done(0);
    });
    poll->start();
}

// Runs the event loop until `done` holds or `milliseconds` pass; whether it holds.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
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

// While it lives, answers every message box of the program with its close button and keeps the
// boxes' texts.
class MessageBoxWatch
{
public:
    MessageBoxWatch()
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            auto* box = qobject_cast<TMsgDlgFrm*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->LblContent->text();
            if (box->btnClose->isVisible())
                box->btnClose->click();
            else
                box->done(0);
        });
        m_poll.start();
    }

    QStringList texts;

private:
    QTimer m_poll;
};

// While it lives, lets `check` look at each modal `Window` that opens (message boxes aside), then
// closes it.
template <typename Window>
class ModalWindowWatch
{
public:
    explicit ModalWindowWatch(std::function<void(Window&)> check) : m_check(std::move(check))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            if (!window || window == m_last || qobject_cast<TMsgDlgFrm*>(window))
                return;
            m_last = window;
            ++opened;
            m_check(*window);
            window->reject();
        });
        m_poll.start();
    }

    int opened = 0;

private:
    std::function<void(Window&)> m_check;
    QPointer<Window> m_last;
    QTimer m_poll;
};
