#include "ProgramBlock.h"

#include "DMInterface.h"
#include "DatabaseFolder.h"
#include "FontSubstitutes.h"
#include "GlobalInterface.h"
#include "GuardedApplication.h"
#include "MainUnit.h"
#include "MsgDlgForm.h"
#include "PictureKinds.h"
#include "PlatformTranslation.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "WarmUp.h"
#include "WindowPictures.h"
#include "frmDMIChing.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <memory>

namespace {

// A later start of the same user asked for the running program: its window comes to the front,
// out of the notification area too, or the box it waits on does.
void bringToFront()
{
    if (frmMain) {
        frmMain->ElTrayIcon1Click();
        if (frmMain->isMinimized())
            frmMain->setWindowState(frmMain->windowState() & ~Qt::WindowMinimized);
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

// However the start ends, the threads started ahead are joined and an attachment started ahead
// and not taken over is closed.
struct FinishAhead
{
    FinishAhead() = default;
    FinishAhead(const FinishAhead&) = delete;
    FinishAhead& operator=(const FinishAhead&) = delete;
    ~FinishAhead()
    {
        FinishWarmUp();
        DatasetConnection::dropAttachAhead();
    }
};

// What tells this user's program from another user's: the user's own settings folder.
QString UserKey()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

} // namespace

void PrepareProgram(const QString& programFolder)
{
    CatchTerminationSignals();
    QCoreApplication::setOrganizationName(QStringLiteral("QUAVEL"));
    QCoreApplication::setApplicationName(QStringLiteral("ORVEN"));
    // The book first: opening it is the longest of what the window waits for. Not when another
    // start of this user runs: that one holds the book, and this start only hands over to it.
    if (!programFolder.isEmpty() && !SingleInstance::anotherRuns(UserKey()))
        TIchingDM::AttachBookAhead(DatabaseFolder(programFolder));
    WarmUpFonts();
}

QString ExecutableFolder()
{
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return executable.isEmpty() ? QString() : QFileInfo(executable).path();
}

int RunProgram(QApplication& application, const QString& programFolder)
{
    const FinishAhead finishAhead;
    WindowPictures::decodeAhead();
    WarmUpPictureFormats();
    CatchTerminationSignals();
    QuitOnTerminationSignals();
    PictureKinds::registerStandardKinds();
    InstallFontSubstitutes();
    InstallPlatformTranslation();
    GuardedApplication::setErrorTitle(ProgramTitle);
    application.setQuitOnLastWindowClosed(false);

    // The database admits one program at a time: a second start of the same user hands over to
    // the first and ends quietly instead of failing on the database.
    SingleInstance instance(UserKey());
    if (!instance.claim())
        return 0;
    QObject::connect(&instance, &SingleInstance::activationRequested, &instance, bringToFront);

    SetInterfaceRegKey(QStringLiteral("SoftWare\\QUAVEL\\ORVEN\\Interface"));
    auto interfaceModule = std::make_unique<TInterfaceDM>();
    // The window is built before the data module connects, so that building it and opening the
    // book overlap; it is shown only once the book is open.
    auto databaseModule =
        std::make_unique<TIchingDM>(nullptr, DatabaseFolder(programFolder), TIchingDM::Connect::Later);
    auto window = std::make_unique<TfrmMain>(nullptr, TfrmMain::HiddenPages::AfterFirstPaint);
    frmMain = window.get();
    // While the book is still opening, the window gets its place on the display (not shown yet)
    // and is drawn once off screen: showing it then only maps it, and its first paint finds its
    // layout done and its fonts, glyphs and pictures ready.
    if (DatasetConnection::attachingAhead()) {
        window->winId();
        const qreal ratio = window->devicePixelRatioF();
        QImage rehearsal(window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        rehearsal.setDevicePixelRatio(ratio);
        window->render(&rehearsal);
    }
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
        frmMain->show();
        if (!TerminationRequested())
            code = application.exec();
        SetMsgDlgOwner(nullptr);
    } else {
        // Ended before the loop ran: a quit the data module queued must not end a later loop.
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    }
    window.reset();
    // A session on the book ends cleanly: checked and sealed for the next start.
    databaseModule->CloseBook();
    ForgetTerminationRequest();
    databaseModule.reset();
    interfaceModule.reset();
    // A start that ended on the database message is a failed start; one that was asked to stop
    // before it was up has simply stopped.
    return failedWithMessage ? 1 : code;
}
