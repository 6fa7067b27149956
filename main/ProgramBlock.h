#pragma once
// The program block: the start-up sequence and the message loop.
#include <QString>

class QApplication;

// What comes before the application object: the termination signals are caught, the program is
// named (its settings and data folders follow from the name), and the database of `programFolder`
// (see DatabaseFolder) starts opening on a thread of its own, so that the engine loads while Qt
// starts and the main window is built. An empty folder starts nothing ahead.
void PrepareProgram(const QString& programFolder);

// The executable's folder, known before the application object exists; empty when it cannot be
// told.
QString ExecutableFolder();

// Runs the program on `application`: loads the interface settings, builds the main window, opens
// the database of `programFolder` (or the user's copy of it, see DatabaseFolder; taking over what
// PrepareProgram started), shows the window once the book is open and runs the message loop until
// the main window closes or start-up failed. Returns the loop's exit code, 1 after the start-up
// failure message.
int RunProgram(QApplication& application, const QString& programFolder);
