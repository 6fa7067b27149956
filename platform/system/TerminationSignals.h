#pragma once
// Ends the message loop when the process is asked to stop (SIGTERM at the end of a desktop session,
// SIGINT from a terminal). The embedded database engine catches both signals for itself and would
// otherwise leave the program running until it is killed.
class QObject;

// Installs the handlers; call after the database connection is made, since the engine installs its
// own when it is first used. Does nothing where these signals do not exist.
void QuitOnTerminationSignals(QObject* owner);
