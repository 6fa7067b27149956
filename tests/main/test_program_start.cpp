// The program block: start-up in order, the failed start, and what ends the program.
#include "MainWindowFixture.h"

#include "ProgramBlock.h"
#include "TempDatabase.h"
#include "frmDMIChing.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>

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
        // Steps before the database: the title, the settings key and the interface module.
        EXPECT_EQ(QApplication::applicationDisplayName(), "QUAVEL ORVEN 2.0");
        EXPECT_EQ(InterfaceRegKey, "SoftWare\\QUAVEL\\ORVEN\\Interface");
        EXPECT_NE(InterfaceDM, nullptr);
        EXPECT_EQ(frmMain, nullptr); // the window comes after
        EXPECT_EQ(box.parentWidget(), nullptr);
        EXPECT_EQ(box.LblContent->text(), "Không khởi động được chương trình! (Lỗi Local DB)");
        EXPECT_TRUE(box.btnClose->isVisibleTo(&box));
        EXPECT_FALSE(box.btnYes->isVisibleTo(&box));
        EXPECT_TRUE(box.IInformation->isVisibleTo(&box));
    });
    const int code = RunProgram(*qApp, emptyFolder.path());
    EXPECT_NE(code, Watchdog::Code) << "the program waited for input after the message";
    EXPECT_EQ(watcher.messageBoxes, 1);
    EXPECT_TRUE(watcher.mainWindowShown); // for a moment, as the program block runs on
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
    QTimer::singleShot(300, [&] {
        ASSERT_NE(frmMain, nullptr);
        EXPECT_TRUE(frmMain->isVisible());
        EXPECT_EQ(frmMain->pgSolvane->currentIndex(), 0);
        EXPECT_TRUE(IchingDM->ConnectionDB->isConnected());
        EXPECT_EQ(watcher.messageBoxes, 0);
        checked = true;
        answerNextMessageBox("btnYes");
        frmMain->btnThoatClick();
    });
    EXPECT_EQ(RunProgram(*qApp, database.folder()), 0);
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
        QTimer::singleShot(100, [] {
            if (QWidget* options = QApplication::activeModalWidget())
                options->close();
        });
        frmMain->acTuychonHethong->trigger();
        QTimer::singleShot(200, [&] {
            stillRunning = frmMain != nullptr;
            frmMain->close(); // the system's close command: no question
        });
    });
    EXPECT_EQ(RunProgram(*qApp, database.folder()), 0);
    EXPECT_TRUE(stillRunning);
}

} // namespace
