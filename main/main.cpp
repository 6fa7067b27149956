// QUAVEL ORVEN 2.0. The program reads no command-line arguments.
#include "GuardedApplication.h"
#include "ProgramBlock.h"
#include "TerminationSignals.h"

int main(int argc, char** argv)
{
    // Before anything else, so a session that ends while the program starts up still ends it.
    CatchTerminationSignals();
    GuardedApplication application(argc, argv);
    application.setOrganizationName(QStringLiteral("QUAVEL"));
    application.setApplicationName(QStringLiteral("ORVEN"));
    return RunProgram(application, QCoreApplication::applicationDirPath());
}
