// The book check as a process of its own, so that the program can give up on a file that makes
// the database engine hang or crash (see frmDMIChingCheck.h):
//
//   QuavelBookCheck <file>      the password in QUAVEL_BOOK_PASSWORD
//
// Exit status 0 when the file is the book, whole; 1, with what is wrong on standard error, when not.
#include "frmDMIChingCheck.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <book file>\n", argv[0]);
        return 2;
    }
    const QString file = QFile::decodeName(argv[1]);
    int status = 0;
    try {
        BookCheck::checkFile(file, BookCheck::User, qEnvironmentVariable(BookCheck::PasswordVariable));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        status = 1;
    }
    // Ended without the libraries' clean-up: the engine's own (also through fb_shutdown) crashes
    // now and then under the thread that served the validation, still closing when it is left.
    std::fflush(stderr);
    std::_Exit(status);
}
