// QUAVEL ORVEN 2.0. The program reads no command-line arguments.
#include "GuardedApplication.h"
#include "ProgramBlock.h"

int main(int argc, char** argv)
{
    GuardedApplication application(argc, argv);
    application.setOrganizationName(QStringLiteral("QUAVEL"));
    application.setApplicationName(QStringLiteral("ORVEN"));
    return RunProgram(application, QCoreApplication::applicationDirPath());
}
