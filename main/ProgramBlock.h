#pragma once
// The program block: the start-up sequence and the message loop.
#include <QString>

class QApplication;

// Runs the program on `application`: names it, loads the interface settings, opens the database of
// `programFolder` (or the user's copy of it, see DatabaseFolder), creates and shows the main window
// and runs the message loop until the main window closes or start-up failed. Returns the loop's
// exit code.
int RunProgram(QApplication& application, const QString& programFolder);
