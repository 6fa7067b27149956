#pragma once
// What can be checked of a database file beyond the engine's opening it, at a cost that does not
// grow with the tables left out:
// - its page inventory, read straight from the file: the few pages that record which pages are in
//   use (an inventory the engine cannot read whole leaves the next write to fail);
// - the engine's own online validation of chosen tables with their indexes.
// A damaged file can make the engine hang or crash while it validates, so callers run the
// validation in a process they can give up on.
#include <QString>
#include <QStringList>

namespace DatasetFileCheck {

// What is wrong with the page inventory of `file`; empty when every inventory page reads as one,
// consistent with itself and with the size of the file.
QString pageInventoryProblem(const QString& file);

struct Validation
{
    QStringList tablesWhole; // the tables the engine found whole
    QStringList problems;    // every other line of its report that names an error or a warning
};

// The engine's online validation of the tables of `file` whose names match `tablePattern` (a
// SIMILAR TO pattern, "QUE|HAO"), with all their indexes. Throws DatasetError when the validation
// could not run.
Validation validateTables(const QString& file, const QString& user, const QString& password,
                          const QString& tablePattern);

} // namespace DatasetFileCheck
