// The program block: start-up in order, the failed start, and what ends the program.
#include "MainWindowFixture.h"

#include "BookPages.h"
#include "ChildTest.h"
#include "DatasetConnection.h"
#include "IcuLoadFilter.h"
#include "ProgramBlock.h"
#include "ScreenlessStart.h"
#include "SingleInstance.h"
#include "StuckReader.h"
#include "TempDatabase.h"
#include "TerminationSignals.h"
#include "frmDMIChing.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>

#include <csignal>
#include <signal.h>
#include <unistd.h>

namespace {

// Counts the message boxes and notes whether the main window was ever shown.
class StartWatcher : public QObject
{
public:
    StartWatcher() { qApp->installEventFilter(this); }
    ~StartWatcher() override { qApp->removeEventFilter(this); }

    int messageBoxes = 0;
    bool mainWindowShown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (qobject_cast<TMsgDlgFrm*>(watched))
                ++messageBoxes;
            if (watched->objectName() == QLatin1String("frmMain"))
                mainWindowShown = true;
        }
        return false;
    }
};

// Ends a message loop that would otherwise run on, and tells the test it had to.
struct Watchdog
{
    static constexpr int Code = 99;
    Watchdog()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            QCoreApplication::exit(Code);
        });
        timer.start(30000);
    }
    QTimer timer;
};

TEST(ProgramStart, WithoutTheDatabaseShowsOneMessageThenEnds)
{
    QTemporaryDir emptyFolder;
    StartWatcher watcher;
    Watchdog watchdog;
    answerNextMessageBox("btnClose", [](TMsgDlgFrm& box) {
        // Steps before the database: the settings key and the interface module.
        EXPECT_EQ(InterfaceRegKey, "SoftWare\\QUAVEL\\ORVEN\\Interface");
        EXPECT_NE(InterfaceDM, nullptr);
        // The window is built while the book opens, and shown only once it is open.
        EXPECT_TRUE(frmMain == nullptr || !frmMain->isVisible());
        EXPECT_EQ(box.parentWidget(), nullptr);
        EXPECT_EQ(box.LblContent->text(), "Không khởi động được chương trình! (Lỗi Local DB)");
        EXPECT_TRUE(box.btnClose->isVisibleTo(&box));
        EXPECT_FALSE(box.btnYes->isVisibleTo(&box));
        EXPECT_TRUE(box.IInformation->isVisibleTo(&box));
    });
    const int code = RunProgram(*qApp, emptyFolder.path());
    EXPECT_NE(code, Watchdog::Code) << "the program waited for input after the message";
    EXPECT_EQ(code, 1) << "a failed start must say so to whoever started it";
    EXPECT_EQ(watcher.messageBoxes, 1);
    EXPECT_FALSE(watcher.mainWindowShown); // a failed start shows no window behind its message
    EXPECT_EQ(frmMain, nullptr);
    EXPECT_EQ(IchingDM, nullptr);
}

TEST(ProgramStart, RunsWithTheDatabaseUntilTheExitQuestionIsAnsweredYes)
{
    TempDatabase database;
    ASSERT_TRUE(database.isValid()) << qPrintable(database.error());
    StartWatcher watcher;
    Watchdog watchdog;
    bool checked = false;
    const qsizetype connectionsBefore = QSqlDatabase::connectionNames().size();
    QTimer::singleShot(300, [&] {
        ASSERT_NE(frmMain, nullptr);
        EXPECT_TRUE(frmMain->isVisible());
        EXPECT_EQ(frmMain->pgSolvane->currentIndex(), 0);
        EXPECT_TRUE(IchingDM->ConnectionDB->isConnected());
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), connectionsBefore + 1)
            << "the book opened ahead is the data module's connection";
        EXPECT_EQ(watcher.messageBoxes, 0);
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"))
            << "Qt's own dialogs speak Vietnamese";
        checked = true;
        answerNextMessageBox("btnYes");
        frmMain->btnThoatClick();
    });
    // As main() does: the book starts opening before the window is built.
    PrepareProgram(database.folder());
    EXPECT_EQ(RunProgram(*qApp, database.folder()), 0);
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), connectionsBefore);
    EXPECT_TRUE(checked);
    EXPECT_EQ(watcher.messageBoxes, 1);
}

TEST(ProgramStart, OnlyClosingTheMainWindowEndsTheProgram)
{
    TempDatabase database;
    ASSERT_TRUE(database.isValid()) << qPrintable(database.error());
    Watchdog watchdog;
    bool stillRunning = false;
    QTimer::singleShot(200, [&] {
        // Hidden in the notification area, with another window opened and closed meanwhile.
        frmMain->ElFormCaption1Buttons0Click();
        whenShown<QWidget>([](QWidget& options) { options.close(); });
        frmMain->acTuychonHethong->trigger();
        QTimer::singleShot(200, [&] {
            stillRunning = frmMain != nullptr;
            frmMain->close(); // the system's close command: no question
        });
    });
    EXPECT_EQ(RunProgram(*qApp, database.folder()), 0);
    EXPECT_TRUE(stillRunning);
}

