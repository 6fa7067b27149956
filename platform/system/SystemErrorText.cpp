/*
 * Looks an error code up in a small fixed table and returns its text, with a numbered text for any
 * code not in the table.
 */
#include "SystemErrorText.h"

namespace {
struct Entry
{
    quint32 code;
    const char* text;
};

constexpr Entry Texts[] = {
    {SystemError::Success, "The operation completed successfully."},
    {SystemError::FileNotFound, "The system cannot find the file specified."},
    {SystemError::PathNotFound, "The system cannot find the path specified."},
    {SystemError::AccessDenied, "Access is denied."},
    {SystemError::BadDb, "The configuration registry database is corrupt."},
    {SystemError::CantRead, "The configuration registry key could not be read."},
    {SystemError::CantWrite, "The configuration registry key could not be written."},
};
}

QString SystemErrorText(quint32 code)
{
    // A linear scan, which is enough for seven entries; the first matching code wins.
    for (const Entry& e : Texts)
        if (e.code == code)
            return QString::fromLatin1(e.text);
    // An unlisted code such as 32 gives "System error 32.".
    return QStringLiteral("System error %1.").arg(code);
}
