#include "ProgramBlock.h"

#include "DMInterface.h"
#include "DatabaseFolder.h"
#include "FontSubstitutes.h"
#include "GlobalInterface.h"
#include "MainUnit.h"
#include "MsgDlgForm.h"
#include "PictureKinds.h"
#include "TerminationSignals.h"
#include "frmDMIChing.h"

#include <QApplication>
#include <QEvent>
#include <memory>

namespace {

// Closing the main window ends the program, even while the window is hidden in the notification
// area and a last other window closes (which would not end it).
class MainWindowCloser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched == frmMain && event->isAccepted())
            QCoreApplication::quit();
        return false;
    }
};

} // namespace

int RunProgram(QApplication& application, const QString& programFolder)
{
    PictureKinds::registerStandardKinds();
    InstallFontSubstitutes();
    application.setApplicationDisplayName(QStringLiteral("QUAVEL ORVEN 2.0"));
    application.setQuitOnLastWindowClosed(false);

    SetInterfaceRegKey(QStringLiteral("SoftWare\\QUAVEL\\ORVEN\\Interface"));
    auto interfaceModule = std::make_unique<TInterfaceDM>();
    auto databaseModule = std::make_unique<TIchingDM>(nullptr, DatabaseFolder(programFolder));
    QuitOnTerminationSignals(databaseModule.get());

    auto window = std::make_unique<TfrmMain>();
    frmMain = window.get();
    SetMsgDlgOwner(frmMain);
    MainWindowCloser closer;
    frmMain->installEventFilter(&closer);
    frmMain->show();
    const int code = application.exec();

    SetMsgDlgOwner(nullptr);
    window.reset();
    databaseModule.reset();
    interfaceModule.reset();
    return code;
}
