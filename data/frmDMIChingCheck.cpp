#include "frmDMIChingCheck.h"

#include "DatasetConnection.h"

#include <QSqlQuery>

#include <iterator>
#include <stdexcept>

namespace {

// Every hexagram row with its picture and every line row is read (a missing page shows here, not
// when a reading window needs it), the seven procedures must be there, and one of them must run.
// One statement, so one round through the engine.
const char* const ContentsCheck =
    "select (select count(*) from que), (select count(hinh_que) from que where octet_length(hinh_que) > 0),"
    " (select count(*) from hao),"
    " (select count(*) from rdb$procedures where rdb$procedure_name in ('QUE_TIENTHIEN', 'QUE_HAUTHIEN',"
    " 'DAIVAN_TIENTHIEN', 'DAIVAN_HAUTHIEN', 'TINH_LUU_NIEN_6', 'TINH_LUU_NIEN_9', 'TINH_NGUYET_VAN')),"
    " (select count(*) from daivan_tienthien(1, 1))"
    " from rdb$database";
// What each column must be: 64 hexagrams, each with its picture, 384 lines, 7 procedures, 6 rows.
const qint64 ContentsExpected[] = {64, 64, 384, 7, 6};

} // namespace

namespace BookCheck {

void checkContents(const DatasetConnection& connection)
{
    QSqlQuery q = connection.execute(QString::fromLatin1(ContentsCheck));
    if (!q.next())
        throw std::runtime_error("the book check gave no row");
    for (int column = 0; column < int(std::size(ContentsExpected)); ++column)
        if (q.value(column).toLongLong() != ContentsExpected[column])
            throw std::runtime_error("the book does not hold what it should");
}

} // namespace BookCheck
