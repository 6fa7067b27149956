#pragma once
// Whether a file is the book, whole, before the program opens its window on it:
// - the engine's page inventory reads whole (DatasetFileCheck), so the next write finds its pages;
// - the tables of the book, QUE and HAO, and their indexes pass the engine's own validation;
// - once attached, one statement reads every hexagram with its picture and every line, and finds
//   the seven stored procedures, one of which runs.
// None of this reads the person records, so its cost does not grow with them.
//
// A damaged file can make the engine hang or crash, so the program runs the first two, which need
// no attachment of its own, in a process of its own (QuavelBookCheck, data/tools) with a deadline
// (see TIchingDM::CheckBookAhead); the statement runs on the program's own connection, on tables
// the engine has found whole. The names below are plain text, for that process has no Qt.

class DatasetConnection;

namespace BookCheck {

// The name of the program that checks a book (QuavelBookCheck <file>, with the password in the
// environment variable below): exit status 0 when the file is the book, whole.
inline constexpr const char* ProgramName = "QuavelBookCheck";
inline constexpr const char* PasswordVariable = "QUAVEL_BOOK_PASSWORD";
// The user the program attaches the book as.
inline constexpr const char* User = "SYSDBA";
// A book whose check has not ended by then is taken for damaged: the engine may have hung on it.
// The program then ends the check; the check ends itself at twice that, should the program be gone.
inline constexpr int Milliseconds = 5000;

// Throws when the connected file does not hold what the book holds (the statement above).
void checkContents(const DatasetConnection& connection);

} // namespace BookCheck
