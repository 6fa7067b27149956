/*
 * Points any of standard input, output or error that is closed at /dev/null, reading for input and
 * writing for the other two, and leaves open ones alone.
 */
#include "StandardStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

void OpenClosedStandardStreams()
{
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        // Only a closed number is replaced: a valid descriptor, or a failure other than EBADF, is
        // skipped.
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != stream) { // the lowest free number, were a lower one closed
            ::dup2(opened, stream);
            ::close(opened);
        }
    }
}
