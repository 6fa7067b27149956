#pragma once
// Ends the program when the process is asked to stop (SIGTERM at the end of a desktop session,
// SIGINT from a terminal), at any moment of its life: during start-up, with a message box up, or
// while the window runs. The embedded database engine installs handlers of its own when it first
// attaches a database, and would otherwise take the signals for itself.
//
// The signals are held back in every thread and one waiting thread of ours receives them; the
// event loop hears of them through a pipe. A program that does not end within a few seconds of the
// signal (stuck in a call that never returns), or that gets a second one meanwhile, is ended at
// once.

// Catches both signals from now on; call first thing in main(), before any thread starts. A
// signal that comes before any event loop runs is kept and acted on by the first one. Does nothing
// where they do not exist.
void CatchTerminationSignals();

// Whether a termination signal has come; start-up steps check it to stop early.
bool TerminationRequested();

// Has every running event loop end when a signal comes (also one that came before the call), and
// takes the handlers back from whoever replaced them. Needs the application object.
void QuitOnTerminationSignals();

// The program has begun its end: should it not get to ForgetTerminationRequest within the same few
// seconds (stuck in a call that never returns, as the database engine's detach from a file in
// which it met a damaged page), the process is ended where it stands, with exit status 1.
void BoundTheEnd();

// Forgets a signal that was acted on, and the end begun: the program has ended in an orderly way,
// and the program block can run again in the same process.
void ForgetTerminationRequest();
