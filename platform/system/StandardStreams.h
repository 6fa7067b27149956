#pragma once
// A process started with its standard input, output or error closed hands those numbers to the
// first files it opens: in the program its signal pipes, so that anything written to standard
// output would end it; in the book's check the engine's own files, into which its message about a
// refused book would then be written. Points each closed one at /dev/null. Runs first in main(),
// before anything opens a file. Plain C++, for the book's check as well.
void OpenClosedStandardStreams();
