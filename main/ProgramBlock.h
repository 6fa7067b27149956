#pragma once
// The program block: the start-up sequence and the message loop.
#include <QString>

class QApplication;

// What comes before the application object: the termination signals are caught, the program is
// named (its settings and data folders follow from the name), the user's single-program lock is
// taken, and, when this start holds it, the check of the database of `programFolder` (see
// DatabaseFolder) starts in a process of its own, so that it runs while Qt starts and the main
// window is built. An empty folder starts no check.
void PrepareProgram(const QString& programFolder);

// The executable's folder, known before the application object exists; empty when it cannot be
// told. The book's check program lies there too.
QString ExecutableFolder();

// Runs the program on `application`. A start of a user whose program already runs asks that one to
// come to the front and returns 0 once it has answered, or says that it does not answer and
// returns 1. The first start loads the interface settings, builds the main window, opens the
// database of `programFolder` (or the user's copy of it, see DatabaseFolder) once its check has
// passed, shows the window and runs the message loop until the main window closes or start-up
// failed. Returns the loop's exit code, 1 after the start-up failure message.
int RunProgram(QApplication& application, const QString& programFolder);
