#pragma once
// The embedded engine turns every file name it is given into UTF-8 and back through the character
// set of the process's LC_CTYPE locale. Where that set is not UTF-8 (a process that never chose a
// locale, or a session without a language, both "C"), every name with a letter beyond ASCII is
// refused, so a book in a folder such as "Tải về" could never be opened. The names this program
// hands over are UTF-8 already (Qt writes file names so), which the engine then takes as they are.
//
// Makes the engine convert through UTF-8: switches LC_CTYPE to C.UTF-8 when the current one is not
// a UTF-8 locale, and leaves it as it is otherwise. Runs before the engine's first use in the
// process. Plain C++, for the book's check process as well.
void UseUtf8FileNamesInEngine();
