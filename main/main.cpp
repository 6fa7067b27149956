// QUAVEL ORVEN 2.0. The program reads no command-line arguments.
#include "GuardedApplication.h"
#include "HomeFolder.h"
#include "ProgramBlock.h"
#include "StandardStreams.h"

int main(int argc, char** argv)
{
    OpenClosedStandardStreams();
    SetHomeFromAccountWhenUnset();
    // Before anything else: a session that ends while the program starts up still ends it, and
    // the database opens while Qt starts.
    PrepareProgram(ExecutableFolder());
    GuardedApplication application(argc, argv);
    return RunProgram(application, QCoreApplication::applicationDirPath());
}
