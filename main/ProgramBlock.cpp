#include "ProgramBlock.h"

#include "DMInterface.h"
#include "DatabaseFolder.h"
#include "DatasetConnection.h"
#include "FontSubstitutes.h"
#include "GlobalInterface.h"
#include "GuardedApplication.h"
#include "MainUnit.h"
#include "MsgDlgForm.h"
#include "PictureKinds.h"
#include "PlainMessageBox.h"
#include "PlatformTranslation.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "frmDMIChing.h"
#include "frmDMIChingCheck.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>
#include <utility>

namespace {

// The main window once the start has shown it. Before that it is built on a book that may yet
// fail to open, and a later start's request must not bring it up behind the start-up message.
TfrmMain* shownMainWindow = nullptr;

// A later start of the same user asked for the running program: its window comes to the front,
// out of the notification area too, or the box it waits on does.
void bringToFront()
{
    if (shownMainWindow) {
        shownMainWindow->ElTrayIcon1Click();
        if (shownMainWindow->isMinimized())
            shownMainWindow->setWindowState(shownMainWindow->windowState() & ~Qt::WindowMinimized);
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

// Notes whether the program's message box came up while it lives.
class MessageBoxSeen : public QObject
{
public:
    MessageBoxSeen() { qApp->installEventFilter(this); }
    ~MessageBoxSeen() override { qApp->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<TMsgDlgFrm*>(watched))
            seen = true;
        return false;
    }
};

// What tells this user's program from another user's: the user's own settings folder.
QString UserKey()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// How long a later start waits for the running one to answer: longer than a start that checks its
// book may take.
constexpr int HandOverMilliseconds = 8000;

// The start's hold on the user's single program, taken before the book is touched
// (PrepareProgram), and whether the book's check has started.
std::unique_ptr<SingleInstance> startInstance;
bool bookCheckStarted = false;

void startBookCheck(const QString& programFolder)
{
    // This start holds the user's lock and has not loaded the engine: no process of the user has
    // it open, so what the last check left of the engine's trace storage can go.
    PrepareEmbeddedEngine();
    ClearEngineTraceFiles();
    TIchingDM::CheckBookAhead(DatabaseFolder(programFolder), QDir(ExecutableFolder()).filePath(BookCheck::ProgramName));
    bookCheckStarted = true;
}

} // namespace

void PrepareProgram(const QString& programFolder)
{
    CatchTerminationSignals();
    QCoreApplication::setOrganizationName(QStringLiteral("QUAVEL"));
    QCoreApplication::setApplicationName(QStringLiteral("ORVEN"));
    // Only the start that holds the user's lock touches the book; any other only hands over to the
    // running one. The book's check is the longest of what the window waits for: it starts first.
    startInstance = std::make_unique<SingleInstance>(UserKey());
    if (!programFolder.isEmpty() && startInstance->tryClaim())
        startBookCheck(programFolder);
}

QString ExecutableFolder()
{
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return executable.isEmpty() ? QString() : QFileInfo(executable).path();
}

int RunProgram(QApplication& application, const QString& programFolder)
{
    CatchTerminationSignals();
    QuitOnTerminationSignals();
    PictureKinds::registerStandardKinds();
    InstallFontSubstitutes();
    InstallPlatformTranslation();
    GuardedApplication::setErrorTitle(ProgramTitle);
    GuardedApplication::setErrorBox(&PlainMessageBox::showCritical);
    application.setQuitOnLastWindowClosed(false);

    // The database admits one program at a time: a second start of the same user hands over to
    // the first and ends quietly instead of failing on the database.
    std::unique_ptr<SingleInstance> instance = std::move(startInstance);
    if (!instance)
        instance = std::make_unique<SingleInstance>(UserKey());
    const bool checkStarted = std::exchange(bookCheckStarted, false);
    if (!instance->claimed()) {
        switch (instance->claim(HandOverMilliseconds)) {
        case SingleInstance::Claim::HandedOver:
            return 0;
        case SingleInstance::Claim::NoAnswer:
            ShowMsgDlg(QStringLiteral(u"Chương trình đang chạy nhưng không trả lời. "
                                      u"Xin đóng chương trình đó rồi khởi động lại."),
                       0, 0);
            return 1;
        case SingleInstance::Claim::Claimed:
            break;
        }
    }
    if (!checkStarted)
        startBookCheck(programFolder);
    instance->answerLaterStarts();
    QObject::connect(instance.get(), &SingleInstance::activationRequested, instance.get(), bringToFront);

    SetInterfaceRegKey(QStringLiteral("SoftWare\\QUAVEL\\ORVEN\\Interface"));
    auto interfaceModule = std::make_unique<TInterfaceDM>();
    // The window is built while the book is checked; it is shown only once the book is open.
    auto databaseModule =
        std::make_unique<TIchingDM>(nullptr, DatabaseFolder(programFolder), TIchingDM::Connect::Later);
    auto window = std::make_unique<TfrmMain>();
    frmMain = window.get();
    bool failedWithMessage = false;
    {
        MessageBoxSeen message;
        databaseModule->DataModuleCreate();
        failedWithMessage = !databaseModule->ConnectionDB->isConnected() && message.seen;
    }
    // The engine has put its own signal handlers in place while it attached: take them back.
    QuitOnTerminationSignals();

    int code = 0;
    if (databaseModule->ConnectionDB->isConnected() && !TerminationRequested()) {
        SetMsgDlgOwner(frmMain);
        // Closing the main window ends the program, also while it is hidden in the notification
        // area and a last other window closes (which would not end it).
        QObject::connect(frmMain, &TfrmMain::MainWindowClosed, &application, &QCoreApplication::quit);
        shownMainWindow = frmMain;
        frmMain->show();
        if (!TerminationRequested())
            code = application.exec();
        shownMainWindow = nullptr;
        SetMsgDlgOwner(nullptr);
    } else {
        // Ended before the loop ran: a quit the data module queued must not end a later loop.
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    }
    window.reset();
    // The end must not hang for good: the engine's detach from a file in which it met a damaged
    // page can, and an invisible program would then hold the user's lock.
    BoundTheEnd();
    databaseModule->CloseBook();
    ForgetTerminationRequest();
    databaseModule.reset();
    interfaceModule.reset();
    // A start that ended on the database message is a failed start; one that was asked to stop
    // before it was up has simply stopped.
    return failedWithMessage ? 1 : code;
}