// A FIFO in place of a settings file is a damaged settings file, never waited on: for the
// interface settings their message and the default style, for the database's the usual password;
// the window opens either way.
TEST(ProgramStart, SettingsFileThatIsAFifoIsNotWaitedOn)
{
    const struct
    {
        const char* file;
        QStringList messages;
    } cases[] = {
        {"registry.ini", {QStringLiteral("Doc thong so he thong bi loi. Xin lien he nguoi quan tri he thong")}},
        {"database.ini", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempDatabase database;
        ASSERT_TRUE(database.isValid()) << qPrintable(database.error());
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        ASSERT_TRUE(QDir().mkpath(folder));
        StuckReader fifo(QDir(folder).filePath(QLatin1String(c.file)));
        ASSERT_TRUE(fifo.made());
        Watchdog watchdog;
        QStringList messages;
        ModalWatch<QMessageBox> answer([&](QMessageBox& box) {
            messages << box.text();
            box.accept();
        });
        // Looked at once the window is up: the settings message, answered in its own loop, may
        // come later than any fixed time.
        bool windowShown = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (!frmMain || !frmMain->isVisible() || QApplication::activeModalWidget())
                return;
            look.stop();
            windowShown = true;
            EXPECT_EQ(ActiveStyleIndex, 6);
            frmMain->close();
        });
        look.start(50);
        EXPECT_EQ(RunProgram(*qApp, database.folder()), 0);
        EXPECT_TRUE(windowShown);
        EXPECT_EQ(messages, c.messages);
        EXPECT_FALSE(fifo.freed()) << "the start waited on the FIFO";
    }
}

// SIGTERM ends the program at every moment of its life, also with a message box waiting for an
// answer; a start that ended on the database message still says it failed.
TEST(ProgramStart, TerminationSignalEndsItAtEveryMoment)
{
    enum Moment { BeforeTheStart, WithTheStartUpMessageUp, WithTheWindowUp, WithTheExitQuestionUp };
    struct Case
    {
        const char* label;
        Moment moment;
        bool withDatabase;
        int code;
        bool windowShown;
    };
    const Case cases[] = {
        {"before the start", BeforeTheStart, true, 0, false},
        {"with the start-up message up", WithTheStartUpMessageUp, false, 1, false},
        {"with the window up", WithTheWindowUp, true, 0, true},
        {"with the exit question up", WithTheExitQuestionUp, true, 0, true},
    };
    CatchTerminationSignals(); // as main() does first thing
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDatabase database;
        ASSERT_TRUE(database.isValid()) << qPrintable(database.error());
        QTemporaryDir emptyFolder;
        StartWatcher watcher;
        Watchdog watchdog;
        switch (c.moment) {
        case BeforeTheStart:
            ::kill(::getpid(), SIGTERM);
            // The thread that waits for the signals may run late on a busy machine.
            ASSERT_TRUE(waitUntil([] { return TerminationRequested(); }));
            break;
        case WithTheStartUpMessageUp:
            onNextMessageBox([](TMsgDlgFrm&) { ::kill(::getpid(), SIGTERM); });
            break;
        case WithTheWindowUp:
            QTimer::singleShot(200, [] { ::kill(::getpid(), SIGTERM); });
            break;
        case WithTheExitQuestionUp:
            QTimer::singleShot(200, [] {
                onNextMessageBox([](TMsgDlgFrm&) { ::kill(::getpid(), SIGTERM); });
                frmMain->btnThoatClick();
            });
            break;
        }
        const int code = RunProgram(*qApp, c.withDatabase ? database.folder() : emptyFolder.path());
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(watcher.mainWindowShown, c.windowShown);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(frmMain, nullptr);
        EXPECT_FALSE(TerminationRequested()) << "the next run starts afresh";
    }
}

// The processes this one has started and not yet reaped.
int childProcesses()
{
    int count = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(QStringLiteral("/proc/self/task/%1/children").arg(task));
        const QByteArray pids = children.open(QIODevice::ReadOnly) ? children.readAll().simplified() : QByteArray();
        if (!pids.isEmpty())
            count += int(pids.count(' ')) + 1;
    }
    return count;
}

