#pragma once
// A main window as the program builds it: interface settings loaded from the test's empty settings
// folder (so the default style), the clock fixed to a known moment, the message boxes owned by the
// window. No database: the pages tested here do not read it.
#include "Clock.h"
#include "DMInterface.h"
#include "GlobalInterface.h"
#include "MainUnit.h"
#include "MsgDlgForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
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

class MainWindowTest : public ::testing::Test
{
protected:
    // 6 June 2024, the first day of the fifth lunar month, 09:30.
    static QDateTime startMoment() { return QDateTime(QDate(2024, 6, 6), QTime(9, 30)); }

    void SetUp() override
    {
        Clock::setFixed(startMoment());
        SetInterfaceRegKey(QStringLiteral("SoftWare\\QUAVEL\\ORVEN\\Interface"));
        interfaceModule = std::make_unique<TInterfaceDM>();
        window = std::make_unique<TfrmMain>();
        frmMain = window.get();
        SetMsgDlgOwner(window.get());
        window->show();
    }

    void TearDown() override
    {
        SetMsgDlgOwner(nullptr);
        window.reset();
        interfaceModule.reset();
        Clock::reset();
    }

    std::unique_ptr<TInterfaceDM> interfaceModule;
    std::unique_ptr<TfrmMain> window;
};
