// The titles of the program's windows as the window manager receives them: the X property
// _NET_WM_NAME of each window, read with xprop while the program runs on a virtual X display.
// The offscreen platform holds no such property, so the test runs itself again under xvfb-run.
#include "MainWindowFixture.h"

#include "ProgramBlock.h"
#include "TempDatabase.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {

const char* const InnerRun = "QO_TITLES_UNDER_X";

// The window's _NET_WM_NAME, or a note of what went wrong.
QString windowManagerName(QWidget* window)
{
    QCoreApplication::processEvents();
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(20000))
        return QStringLiteral("(xprop did not answer)");
    // _NET_WM_NAME(UTF8_STRING) = "title"
    const QString answer = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype first = answer.indexOf(u'"');
    const qsizetype last = answer.lastIndexOf(u'"');
    return first >= 0 && last > first ? answer.mid(first + 1, last - first - 1) : answer;
}

// Opens a modal window with `open`, reads its title while it runs, and closes it.
QString modalTitle(const std::function<void()>& open)
{
    QString title = QStringLiteral("(no window opened)");
    ModalWatch<QWidget> watch([&title](QWidget& modal) {
        title = windowManagerName(&modal);
        modal.close();
    });
    open();
    return title;
}

TEST(WindowTitles, AreExactlyTheWindowsOwnCaptions)
{
    if (qEnvironmentVariableIsEmpty(InnerRun)) {
        const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfbRun.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            GTEST_SKIP() << "xvfb-run and xprop are needed to see the titles as the window manager does";
        QProcess inner;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(InnerRun), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        inner.setProcessEnvironment(environment);
        inner.setProcessChannelMode(QProcess::MergedChannels);
        inner.start(xvfbRun, {QStringLiteral("-a"), QCoreApplication::applicationFilePath(),
                              QStringLiteral("--gtest_filter=WindowTitles.*")});
        ASSERT_TRUE(inner.waitForFinished(180000));
        const QString output = QString::fromUtf8(inner.readAll());
        EXPECT_EQ(inner.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
        return;
    }

    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TempDatabase database;
    ASSERT_TRUE(database.isValid()) << qPrintable(database.error());
    QStringList titles;
    QTimer::singleShot(500, [&] {
        titles << windowManagerName(frmMain);
        titles << modalTitle([] { ShowMsgDlg(QStringLiteral(u"Ất Ệ Ố"), 0, 0); });
        titles << modalTitle([] { frmMain->acTuychonHethong->trigger(); });
        titles << modalTitle([] { frmMain->acTuychonGiaodien->trigger(); });
        frmMain->close();
    });
    EXPECT_EQ(RunProgram(*qApp, database.folder()), 0);
    EXPECT_EQ(titles, QStringList({QStringLiteral("QUAVEL ORVEN 2.0"), QStringLiteral(u"Thông báo."),
                                   QStringLiteral(u"Tùy chọn"), QStringLiteral(u"Tùy chọn giao diện")}));
}

} // namespace
