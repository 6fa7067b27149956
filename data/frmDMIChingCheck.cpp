#include "frmDMIChingCheck.h"

#include "DatasetConnection.h"

#include <QSqlQuery>

#include <iterator>
#include <stdexcept>

namespace BookCheck {

void checkContents(const DatasetConnection& connection)
{
    QSqlQuery q = connection.execute(QString::fromLatin1(ContentsStatement));
    if (!q.next())
        throw std::runtime_error("the book check gave no row");
    for (int column = 0; column < int(std::size(ContentsExpected)); ++column)
        if (q.value(column).toLongLong() != ContentsExpected[std::size_t(column)])
            throw std::runtime_error("the book does not hold what it should");
}

} // namespace BookCheck
