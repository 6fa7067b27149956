#pragma once
// What the program remembers of the book between runs: the fingerprint of KINHDICH.GDB as the
// program closed it at the end of a session, right after the book check passed on it. A start
// that finds the file unchanged to the byte has nothing new to check and opens its window without
// reading the book through again; any other start checks the book before the window opens.
//
// The record is kept in book-seal.ini of the user's config folder. A session that does not end
// cleanly leaves the record of an older file, which the book no longer matches.
#include <QString>

namespace BookSeal {

// Starts reading the fingerprint of `bookFile` on a thread of its own, before the engine opens
// the file, for unchanged() to compare.
void startReading(const QString& bookFile);
// Whether `bookFile` is, to the byte, the file sealed at the end of the last session. Waits for
// the reading started by startReading(); false when none was started for this file, and
// whenever anything could not be read.
bool unchanged(const QString& bookFile);
// Forgets what startReading() read: the session changes the file from here on.
void stopReading();
// Records the closed `bookFile` as checked.
void seal(const QString& bookFile);
// Drops the record.
void forget();

} // namespace BookSeal
