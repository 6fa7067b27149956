#pragma once
// What can be checked of a database file beyond the engine's opening it, at a cost that does not
// grow with the tables left out:
// - its page inventory, read straight from the file: the few pages that record which pages are in
//   use (an inventory the engine cannot read whole leaves the next write to fail);
// - the engine's own online validation of chosen tables with their indexes;
// - an attachment that runs a chosen statement: whatever the engine reads on the way (its system
//   tables, which online validation leaves out, as an attach and a prepare read them) is read once.
// A damaged file can make the engine hang or crash while it validates or reads, so callers run
// these in a process they can give up on. Plain C++ on the engine's C API, without Qt, so that
// such a process starts quickly.
#include <cstdint>
#include <string>
#include <vector>

namespace DatasetFileCheck {

// What is wrong with the page inventory of `file`; empty when every inventory page reads as one,
// consistent with itself and with the size of the file.
std::string pageInventoryProblem(const std::string& file);

struct Validation
{
    std::vector<std::string> tablesWhole; // the tables the engine found whole
    std::vector<std::string> problems;    // every other line of its report that names an error or a warning
};

// The engine's online validation of the tables of `file` whose names match `tablePattern` (a
// SIMILAR TO pattern, "QUE|HAO"), with all their indexes. Throws std::runtime_error when the
// validation could not run.
Validation validateTables(const std::string& file, const std::string& user, const std::string& password,
                          const std::string& tablePattern);

// An attachment to a file as a program makes it (its texts in UTF8), held until destroyed. While it
// is held the engine keeps the file open, so that a validation of the same file in this process
// does not open it anew: an attachment made first makes a check of both about a third quicker.
class Attachment
{
public:
    // Throws std::runtime_error with the engine's words when the file cannot be attached.
    Attachment(const std::string& file, const std::string& user, const std::string& password);
    ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    // Runs `statement`, whose first row holds integers only: returns them. Throws
    // std::runtime_error with the engine's words when it fails, or when there is no row.
    std::vector<std::int64_t> firstRow(const std::string& statement);

private:
    unsigned int m_handle = 0; // the engine's handle of the attachment
};

} // namespace DatasetFileCheck
