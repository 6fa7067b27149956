// The book check as a process of its own, so that the program can give up on a file that makes
// the database engine hang or crash (see frmDMIChingCheck.h):
//
//   QuavelBookCheck <file>      the password in QUAVEL_BOOK_PASSWORD
//
// Exit status 0 when the file is the book, whole; 1, with what is wrong on standard error, when not.
#include "frmDMIChingCheck.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <book file>\n", argv[0]);
        return 2;
    }
    const QCoreApplication application(argc, argv); // Qt finds its database driver through it
    const QString file = QFile::decodeName(argv[1]);
    try {
        BookCheck::checkFile(file, BookCheck::User, qEnvironmentVariable(BookCheck::PasswordVariable));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