// A second start of the same user hands over to the running program: it touches no book, shows no
// message and ends with success once the running program has answered; the running program's
// window comes back out of the notification area.
TEST(ProgramStart, SecondStartBringsTheRunningWindowToTheFront)
{
    // The program's names, which its settings folder and so its user key follow, also when this
    // test runs before any other start.
    QCoreApplication::setOrganizationName(QStringLiteral("QUAVEL"));
    QCoreApplication::setApplicationName(QStringLiteral("ORVEN"));
    const QString userKey = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    TempDatabase database;
    ASSERT_TRUE(database.isValid()) << qPrintable(database.error());
    {
        // Another program of this user runs, answering on a thread of its own. All of it lives in
        // that thread, which this one hears from through atomics only.
        std::atomic<int> claimed{-1}; // 1 or 0 once the other program has tried to claim
        std::atomic<int> asked{0};
        std::atomic<bool> done{false};
        std::thread running([&] {
            QEventLoop loop; // gives this thread the event dispatcher its server needs
            SingleInstance other(userKey);
            const bool claimedIt = other.tryClaim();
            QObject::connect(&other, &SingleInstance::activationRequested, [&] { ++asked; });
            if (claimedIt)
                other.answerLaterStarts();
            QTimer wake; // the loop looks at `done` at least this often
            wake.start(20);
            claimed = claimedIt ? 1 : 0;
            while (!done)
                loop.processEvents(QEventLoop::WaitForMoreEvents);
        });
        while (claimed < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(claimed, 1);
        if (claimed == 1) {
            StartWatcher watcher;
            const QStringList connections = QSqlDatabase::connectionNames();
            PrepareProgram(database.folder());
            EXPECT_EQ(childProcesses(), 0) << "the book of the running program was checked";
            EXPECT_EQ(RunProgram(*qApp, database.folder()), 0);
            EXPECT_EQ(QSqlDatabase::connectionNames(), connections);
            EXPECT_EQ(watcher.messageBoxes, 0);
            EXPECT_FALSE(watcher.mainWindowShown);
            EXPECT_EQ(IchingDM, nullptr);
            EXPECT_EQ(asked, 1);
        }
        done = true;
        running.join();
    }

    // This program runs, hidden in the notification area, when the user starts it again.
    Watchdog watchdog;
    bool cameBack = false;
    QTimer::singleShot(200, [&] {
        frmMain->ElFormCaption1Buttons0Click();
        ASSERT_FALSE(frmMain->isVisible());
        std::atomic<bool> handedOver{false};
        std::thread again([&] { handedOver = SingleInstance(userKey).claim(30000) == SingleInstance::Claim::HandedOver; });
        const QDeadlineTimer deadline(30000);
        while (!frmMain->isVisible() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        cameBack = frmMain->isVisible();
        while (!handedOver && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        again.join();
        EXPECT_TRUE(handedOver);
        frmMain->close();
    });
    EXPECT_EQ(RunProgram(*qApp, database.folder()), 0);
    EXPECT_TRUE(cameBack);
}

// A later start while this one shows its start-up message hands over to it, and brings the message
// to the front, never the main window built behind it on a book that did not open.
TEST(ProgramStart, SecondStartDuringTheStartUpMessageLeavesTheWindowHidden)
{
    QCoreApplication::setOrganizationName(QStringLiteral("QUAVEL"));
    QCoreApplication::setApplicationName(QStringLiteral("ORVEN"));
    const QString userKey = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QTemporaryDir emptyFolder;
    StartWatcher watcher;
    Watchdog watchdog;
    bool handedOver = false;
    answerNextMessageBox("btnClose", [&](TMsgDlgFrm& box) {
        std::atomic<bool> answered{false};
        std::atomic<int> claim{-1};
        std::thread again([&] {
            claim = int(SingleInstance(userKey).claim(30000));
            answered = true;
        });
        const QDeadlineTimer deadline(30000);
        while (!answered && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        again.join();
        handedOver = claim == int(SingleInstance::Claim::HandedOver);
        EXPECT_TRUE(box.isVisible());
        EXPECT_TRUE(frmMain == nullptr || !frmMain->isVisible());
    });
    EXPECT_EQ(RunProgram(*qApp, emptyFolder.path()), 1);
    EXPECT_TRUE(handedOver);
    EXPECT_EQ(watcher.messageBoxes, 1);
    EXPECT_FALSE(watcher.mainWindowShown);
}

// A start that finds another start's lock but gets no answer from it (a program stuck where it
// cannot answer) says so, and ends as a failed start; it does not end as if it had handed over.
TEST(ProgramStart, StartThatGetsNoAnswerSaysSo)
{
    const QString userKey = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    TempDatabase database;
    ASSERT_TRUE(database.isValid()) << qPrintable(database.error());
    // Holds the lock and listens, but this thread is in the start below: nobody answers.
    SingleInstance stuck(userKey);
    ASSERT_TRUE(stuck.tryClaim());
    stuck.answerLaterStarts();
    StartWatcher watcher;
    answerNextMessageBox("btnClose", [](TMsgDlgFrm& box) {
        EXPECT_EQ(box.LblContent->text(),
                  QStringLiteral(u"Chương trình đang chạy nhưng không trả lời. Xin đóng chương trình đó rồi khởi động lại."));
    });
    EXPECT_EQ(RunProgram(*qApp, database.folder()), 1);
    EXPECT_EQ(watcher.messageBoxes, 1);
    EXPECT_FALSE(watcher.mainWindowShown);
    EXPECT_EQ(IchingDM, nullptr);
}

// Without a runtime folder of the user's own, the lock and the socket go into a folder made for the
// user alone in the temporary folder, never into a place where another user could have put a lock
// and a socket of their own first and so keep this user's program from starting. Where that
// folder is not the user's alone, there is no lock: the start goes on as if alone.
TEST(SingleInstance, LivesInAFolderOfTheUsersOwn)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray savedTemp = qgetenv("TMPDIR");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QString userKey = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString ownFolder = QDir(temp.path()).filePath(QStringLiteral("quavel-orven-%1").arg(::getuid()));
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    const QString sharedRuntime = QDir(temp.path()).filePath(QStringLiteral("shared-runtime"));
    ASSERT_TRUE(QDir().mkpath(sharedRuntime));
    QFile::setPermissions(sharedRuntime, QFileDevice::Permissions(0x7777));

    for (const QByteArray& runtime : {QByteArray(), QFile::encodeName(sharedRuntime)}) {
        SCOPED_TRACE(runtime.constData());
        qputenv("XDG_RUNTIME_DIR", runtime);
        const QString path = SingleInstance::serverPath(userKey);
        EXPECT_EQ(QFileInfo(path).path(), ownFolder);
        EXPECT_EQ(QFile::permissions(ownFolder), ownerOnly);
    }

    // The folder's name is known to everyone: one made by someone else, open to others, or a link
    // is not taken.
    const QString elsewhere = QDir(temp.path()).filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QFile::setPermissions(elsewhere, ownerOnly);
    const struct
    {
        const char* label;
        std::function<void()> make;
    } strangeFolders[] = {
        {"open to others", [&] { QFile::setPermissions(ownFolder, QFileDevice::Permissions(0x7777)); }},
        {"a link", [&] { ASSERT_TRUE(QDir(ownFolder).removeRecursively() && QFile::link(elsewhere, ownFolder)); }},
    };
    for (const auto& strange : strangeFolders) {
        SCOPED_TRACE(strange.label);
        strange.make();
        EXPECT_EQ(SingleInstance::serverPath(userKey), QString());
        SingleInstance first(userKey);
        SingleInstance second(userKey);
        EXPECT_EQ(first.claim(1000), SingleInstance::Claim::Claimed);
        EXPECT_EQ(second.claim(1000), SingleInstance::Claim::Claimed) << "handed over to a stranger's lock";
        EXPECT_TRUE(QDir(elsewhere).isEmpty());
    }
    for (const auto& [name, saved] : {std::pair{"XDG_RUNTIME_DIR", savedRuntime}, std::pair{"TMPDIR", savedTemp}}) {
        if (saved.isNull())
            qunsetenv(name);
        else
            qputenv(name, saved);
    }
}

// Requests for another ICU version than the one in the process are answered at once; the rest,
// and the loaded version by any of its names, go to the system.
TEST(IcuLoadFilter, RefusesOnlyOtherIcuVersions)
{
    struct Case
    {
        const char* file;
        const char* loaded;
        bool refused;
    };
    const Case cases[] = {
        {"libicuuc.so.63", "72", true},
        {"/usr/lib/x86_64-linux-gnu/libicui18n.so.70", "72", true},
        {"libicuuc.so.7", "72", true},
        {"libicuuc.so.720", "72", true},
        {"libicuuc.so.7_2", "72", true},
        {"libicudata.so.4_10", "72", true},
        {"libicuuc.so.72", "72", false},
        {"/lib/x86_64-linux-gnu/libicui18n.so.72.1", "72", false},
        {"libicuuc.so", "72", false},
        {"libfbclient.so.2", "72", false},
        {"/usr/lib/x86_64-linux-gnu/firebird/3.0/plugins/libEngine12.so", "72", false},
        {"libmyicu.so.63", "72", false},
        {"libicuuc.so.63", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IcuLoadRefused(c.file, c.loaded), c.refused) << c.file << " with " << c.loaded;
}

// The ICU versions mapped into a process, read from its memory map.
QSet<QString> icuVersionsOf(const QString& pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QSet<QString> versions;
    if (!maps.open(QIODevice::ReadOnly))
        return versions;
    static const QRegularExpression icu(QStringLiteral("/libicu[a-z0-9]+\\.so\\.([0-9]+)"));
    for (auto it = icu.globalMatch(QString::fromUtf8(maps.readAll())); it.hasNext();)
        versions << it.next().captured(1);
    return versions;
}

// The database engine, asked to attach, looks for ICU and ends up with the one Qt uses, after
// the requests for other versions were answered at once.
TEST(IcuLoadFilter, DatabaseEngineEndsUpWithQtsIcu)
{
    const QString qtIcu = QString::fromLatin1(LoadedIcuVersion());
    ASSERT_FALSE(qtIcu.isEmpty()) << "Qt brings ICU into every process of ours";
    EXPECT_EQ(icuVersionsOf(QStringLiteral("self")), QSet<QString>{qtIcu});
    TempDatabase database;
    ASSERT_TRUE(database.isValid()) << qPrintable(database.error());
    TIchingDM dm(nullptr, database.folder());
    ASSERT_TRUE(dm.ConnectionDB->isConnected());
    // The engine looks for ICU once a process, at its first attach.
    EXPECT_GT(RefusedIcuLoads(), 0) << "the engine's search did not pass through the filter";
    // A collation of the engine's ICU compares Vietnamese letters without regard to case.
    QSqlQuery q = dm.ConnectionDB->execute(QString::fromUtf8(
        "select count(*) from rdb$database where _utf8 'ất' collate unicode_ci = _utf8 'ẤT'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(icuVersionsOf(QStringLiteral("self")), QSet<QString>{qtIcu});
}

// Run in a process of its own by the test below: catches the termination signals as the program
// does, then blocks in a call that never returns, where no event loop hears them.
TEST(DISABLED_StuckProgram, CatchesTheSignalsThenBlocks)
{
    CatchTerminationSignals();
    QuitOnTerminationSignals();
    int never[2];
    ASSERT_EQ(::pipe(never), 0);
    std::printf("stuck\n");
    std::fflush(stdout);
    char byte;
    [[maybe_unused]] const auto read = ::read(never[0], &byte, 1);
}

// A program stuck where the end of the session cannot reach its event loop is ended all the same: a
// few seconds after SIGTERM, or on a second one.
TEST(TerminationSignals, EndAProgramStuckInACall)
{
    for (const int sent : {1, 2}) {
        SCOPED_TRACE(sent);
        QProcess stuck;
        StartChildTest(stuck, QStringLiteral("DISABLED_StuckProgram.CatchesTheSignalsThenBlocks"));
        QByteArray output;
        while (!output.contains("stuck\n") && stuck.waitForReadyRead(60000))
            output += stuck.readAllStandardOutput();
        ASSERT_TRUE(output.contains("stuck\n"));
        for (int signal = 0; signal < sent; ++signal) {
            ::kill(pid_t(stuck.processId()), SIGTERM);
            QThread::msleep(200); // two signals, not one the system merges
        }
        const bool ended = stuck.waitForFinished(20000);
        if (!ended)
            stuck.kill();
        EXPECT_TRUE(ended) << "the stuck program ran on after SIGTERM";
        EXPECT_EQ(stuck.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(stuck.exitCode(), 128 + SIGTERM);
    }
}

// Run in a process of its own by the test below: a signal acted on at once, before the watch
// that ends stuck programs has even read it, then a program that runs on.
TEST(DISABLED_OrderlyEnd, ActsOnASignalThenRunsOn)
{
    CatchTerminationSignals();
    ::kill(::getpid(), SIGTERM);
    while (!TerminationRequested()) {
    }
    ForgetTerminationRequest();
    QThread::msleep(4000); // past the grace period of a signal not acted on
    std::printf("ran on\n");
    std::fflush(stdout);
}

// A signal that was acted on in an orderly way never ends the program later, however late the
// watch for stuck programs hears of it.
TEST(TerminationSignals, OneActedOnLeavesTheProgramRunning)
{
    QProcess child;
    StartChildTest(child, QStringLiteral("DISABLED_OrderlyEnd.ActsOnASignalThenRunsOn"));
    const bool ended = child.waitForFinished(60000);
    if (!ended)
        child.kill();
    ASSERT_TRUE(ended);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_TRUE(child.readAllStandardOutput().contains("ran on\n"));
}

// Run by EndsInBoundedTimeAfterTheEngineMetADamagedPage in a process of its own, on the book in
// QO_CHILD_DB_FOLDER: the person list is asked for and refused, and the exit question answered yes.
TEST(DISABLED_DamagedPersonsChild, AsksForTheListThenEnds)
{
    const QString folder = qEnvironmentVariable("QO_CHILD_DB_FOLDER");
    QTimer::singleShot(300, [] {
        answerNextMessageBox("btnClose", [](TMsgDlgFrm& box) {
            std::printf("refused: %s\n", qPrintable(box.LblContent->text().section(u'\n', 0, 0)));
            std::fflush(stdout);
        });
        frmMain->acMoThongtin->trigger();
        answerNextMessageBox("btnYes");
        frmMain->btnThoatClick();
    });
    PrepareProgram(folder);
    std::printf("ended with %d\n", RunProgram(*qApp, folder));
    std::fflush(stdout);
}

// A person table whose pointer page is garbled: the engine refuses the list with an error the
// program tells, and then never returns from detaching the file. The program's end is bounded all
// the same: it does not linger unseen, holding the user's lock, so that every later start would
// find it not answering.
TEST(ProgramEnd, EndsInBoundedTimeAfterTheEngineMetADamagedPage)
{
    TempDatabase database;
    ASSERT_TRUE(database.isValid()) << qPrintable(database.error());
    {
        DatasetConnection connection;
        connection.setDatabaseName(database.filePath());
        connection.setUserName(QStringLiteral("SYSDBA"));
        connection.connect();
        connection.execute(QStringLiteral(
            "execute block as declare i int = 0; begin while (i < 3000) do begin"
            " insert into nguoi (stt_nguoi, ho_ten, gio_sinh, phut_sinh, ngay_sinh, gioi_tinh, duong_lich)"
            " values (:i + 1, 'Người ' || :i, 1, 2, 3, 1, 1); i = i + 1; end end"));
    }
    {
        BookPages pages(database.filePath());
        const qint64 pointer = pages.find(BookPages::Pointer, BookPages::Nguoi);
        ASSERT_GT(pointer, 0);
        ASSERT_TRUE(pages.write(pointer, pages.garbled(pointer, 1)));
    }
    QProcess child;
    StartChildTest(child, QStringLiteral("DISABLED_DamagedPersonsChild.AsksForTheListThenEnds"), database.folder());
    const bool ended = child.waitForFinished(60000);
    if (!ended)
        child.kill();
    const QByteArray output = child.readAllStandardOutput();
    ASSERT_TRUE(ended) << "the program never ended: " << output.constData();
    EXPECT_TRUE(output.contains(QStringLiteral(u"refused: Chưa mở được danh sách cá nhân.").toUtf8())) << output.constData();
    // Ended by its own bound (status 1) where the detach hangs, or by itself (0) should it not.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
}

// The program as the user starts it, in a folder of its own with a copy of the database, and a
// home of its own.
class ProgramProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString bin = qEnvironmentVariable("QO_BIN_DIR");
        ASSERT_FALSE(bin.isEmpty()) << "QO_BIN_DIR names the build's bin folder";
        ASSERT_TRUE(QDir().mkpath(path("app")));
        ASSERT_TRUE(QFile::copy(QDir(bin).filePath(QStringLiteral("QuavelOrven")), program()));
        ASSERT_TRUE(QFile::copy(QDir(bin).filePath(QStringLiteral("QuavelBookCheck")), path("app/QuavelBookCheck")));
        ASSERT_TRUE(QFile::copy(QDir(bin).filePath(QStringLiteral("KINHDICH.GDB")), path("app/KINHDICH.GDB")));
        QFile::setPermissions(program(), QFile::permissions(program()) | QFileDevice::ExeOwner);
        QFile::setPermissions(path("app/KINHDICH.GDB"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_env = QProcessEnvironment::systemEnvironment();
        for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "HOME"})
            m_env.insert(QLatin1String(var), path("home"));
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ASSERT_TRUE(QDir().mkpath(path("home")));
        QFile::setPermissions(path("home"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString path(const char* relative) const { return QDir(m_dir.path()).filePath(QLatin1String(relative)); }
    QString program() const { return path("app/QuavelOrven"); }

    void start(QProcess& process)
    {
        process.setProcessEnvironment(m_env);
        process.start(program(), {});
        ASSERT_TRUE(process.waitForStarted(60000));
    }

    // Whether the process holds its database open.
    bool holdsDatabase(const QProcess& process) const
    {
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(process.processId()));
        for (const QString& fd : fds.entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files))
            if (QFile::symLinkTarget(fds.filePath(fd)).endsWith(QLatin1String("/KINHDICH.GDB")))
                return true;
        return false;
    }

    // Waits for `condition`; false when the process ended first or it never came.
    static bool waitFor(const QProcess& process, const std::function<bool()>& condition)
    {
        const QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired()) {
            if (process.state() != QProcess::Running)
                return false;
            if (condition())
                return true;
            QThread::msleep(5);
        }
        return false;
    }

    // Settled: the process has been asleep at three looks in a row, a tenth of a second apart.
    static bool settled(const QProcess& process)
    {
        for (int look = 0; look < 3; ++look) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(process.processId()));
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            const QByteArray text = stat.readAll();
            if (text.mid(text.lastIndexOf(')') + 2, 1) != "S")
                return false;
            QThread::msleep(100);
        }
        return true;
    }

    // Whether the process waits for an answer to a message box: it has settled, with no check of
    // its book still running.
    static bool messageUp(const QProcess& process)
    {
        for (const QString& task : QDir(QStringLiteral("/proc/%1/task").arg(process.processId())).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile children(QStringLiteral("/proc/%1/task/%2/children").arg(process.processId()).arg(task));
            if (children.open(QIODevice::ReadOnly) && !children.readAll().trimmed().isEmpty())
                return false;
        }
        return settled(process);
    }

    // Sends SIGTERM and waits a while for the end; false when the process ran on.
    static bool endsOnTermination(QProcess& process, int milliseconds = 120000)
    {
        ::kill(pid_t(process.processId()), SIGTERM);
        if (process.waitForFinished(milliseconds))
            return true;
        process.kill();
        process.waitForFinished();
        return false;
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

TEST_F(ProgramProcess, TerminationSignalEndsTheStartAtEachMoment)
{
    enum Moment { AtOnce, WhileTheDatabaseAttaches, OnceUp };
    for (const Moment moment : {AtOnce, WhileTheDatabaseAttaches, OnceUp}) {
        SCOPED_TRACE(int(moment));
        QProcess process;
        start(process);
        if (moment == WhileTheDatabaseAttaches) {
            ASSERT_TRUE(waitFor(process, [&] { return holdsDatabase(process); }));
        }
        if (moment == OnceUp) {
            ASSERT_TRUE(waitFor(process, [&] { return holdsDatabase(process) && settled(process); }));
        }
        ::kill(pid_t(process.processId()), SIGTERM);
        const bool ended = process.waitForFinished(120000);
        if (!ended)
            process.kill();
        EXPECT_TRUE(ended) << "the program ran on after SIGTERM";
        if (moment != AtOnce) { // at once it may not even have reached main(): then SIGTERM ends it
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 0);
        }
    }
}

TEST_F(ProgramProcess, SecondStartEndsQuietlyWhileTheFirstRuns)
{
    QProcess first;
    start(first);
    ASSERT_TRUE(waitFor(first, [&] { return holdsDatabase(first); }));
    QProcess second;
    start(second);
    const bool ended = second.waitForFinished(120000);
    if (!ended)
        second.kill();
    EXPECT_TRUE(ended) << "the second start waited, perhaps on a message nobody answers";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    // Its ICU is Qt's, the only one in the process.
    EXPECT_EQ(icuVersionsOf(QString::number(first.processId())), QSet<QString>{QString::fromLatin1(LoadedIcuVersion())});
    ::kill(pid_t(first.processId()), SIGTERM);
    EXPECT_TRUE(first.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0);
}

// Every failed start ends with the start-up message and status 1, also on a book that makes the
// database engine crash or hang; and the next start is not handed over to one that failed.
TEST_F(ProgramProcess, FailedStartExitsWithFailure)
{
    const QString book = path("app/KINHDICH.GDB");
    const QString sound = path("sound.gdb");
    ASSERT_TRUE(QFile::copy(book, sound));
    const auto garbleIndexRoot = [&](quint64 seed) {
        ASSERT_TRUE(QFile::remove(book) && QFile::copy(sound, book));
        BookPages pages(book);
        const qint64 root = pages.find(BookPages::IndexRoot, BookPages::Hao);
        ASSERT_GT(root, 0);
        ASSERT_TRUE(pages.write(root, pages.garbled(root, seed)));
    };
    const struct
    {
        const char* label;
        std::function<void()> prepare;
    } cases[] = {
        {"no book", [&] { ASSERT_TRUE(QFile::remove(book)); }},
        // The engine's attach of a link to itself recurses until the stack runs out.
        {"a link that loops", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("KINHDICH.GDB"), book)); }},
        // An index root page garbled beyond its type and number: the engine waits for good once
        // it has refused it (seed 1), or crashes (seed 2).
        {"an index root page garbled, the engine waits", [&] { garbleIndexRoot(1); }},
        {"an index root page garbled, the engine crashes", [&] { garbleIndexRoot(2); }},
        // A page of the engine's own tables, read by every attach: the engine waits for good there.
        {"a system table's pointer page garbled, the engine waits",
         [&] {
             ASSERT_TRUE(QFile::remove(book) && QFile::copy(sound, book));
             BookPages pages(book);
             const qint64 pointer = pages.find(BookPages::Pointer, BookPages::EngineFields);
             ASSERT_GT(pointer, 0);
             ASSERT_TRUE(pages.write(pointer, pages.garbled(pointer, 1)));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.prepare();
        QProcess process;
        start(process);
        // The message waits for an answer nobody gives; once it is up, the end of the session comes.
        ASSERT_TRUE(waitFor(process, [&] { return messageUp(process); }));
        ASSERT_TRUE(endsOnTermination(process, 30000)) << "the program ran on after SIGTERM";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
    }
    ASSERT_TRUE(QFile::remove(book) && QFile::copy(sound, book));
    QProcess next;
    start(next);
    EXPECT_TRUE(waitFor(next, [&] { return holdsDatabase(next) && settled(next); }));
    EXPECT_TRUE(endsOnTermination(next));
    EXPECT_EQ(next.exitCode(), 0);
}

// Started with its standard streams closed, as a launcher may start it, the program points them at
// /dev/null: otherwise its signal pipes take their numbers, and anything written to standard output
// would end it.
TEST_F(ProgramProcess, StartedWithItsStandardStreamsClosedPointsThemAtNothing)
{
    QProcess process;
    process.setChildProcessModifier([] {
        for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            ::close(stream);
    });
    start(process);
    ASSERT_TRUE(waitFor(process, [&] { return holdsDatabase(process) && settled(process); }));
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        EXPECT_EQ(QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/%2").arg(process.processId()).arg(stream)),
                  QStringLiteral("/dev/null"))
            << stream;
    EXPECT_TRUE(endsOnTermination(process));
    EXPECT_EQ(process.exitCode(), 0);
}

// Every start runs the book's check, which ends without the engine's clean-up, and a session may
// be killed: neither may leave files piling up in the engine's lock folder from start to start, and
// the start after a killed session opens the book as usual.
TEST_F(ProgramProcess, StartsLeaveNoPileOfFilesInTheEnginesLockFolder)
{
    const QDir lockFolder(path("home/quavel-firebird-lock"));
    for (int session = 0; session < 4; ++session) {
        SCOPED_TRACE(session);
        QProcess process;
        start(process);
        ASSERT_TRUE(waitFor(process, [&] { return holdsDatabase(process) && settled(process); }));
        if (session == 1) {
            process.kill();
            process.waitForFinished();
        } else {
            ASSERT_TRUE(endsOnTermination(process));
            EXPECT_EQ(process.exitCode(), 0);
        }
    }
    EXPECT_LE(lockFolder.entryList({QStringLiteral("fb_trace_*")}, QDir::Files).size(), 1)
        << qPrintable(lockFolder.entryList(QDir::Files).join(u' '));
}

// Without a screen to show its window on, the program says so in Vietnamese and ends with status 1,
// where Qt would abort with a paragraph in English.
TEST_F(ProgramProcess, WithoutAScreenSaysSoAndEndsWithFailure)
{
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_env.remove(QStringLiteral("DISPLAY"));
    m_env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess process;
    start(process);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    const QString said = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(said.contains(QString::fromUtf8(ScreenlessStartMessage::text()))) << qPrintable(said);
    EXPECT_FALSE(said.contains(QStringLiteral("This application failed to start"))) << qPrintable(said);
}

// A home whose cache cannot be written (read-only or full; here the cache is a file): the engine's
// locks go to a folder of the user's own in the temporary folder, never to the engine's default
// that the first user of the machine owns, and the program starts.
TEST_F(ProgramProcess, EngineLocksFindAFolderOfTheUsersOwnWhenTheCacheCannotBeWritten)
{
    QFile cache(path("home/cache"));
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    cache.close();
    ASSERT_TRUE(QDir().mkpath(path("tmp")));
    m_env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.fileName());
    m_env.insert(QStringLiteral("TMPDIR"), path("tmp"));
    m_env.remove(QStringLiteral("FIREBIRD_LOCK"));
    QProcess process;
    start(process);
    ASSERT_TRUE(waitFor(process, [&] { return holdsDatabase(process) && settled(process); }));
    const QDir lockFolder(path("tmp/quavel-orven-%1/firebird-lock").arg(::getuid()));
    EXPECT_TRUE(lockFolder.exists(QStringLiteral("fb_init"))) << qPrintable(lockFolder.entryList(QDir::Files).join(u' '));
    ASSERT_TRUE(endsOnTermination(process));
    EXPECT_EQ(process.exitCode(), 0);
}

// Starts at the same moment: one opens the window, with no message, and the others hand over to it
// and end with success.
TEST_F(ProgramProcess, SimultaneousStartsOpenOneWindow)
{
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        QProcess starts[3];
        for (QProcess& process : starts) {
            process.setProcessEnvironment(m_env);
            process.start(program(), {});
        }
        for (QProcess& process : starts)
            ASSERT_TRUE(process.waitForStarted(60000));
        // All but one end by themselves.
        const auto stillRunning = [&] {
            return std::count_if(std::begin(starts), std::end(starts),
                                 [](QProcess& p) { return p.state() != QProcess::NotRunning && !p.waitForFinished(10); });
        };
        const QDeadlineTimer deadline(60000);
        while (stillRunning() > 1 && !deadline.hasExpired()) {
        }
        QProcess* running = nullptr;
        for (QProcess& process : starts) {
            if (process.state() == QProcess::Running) {
                EXPECT_EQ(running, nullptr) << "two starts run";
                running = &process;
                continue;
            }
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 0);
        }
        ASSERT_NE(running, nullptr) << "no start runs";
        EXPECT_TRUE(waitFor(*running, [&] { return holdsDatabase(*running) && settled(*running); }));
        EXPECT_TRUE(endsOnTermination(*running));
        EXPECT_EQ(running->exitCode(), 0) << "the running start showed the start-up message too";
    }
}

} // namespace
