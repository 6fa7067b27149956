// The book check as a process of its own, so that the program can give up on a file that makes
// the database engine hang or crash (see frmDMIChingCheck.h):
//
//   QuavelBookCheck <file>      the password in QUAVEL_BOOK_PASSWORD
//
// Exit status 0 when the file is the book, whole; 1, with what is wrong on standard error, when not;
// ended by SIGALRM when still at it after twice the program's wait (BookCheck::Milliseconds).
// The engine takes its lock folder from FIREBIRD_LOCK, which the program sets before it starts the
// check, so both share the engine's locks. No Qt: the check is on the way to the program's window,
// and loading Qt would only make it start later.
#include "DatasetFileCheck.h"
#include "EngineFileNames.h"
#include "StandardStreams.h"
#include "frmDMIChingCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

// The book's tables, which the engine validates and must find whole.
constexpr const char* BookTables[] = {"QUE", "HAO"};

// The page inventory, the attach, the validation of the book's tables and the program's contents
// statement on `file`, attached through `attachment`. Throws naming what is wrong.
void checkBook(const std::string& file, const std::string& password,
               std::optional<DatasetFileCheck::Attachment>& attachment)
{
    const std::string inventory = DatasetFileCheck::pageInventoryProblem(file);
    if (!inventory.empty())
        throw std::runtime_error("page inventory: " + inventory);
    // Attached first, so that the validation finds the file open. The attach reads the engine's
    // own tables, which the validation leaves out: their damage hangs the engine as well.
    attachment.emplace(file, BookCheck::User, password);
    std::string pattern; // SIMILAR TO: "QUE|HAO"
    for (const char* table : BookTables)
        pattern += (pattern.empty() ? "" : "|") + std::string(table);
    const DatasetFileCheck::Validation validation =
        DatasetFileCheck::validateTables(file, BookCheck::User, password, pattern);
    if (!validation.problems.empty()) {
        std::string problems;
        for (const std::string& problem : validation.problems)
            problems += (problems.empty() ? "" : "\n") + problem;
        throw std::runtime_error(problems);
    }
    for (const char* table : BookTables)
        if (std::find(validation.tablesWhole.begin(), validation.tablesWhole.end(), table) == validation.tablesWhole.end())
            throw std::runtime_error(std::string("table ") + table + " was not found whole");
    // Then what the program's first statement reads, here first.
    if (!BookCheck::HoldsTheBook(attachment->firstRow(BookCheck::ContentsStatement)))
        throw std::runtime_error("the book does not hold what it should");
}

} // namespace

int main(int argc, char** argv)
{
    OpenClosedStandardStreams();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <book file>\n", argv[0]);
        return 2;
    }
    // Never run on for good: a check the engine hangs in outlives a program killed while it waited.
    alarm(2 * BookCheck::Milliseconds / 1000);
    UseUtf8FileNamesInEngine(); // the program hands over the book's path in UTF-8
    const char* password = std::getenv(BookCheck::PasswordVariable);
    // Outside the check, so that a refused file is not detached from: the engine's detach from a
    // file in which it met damage can hang, and the program would hear of the damage only when it
    // gives up on the check. The file's lock goes with the process.
    std::optional<DatasetFileCheck::Attachment> attachment;
    int status = 0;
    try {
        checkBook(argv[1], password ? password : "", attachment);
        attachment.reset(); // the book is left as a program leaves it
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        status = 1;
    }
    // Ended without the libraries' clean-up: the engine's own (also through fb_shutdown) crashes
    // now and then under the thread that served the validation, still closing when it is left.
    std::fflush(stderr);
    std::_Exit(status);
}
