#pragma once
// Writing a file whole or not at all: a file that was there before is replaced only once the new
// one is completely on the disk (written beside it, then put in its place), so a failure never
// leaves it half-written. Every failure is told with its cause.
#include <QByteArray>
#include <QString>

struct FileWriteResult
{
    int error = 0; // the system's error number (errno) of the failure; 0 when the file was written
    explicit operator bool() const { return error == 0; }
};

// Writes `bytes` to `path`. A link is followed to the file it names. A device or pipe, which
// cannot be replaced, is written to directly.
FileWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes);

// What a failed write's error number means to the user, in one Vietnamese sentence.
QString FileWriteErrorText(int error);
