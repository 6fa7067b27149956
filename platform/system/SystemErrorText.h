#pragma once
// The operating system's texts for the error codes our stand-ins report, in the wording the
// Windows build of the program showed, so messages read the same on every system.
#include <QString>
#include <QtGlobal>

namespace SystemError {
constexpr quint32 Success = 0;
constexpr quint32 FileNotFound = 2;
constexpr quint32 PathNotFound = 3;
constexpr quint32 AccessDenied = 5;
constexpr quint32 BadDb = 1009;
constexpr quint32 CantRead = 1012;
constexpr quint32 CantWrite = 1013;
}

// The system's text for an error code ("Access is denied." for 5).
QString SystemErrorText(quint32 code);
