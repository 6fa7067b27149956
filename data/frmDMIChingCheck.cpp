/*
 * Checks on an open connection that the book's contents statement returns the expected counts, and
 * throws otherwise.
 */
#include "frmDMIChingCheck.h"

#include "DatasetConnection.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace BookCheck {

void checkContents(const DatasetConnection& connection)
{
    QSqlQuery q = connection.execute(QString::fromLatin1(ContentsStatement));
    if (!q.next())
        throw std::runtime_error("the book check gave no row");
    // Columns become 64-bit integers in statement order, and HoldsTheBook also rejects a row of
    // the wrong length.
    std::vector<std::int64_t> row;
    for (int column = 0; column < q.record().count(); ++column)
        row.push_back(q.value(column).toLongLong());
    if (!HoldsTheBook(row))
        throw std::runtime_error("the book does not hold what it should");
}

} // namespace BookCheck
