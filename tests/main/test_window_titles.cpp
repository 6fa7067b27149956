// The program's windows as the window manager receives them: the title (_NET_WM_NAME) and the
// frame each asks for (_MOTIF_WM_HINTS) with what the window manager then allows
// (_NET_WM_ALLOWED_ACTIONS), read with xprop while the program runs on a virtual X display. The
// offscreen platform holds no such property, so each test runs itself again under xvfb-run, the
// frames test with a window manager (openbox).
#include "MainWindowFixture.h"

#include "GlobalInterface.h"
#include "GuardedApplication.h"
#include "NhapHoTen.h"
#include "PaintedCaption.h"
#include "ProgramBlock.h"
#include "Registry.h"
#include "TempDatabase.h"

#include <QAction>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <stdexcept>

namespace {

const char* const InnerRun = "QO_TITLES_UNDER_X";

// Runs this test program again on a virtual X display (with openbox when `windowManager`), for
// the tests that `filter` names; false when the tools for it are missing.
bool runUnderX(const char* filter, bool windowManager)
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const bool haveTools = !xvfbRun.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty() &&
                           (!windowManager || !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty());
    if (!haveTools)
        return false;
    QProcess inner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(InnerRun), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    inner.setProcessEnvironment(environment);
    inner.setProcessChannelMode(QProcess::MergedChannels);
    QStringList command{QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=%1").arg(QLatin1String(filter))};
    if (windowManager)
        command = QStringList{QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("openbox & sleep 1; exec \"$@\""),
                              QStringLiteral("sh")} + command;
    inner.start(xvfbRun, QStringList{QStringLiteral("-a")} + command);
    EXPECT_TRUE(inner.waitForFinished(180000));
    const QString output = QString::fromUtf8(inner.readAll());
    EXPECT_EQ(inner.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    return true;
}

void skipWithout(const char* tools)
{
    GTEST_SKIP() << tools << " are needed to see the windows as the window manager does";
}

// Whether this is the run on the virtual X display. The first run starts it for the tests `filter`
// names and then ends (skipped when `tools` are missing).
bool insideX(const char* filter, bool windowManager, const char* tools)
{
    if (!qEnvironmentVariableIsEmpty(InnerRun)) {
        EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        return QGuiApplication::platformName() == QStringLiteral("xcb");
    }
    if (!runUnderX(filter, windowManager))
        skipWithout(tools);
    return false;
}

// The value of a window's X property as xprop prints it after " = ", or a note of what went wrong.
QString xprop(QWidget* window, const char* property)
{
    QCoreApplication::processEvents();
    QProcess xprop;
    // xprop prints a title's letters beyond ASCII as escapes unless its locale is a UTF-8 one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xprop.setProcessEnvironment(environment);
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()), QLatin1String(property)});
    if (!xprop.waitForFinished(20000))
        return QStringLiteral("(xprop did not answer)");
    const QString answer = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype equals = answer.indexOf(QStringLiteral(" = "));
    return equals >= 0 ? answer.mid(equals + 3) : answer;
}

// The window's _NET_WM_NAME.
QString windowManagerName(QWidget* window)
{
    QString name = xprop(window, "_NET_WM_NAME"); // "title"
    if (name.startsWith(u'"') && name.endsWith(u'"'))
        name = name.mid(1, name.size() - 2);
    return name;
}

// Opens a modal window with `open`, reads it with `read` while it runs, and closes it.
template <typename Result>
Result whileModal(const std::function<void()>& open, const std::function<Result(QWidget*)>& read, Result none)
{
    Result result = none;
    ModalWatch<QWidget> watch([&](QWidget& modal) {
        result = read(&modal);
        modal.close();
    });
    open();
    return result;
}

QString modalTitle(const std::function<void()>& open)
{
    return whileModal<QString>(open, windowManagerName, QStringLiteral("(no window opened)"));
}

TEST(WindowTitles, AreExactlyTheWindowsOwnCaptions)
{
    if (!insideX("WindowTitles.*", false, "xvfb-run and xprop"))
        return;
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

// The border icons of a frame.
struct Frame
{
    bool menu, close, minimise, maximise;
    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Frame& f)
{
    return out << "{menu " << f.menu << ", close " << f.close << ", minimise " << f.minimise << ", maximise "
               << f.maximise << "}";
}

// The frame a window asks for in its Motif hints (flags, functions, decorations): what a hint
// does not give is left to the window manager, that is, allowed.
Frame askedFrame(QWidget* window)
{
    const QStringList words = xprop(window, "_MOTIF_WM_HINTS").split(QStringLiteral(", "));
    if (words.size() != 5)
        return {true, true, true, true};
    const uint flags = words[0].toUInt(nullptr, 16);
    const uint functions = flags & 1 ? words[1].toUInt(nullptr, 16) : 1;
    const uint decorations = flags & 2 ? words[2].toUInt(nullptr, 16) : 1;
    auto function = [&](uint bit) { return (functions & 1) != 0 || (functions & bit) != 0; };
    auto decoration = [&](uint bit) { return (decorations & 1) != 0 || (decorations & bit) != 0; };
    return {decoration(0x10), function(0x20), function(0x08) || decoration(0x20), function(0x10) || decoration(0x40)};
}

// Whether the window manager lets the window be resized (its size hints decide).
bool resizable(QWidget* window)
{
    return xprop(window, "_NET_WM_ALLOWED_ACTIONS").contains(QStringLiteral("_NET_WM_ACTION_RESIZE"));
}

// Whether the window manager gave the window a title bar: its frame is taller above than aside.
bool titleBar(QWidget* window)
{
    const QStringList extents = xprop(window, "_NET_FRAME_EXTENTS").split(QStringLiteral(", ")); // left, right, top, bottom
    return extents.size() == 4 && extents[2].toInt() > extents[0].toInt() + 4;
}

// The border icons a user meets: on a title bar of the window manager's, one for each action it
// allows (openbox allows minimising every window whatever the window asks); without one, those of
// the window's painted caption, whose right click opens the system menu.
Frame shownFrame(QWidget* window)
{
    if (titleBar(window)) {
        const QString actions = xprop(window, "_NET_WM_ALLOWED_ACTIONS");
        return {true, actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")),
                actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")),
                actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"))};
    }
    const auto* caption = window->findChild<PaintedCaption*>(QStringLiteral("ElFormCaption1"));
    if (!caption)
        return {false, false, false, false};
    const auto buttons = caption->buttons();
    return {buttons != PaintedCaption::NoButton, buttons.testFlag(PaintedCaption::CloseButton),
            buttons.testFlag(PaintedCaption::MinimiseButton), buttons.testFlag(PaintedCaption::MaximiseButton)};
}

// Each window has the border icons its design gives it: the main window a system menu, a
// minimise and a close box on a fixed frame; the message box none at all (it is closed by its buttons); the
// options window, the name prompt, the person entry window and the plain message boxes (the error
// box and the settings message) a close box on a fixed frame; the
// customisation window and the pop-up reading resizable tool windows with a close box; the reading
// windows a system menu and a maximise box but no minimise box, resizable; the person list every
// border icon, resizable. Each asks the window manager for them (_MOTIF_WM_HINTS); where
// the window manager would add icons the window must not have, the window paints its own caption
// bar and asks for a frame without a title bar.
TEST(WindowFrames, HaveTheirOwnBorderIconsOnly)
{
    if (!insideX("WindowFrames.*", true, "xvfb-run, xprop and openbox"))
        return;
    TempDatabase database;
    ASSERT_TRUE(database.isValid()) << qPrintable(database.error());
    struct Seen
    {
        Frame asked, shown;
        bool resizable, titleBar;
    };
    QMap<QString, Seen> seen;
    auto look = [&](const QString& name, QWidget* window) {
        seen[name] = {askedFrame(window), shownFrame(window), resizable(window), titleBar(window)};
    };
    auto lookModal = [&](const QString& name, const std::function<void()>& open) {
        whileModal<bool>(open, [&](QWidget* window) { look(name, window); return true; }, false);
    };
    QTimer::singleShot(500, [&] {
        look(QStringLiteral("main"), frmMain);
        lookModal(QStringLiteral("message"), [] { ShowMsgDlg(QStringLiteral(u"Ất Ệ Ố"), 0, 0); });
        lookModal(QStringLiteral("options"), [] { frmMain->acTuychonHethong->trigger(); });
        lookModal(QStringLiteral("customisation"), [] { frmMain->acTuychonGiaodien->trigger(); });
        lookModal(QStringLiteral("study"), [] { frmMain->btnHocDichClick(); });
        lookModal(QStringLiteral("Mai Hoa detail"), [] {
            frmMain->btnMaihoaClick();
            frmMain->acChitietQueMaiHoaExecute();
        });
        lookModal(QStringLiteral("pop-up reading"), [] { frmMain->acThongtinDich->trigger(); });
        lookModal(QStringLiteral("name prompt"), [] { AskPersonName(frmMain); });
        frmMain->btnBattuClick();
        lookModal(QStringLiteral("person entry"), [] { frmMain->acLuuThongtin->trigger(); });
        lookModal(QStringLiteral("person list"), [] { frmMain->acMoThongtin->trigger(); });
        lookModal(QStringLiteral("error box"), [] {
            GuardedApplication::guarded([]() -> bool { throw std::runtime_error("lỗi"); });
        });
        lookModal(QStringLiteral("settings message"), [] {
            Registry store;
            store.openKey(InterfaceRegKey, true);
            store.writeString(QStringLiteral("BorderColor"), QStringLiteral("x"));
            ReadInterfaceSettings();
        });
        frmMain->close();
    });
    EXPECT_EQ(RunProgram(*qApp, database.folder()), 0);

    const struct
    {
        const char* name;
        Frame asked, shown; // menu, close, minimise, maximise
        bool resizable, titleBar;
    } expected[] = {
        {"main", {false, true, true, false}, {true, true, true, false}, false, false},
        {"message", {false, false, false, false}, {false, false, false, false}, false, false},
        {"options", {false, true, false, false}, {true, true, false, false}, false, false},
        {"customisation", {false, true, false, false}, {true, true, false, false}, true, false},
        {"study", {false, true, false, true}, {true, true, false, true}, true, false},
        {"Mai Hoa detail", {false, true, false, true}, {true, true, false, true}, true, false},
        {"pop-up reading", {false, true, false, false}, {true, true, false, false}, true, false},
        {"name prompt", {false, true, false, false}, {true, true, false, false}, false, false},
        {"person entry", {false, true, false, false}, {true, true, false, false}, false, false},
        {"person list", {true, true, true, true}, {true, true, true, true}, true, true},
        {"error box", {false, true, false, false}, {true, true, false, false}, false, false},
        {"settings message", {false, true, false, false}, {true, true, false, false}, false, false},
    };
    for (const auto& e : expected) {
        const QString name = QString::fromLatin1(e.name);
        ASSERT_TRUE(seen.contains(name)) << e.name << " did not open";
        EXPECT_EQ(seen[name].asked, e.asked) << e.name;
        EXPECT_EQ(seen[name].shown, e.shown) << e.name;
        EXPECT_EQ(seen[name].resizable, e.resizable) << e.name;
        EXPECT_EQ(seen[name].titleBar, e.titleBar) << e.name;
    }
}

// The outer rectangle of a window's frame on the X screen: where the window stands, grown by the
// frame the window manager reports.
QRect frameOnScreen(QWidget* window)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    if (!xwininfo.waitForFinished(20000))
        return {};
    int x = 0, y = 0;
    for (const QString& line : QString::fromUtf8(xwininfo.readAllStandardOutput()).split(u'\n')) {
        const QString value = line.section(u':', 1).trimmed();
        if (line.contains(QStringLiteral("Absolute upper-left X")))
            x = value.toInt();
        else if (line.contains(QStringLiteral("Absolute upper-left Y")))
            y = value.toInt();
    }
    const QStringList extents = xprop(window, "_NET_FRAME_EXTENTS").split(QStringLiteral(", ")); // left, right, top, bottom
    if (extents.size() != 4)
        return {};
    return QRect(QPoint(x, y), window->size())
        .adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
}

// The two-hourly reading stands with its whole frame in the bottom-right corner of the screen,
// however wide a border the window manager gives it: beside the main window, whose frame it is
// first taken to have, and while the main window is hidden in the notification area.
TEST(PopUpReading, StandsWhollyInTheScreensBottomRightCorner)
{
    if (!insideX("PopUpReading.*", true, "xvfb-run, xprop and openbox"))
        return;
    TempDatabase database;
    ASSERT_TRUE(database.isValid()) << qPrintable(database.error());
    QRect screen;
    QMap<QString, QRect> frames;
    auto look = [&](const QString& name) {
        whileModal<bool>([] { frmMain->acThongtinDich->trigger(); },
                         [&](QWidget* tip) {
                             screen = tip->screen()->availableGeometry();
                             // The window manager frames the window a moment after it is shown.
                             QRect& frame = frames[name];
                             waitUntil([&] {
                                 frame = frameOnScreen(tip);
                                 return frame.isValid() && frame.bottomRight() == screen.bottomRight();
                             }, 3000);
                             return true;
                         }, false);
    };
    QTimer::singleShot(500, [&] {
        look(QStringLiteral("beside the main window"));
        frmMain->hide();
        look(QStringLiteral("main window hidden"));
        frmMain->show();
        frmMain->close();
    });
    EXPECT_EQ(RunProgram(*qApp, database.folder()), 0);
    ASSERT_EQ(frames.size(), 2);
    for (auto [name, frame] : frames.asKeyValueRange()) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(frame.isValid()) << "the window manager reported no frame";
        EXPECT_TRUE(screen.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                            << frame.height() << " on " << screen.width() << "x" << screen.height();
        EXPECT_EQ(frame.right(), screen.right());
        EXPECT_EQ(frame.bottom(), screen.bottom());
    }
}

} // namespace
