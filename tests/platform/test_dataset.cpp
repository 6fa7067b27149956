// The dataset layer against a copy of the real database: statement parsing, parameters by name,
// master and detail, moving, locating, editing through the caller's statements, fetching on
// demand (and a grid over such a query), and errors.
#include "DBGridModel.h"
#include "DataGrid.h"
#include "DatasetConnection.h"
#include "DatasetError.h"
#include "DatasetQuery.h"
#include "DatasetSource.h"
#include "DatasetSql.h"
#include "TempDatabase.h"
#include "Wait.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One row of the parse table: the statement as written, the text expected once each named
// parameter becomes a question mark, and the names expected in order of use.
struct ParseCase
{
    const char* text;
    const char* positional;
    // Every use is listed, so ":A + :a * :b" gives A, A, B; names come back upper-cased and
    // compare equal to occurrences() only in that exact order.
    QStringList occurrences;
};

// Carries no state; gtest runs RewritesNamedParametersOnly once for each ParseCase through
// GetParam.
class DatasetSqlParse : public ::testing::TestWithParam<ParseCase>
{
};

// Both results must match exactly, so a case fails if the text is rewritten correctly but a name
// is lost, repeated or out of order.
TEST_P(DatasetSqlParse, RewritesNamedParametersOnly)
{
    const ParseCase& c = GetParam();
    const DatasetSql parsed = DatasetSql::parse(QString::fromUtf8(c.text));
    EXPECT_EQ(parsed.positionalText(), QString::fromUtf8(c.positional));
    EXPECT_EQ(parsed.occurrences(), c.occurrences);
}

// Colons inside single quotes (with a doubled quote, as in 'it''s'), inside double-quoted names,
// and inside block and line comments stay as text. In "'12:30' :v$1" only the last is a parameter,
// and $ and digits belong to its name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatasetSqlParse,
    ::testing::Values(
        ParseCase{"select * from hao where hao.stt_que = :STT_QUE", "select * from hao where hao.stt_que = ?", {"STT_QUE"}},
        ParseCase{"from f(:thuong_1, :Ha_1)", "from f(?, ?)", {"THUONG_1", "HA_1"}},
        ParseCase{":A + :a * :b", "? + ? * ?", {"A", "A", "B"}},
        ParseCase{"where x = ':NOT' and y = :YES", "where x = ':NOT' and y = ?", {"YES"}},
        ParseCase{"'it''s :no' || :yes", "'it''s :no' || ?", {"YES"}},
        ParseCase{"\"Col:no\" = :v", "\"Col:no\" = ?", {"V"}},
        ParseCase{"STT_NGUOI, /*PK :no*/ :X -- :no\n, :Y", "STT_NGUOI, /*PK :no*/ ? -- :no\n, ?", {"X", "Y"}},
        ParseCase{"time '12:30' :v$1", "time '12:30' ?", {"V$1"}}));

// Each input throws DatasetError: one already using a bare question mark, and one each with an
// unclosed single quote, double quote or block comment. Streaming `text` names the input that
// failed.
TEST(DatasetSqlParseErrors, RefusesWhatCannotBeBoundSafely)
{
    // Each string is streamed into the failure message, so a miss names its input.
    for (const char* text : {"select * from que where stt_que = ?", "select 'open", "select /* open", "select \"open"})
        EXPECT_THROW(DatasetSql::parse(QString::fromUtf8(text)), DatasetError) << text;
}

// gtest builds a new fixture for each test, so each test gets its own TempDatabase and a
// connection to it as SYSDBA.
class DatasetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Asserting here stops a test from running with no database, and the error text says why.
        ASSERT_TRUE(m_db.isValid()) << qPrintable(m_db.error());
        m_connection.setDatabaseName(m_db.filePath());
        m_connection.setUserName(QStringLiteral("SYSDBA"));
        m_connection.connect();
        ASSERT_TRUE(m_connection.isConnected());
    }

    // Returns a query on the shared connection that has its statement set but is not yet open. The
    // caller owns it.
    std::unique_ptr<DatasetQuery> query(const QStringList& sql)
    {
        auto q = std::make_unique<DatasetQuery>(&m_connection);
        q->setSql(sql);
        return q;
    }

    // A person query with the write statements the program's person records use, cut down.
    std::unique_ptr<DatasetQuery> people()
    {
        // The insert statement names its parameters in upper case and the edit statement in lower
        // case. Both bind because names match without regard to case, as
        // ParametersMatchWithoutRegardToCase checks.
        auto q = query({QStringLiteral("select * from nguoi"), QStringLiteral("order by stt_nguoi")});
        q->setInsertSql({QStringLiteral("insert into nguoi (stt_nguoi, ho_ten, gio_sinh, phut_sinh, ngay_sinh, gioi_tinh, notes)"),
                         QStringLiteral("values (:STT_NGUOI, :HO_TEN, :GIO_SINH, :PHUT_SINH, :NGAY_SINH, :GIOI_TINH, :NOTES)")});
        q->setEditSql({QStringLiteral("update nguoi set stt_nguoi = :stt_nguoi, ho_ten = :ho_ten, notes = :notes"),
                       QStringLiteral("where stt_nguoi = :old_stt_nguoi")});
        q->setDeleteSql({QStringLiteral("delete from nguoi where stt_nguoi = :OLD_STT_NGUOI")});
        // Ties STT_NGUOI to GEN_NGUOI. The insert test then finds, after post, a key greater than
        // the generator's earlier value.
        q->setGeneratorLink(QStringLiteral("STT_NGUOI"), QStringLiteral("GEN_NGUOI"));
        return q;
    }

    // Sets the birth fields and sex that the insert statement needs. Without them post throws, as
    // RefusedWritesRaiseAndKeepEditing shows. The query must be inserting or editing, because
    // setValue throws otherwise.
    static void fillPerson(DatasetQuery& q, const QString& name)
    {
        q.setValue(QStringLiteral("HO_TEN"), name);
        q.setValue(QStringLiteral("GIO_SINH"), 7);
        q.setValue(QStringLiteral("PHUT_SINH"), 45);
        q.setValue(QStringLiteral("NGAY_SINH"), 3);
        q.setValue(QStringLiteral("GIOI_TINH"), 0);
    }

    // Goes straight through the connection rather than a dataset, so it sees what was written to
    // the table. It gives -1 when no row comes back, so a failed count never passes as 0.
    int count(const QString& table)
    {
        QSqlQuery q = m_connection.execute(QStringLiteral("select count(*) from ") + table);
        return q.next() ? q.value(0).toInt() : -1;
    }

    // Declared before m_connection, so it is destroyed after the connection.
    TempDatabase m_db;
    DatasetConnection m_connection;
};

// paramNames gives THUONG_QUAI and HA_QUAI, upper-cased, in statement order. setParam and param
// then accept any case. The values 1 and 9 select the single row with stt_que 63.
TEST_F(DatasetTest, ParametersMatchWithoutRegardToCase)
{
    auto q = query({QStringLiteral("select stt_que from que"),
                    QStringLiteral("where thuong_quai_que = :thuong_quai and ha_quai_que = :Ha_Quai")});
    EXPECT_EQ(q->paramNames(), (QStringList{"THUONG_QUAI", "HA_QUAI"}));
    q->setParam(QStringLiteral("THUONG_QUAI"), 1);
    q->setParam(QStringLiteral("ha_quai"), 9);
    q->open();
    ASSERT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->asInteger(QStringLiteral("stt_que")), 63);
    EXPECT_EQ(q->param(QStringLiteral("Thuong_Quai")).toInt(), 1);
}

// An unknown name throws both before open (setParam, param) and after it (value of a field the
// statement does not select).
TEST_F(DatasetTest, UnknownParameterOrFieldIsAnError)
{
    auto q = query({QStringLiteral("select stt_que from que where stt_que = :STT_QUE")});
    EXPECT_THROW(q->setParam(QStringLiteral("STT_QUE_X"), 1), DatasetError);
    EXPECT_THROW(q->param(QStringLiteral("STT")), DatasetError);
    q->setParam(QStringLiteral("STT_QUE"), 5);
    q->open();
    EXPECT_THROW(q->value(QStringLiteral("TEN_QUE")), DatasetError);
}

// P is never set, so it binds as null and coalesce gives -1. After close, setting 7 and reopening
// gives 7.
TEST_F(DatasetTest, UnsetParametersBindAsNull)
{
    auto q = query({QStringLiteral("select coalesce(cast(:P as integer), -1) as p from rdb$database")});
    q->open();
    EXPECT_EQ(q->asInteger(QStringLiteral("P")), -1);
    q->close();
    q->setParam(QStringLiteral("P"), 7);
    q->open();
    EXPECT_EQ(q->asInteger(QStringLiteral("P")), 7);
}

// The value 12 survives close and reopen, and survives setSqlOrder, which closes the query.
// Clearing the where clause removes the parameter itself, so reopening reads all 64 rows.
TEST_F(DatasetTest, ParameterValuesSurviveCloseAndStatementChanges)
{
    auto q = query({QStringLiteral("select * from que")});
    q->setSqlWhere({QStringLiteral("where que.stt_que = :STT_QUE")});
    q->setParam(QStringLiteral("STT_QUE"), 12);
    q->open();
    q->close();
    q->open();
    EXPECT_EQ(q->asInteger(QStringLiteral("STT_QUE")), 12);
    q->setSqlOrder({QStringLiteral("order by stt_que")});
    EXPECT_FALSE(q->isActive()) << "changing the statement closes the query";
    EXPECT_EQ(q->param(QStringLiteral("STT_QUE")).toInt(), 12);
    q->setSqlWhere({});
    EXPECT_FALSE(q->hasParam(QStringLiteral("STT_QUE")));
    q->open();
    EXPECT_EQ(q->recordCount(), 64);
}

// Each string is bound whole as a value, so it matches no name and the count stays 0. The final
// table count of 64 shows that no string ran as a statement. The query is closed before each new
// value and reopened to run with it.
TEST_F(DatasetTest, TextParametersAreDataNeverStatement)
{
    auto q = query({QStringLiteral("select count(*) as n from que where ten_que = :NAME")});
    for (const QString& hostile : {QStringLiteral("x' or '1'='1"), QStringLiteral("'; delete from que; --"),
                                   QStringLiteral(":STT_QUE"), QStringLiteral("THUẦN CÀN' --")}) {
        q->close();
        q->setParam(QStringLiteral("NAME"), hostile);
        q->open();
        EXPECT_EQ(q->asInteger(QStringLiteral("N")), 0) << qPrintable(hostile);
    }
    EXPECT_EQ(count(QStringLiteral("que")), 64);
}

// stt_que 63 has six lines, read in stt_hao order. Right after open, bof is true on the first row.
TEST_F(DatasetTest, MovingAndLocating)
{
    auto q = query({QStringLiteral("select stt_que, stt_hao, am_duong_hao from hao where stt_que = :N order by stt_hao")});
    q->setParam(QStringLiteral("N"), 63);
    q->open();
    EXPECT_TRUE(q->bof());
    QList<int> lines;
    for (q->first(); !q->eof(); q->next())
        lines << q->asInteger(QStringLiteral("AM_DUONG_HAO"));
    EXPECT_EQ(lines, (QList<int>{1, 0, 1, 0, 1, 0}));
    // The loop ends with eof true, but next on the last row leaves the current row at 5. prior
    // then moves to row 4, whose stt_hao is 5, so stt_hao counts from 1.
    EXPECT_EQ(q->currentRow(), 5) << "next on the last row stays on it";
    q->prior();
    EXPECT_EQ(q->asInteger(QStringLiteral("STT_HAO")), 5);

    // moved counts currentRowChanged signals. One successful locate must emit exactly one.
    int moved = 0;
    QObject::connect(q.get(), &DatasetQuery::currentRowChanged, [&] { ++moved; });
    EXPECT_TRUE(q->locate(QStringLiteral("STT_HAO"), {2}));
    EXPECT_EQ(q->asInteger(QStringLiteral("STT_HAO")), 2);
    EXPECT_EQ(moved, 1);
    // Field names separated by semicolons take one value each. A qlonglong 4 still matches the
    // integer field, giving row 3.
    EXPECT_TRUE(q->locate(QStringLiteral("STT_QUE;STT_HAO"), {63, qlonglong(4)}));
    EXPECT_EQ(q->currentRow(), 3);
    // A failed locate returns false and leaves the current row where it was.
    EXPECT_FALSE(q->locate(QStringLiteral("STT_HAO"), {7}));
    EXPECT_EQ(q->currentRow(), 3) << "a failed locate stays";
    // Two fields with only one value throw, rather than matching on the first field alone.
    EXPECT_THROW(q->locate(QStringLiteral("STT_HAO;AM_DUONG_HAO"), {1}), DatasetError);
}

TEST_F(DatasetTest, FetchingOnDemandReadsRowsAsTheyAreNeeded)
{
    // The 384 lines: a first batch, then the rest.
    auto q = query({QStringLiteral("select stt_que, stt_hao from hao order by stt_que, stt_hao")});
    q->addCalculatedField(QStringLiteral("KHOA"), QMetaType::fromType<int>());
    q->setCalcFieldsHandler([&] {
        q->setValue(QStringLiteral("KHOA"), q->asInteger(QStringLiteral("STT_QUE")) * 10 + q->asInteger(QStringLiteral("STT_HAO")));
    });
    q->setFetchOnDemand(true);
    QList<std::pair<int, int>> appended;
    QObject::connect(q.get(), &DatasetQuery::rowsAppended, [&](int first, int last) { appended.append({first, last}); });
    q->open();
    EXPECT_THROW(q->setFetchOnDemand(false), DatasetError) << "only while closed";
    EXPECT_EQ(q->recordCount(), DatasetQuery::FetchBatch);
    EXPECT_TRUE(q->canFetchMore());
    // From the last row held, next reads all the rest at once: the count becomes 384 and a single
    // rowsAppended covers FetchBatch to 383.
    q->setCurrentRow(DatasetQuery::FetchBatch - 1);
    q->next();
    EXPECT_EQ(q->currentRow(), DatasetQuery::FetchBatch);
    EXPECT_EQ(q->recordCount(), 384);
    EXPECT_FALSE(q->canFetchMore());
    EXPECT_EQ(appended, (QList<std::pair<int, int>>{{DatasetQuery::FetchBatch, 383}}));
    EXPECT_EQ(q->valueAt(383, QStringLiteral("KHOA")).toInt(), 646) << "calculated for the rows fetched later too";
    // The handler reads through asInteger, which reads the current row, yet the current row after
    // fetching is the same as before.
    EXPECT_EQ(q->currentRow(), DatasetQuery::FetchBatch) << "calculating moved nothing";

    // A locate and a move to the last row read as far as they need.
    for (const bool byLocate : {true, false}) {
        // Reopening starts again from the first batch. Both a locate for the very last row and
        // last() read on until all 384 rows are held.
        q->close();
        q->open();
        if (byLocate)
            EXPECT_TRUE(q->locate(QStringLiteral("STT_QUE;STT_HAO"), {64, 6}));
        else
            q->last();
        EXPECT_EQ(q->currentRow(), 383);
        EXPECT_EQ(q->recordCount(), 384);
    }
}

// Inserts 300 persons named P1 to P300 with keys from GEN_NGUOI. That is more than one batch, so
// some rows are still unread when the writes below happen.
TEST_F(DatasetTest, RowsWrittenWhileFetchingOnDemandAreHeldOnce)
{
    m_connection.execute(QStringLiteral(
        "insert into nguoi (stt_nguoi, ho_ten, gio_sinh, phut_sinh, ngay_sinh, gioi_tinh)"
        " with recursive a (i) as (select 1 from rdb$database union all select i + 1 from a where i < 300)"
        " select gen_id(gen_nguoi, 1), 'P' || i, 7, 45, 3, 0 from a"));
    auto q = people();
    q->setSql({QStringLiteral("select * from nguoi")}); // in the table's own order, as the person list reads it
    q->setFetchOnDemand(true);
    q->open();
    ASSERT_EQ(q->recordCount(), DatasetQuery::FetchBatch);
    // firstNotHeld is the name after lastHeld: for "P256" it takes "256", adds one and gives
    // "P257".
    const QString lastHeld = q->valueAt(DatasetQuery::FetchBatch - 1, QStringLiteral("HO_TEN")).toString();
    const QString firstNotHeld = QStringLiteral("P%1").arg(lastHeld.mid(1).toInt() + 1);

    // Right after open the current row is 0, so this renames the first row held.
    q->edit();
    q->setValue(QStringLiteral("HO_TEN"), QStringLiteral("Đổi tên"));
    ASSERT_TRUE(q->post());
    // Row 1's name is kept so the test can check later that the deleted row is not read back.
    q->setCurrentRow(1);
    const QString deleted = q->asString(QStringLiteral("HO_TEN"));
    q->remove();
    q->insert();
    fillPerson(*q, QStringLiteral("Mới"));
    ASSERT_TRUE(q->post());
    // Deleting the last row held reads on: the table's next row takes its place, as it would
    // were every row held.
    q->setCurrentRow(q->recordCount() - 1);
    ASSERT_EQ(q->asString(QStringLiteral("HO_TEN")), lastHeld);
    q->remove();
    EXPECT_EQ(q->asString(QStringLiteral("HO_TEN")), firstNotHeld);
    // Another statement's row, written after the query opened, is not in what it reads.
    m_connection.execute(QStringLiteral("insert into nguoi (stt_nguoi, ho_ten, gio_sinh, phut_sinh, ngay_sinh, gioi_tinh)"
                                        " values (gen_id(gen_nguoi, 1), 'Ngoài', 7, 45, 3, 0)"));
    // Reads every remaining row, so the list below is the whole result.
    q->fetchAll();

    QStringList names;
    for (int row = 0; row < q->recordCount(); ++row)
        names << q->valueAt(row, QStringLiteral("HO_TEN")).toString();
    // 300 rows, less two deleted, plus one inserted, gives 299. No name may appear twice, so a row
    // written while the query was open is not held a second time when reading goes on.
    EXPECT_EQ(names.size(), 299);
    EXPECT_EQ(names.removeDuplicates(), 0);
    for (const QString& name : {QStringLiteral("Đổi tên"), QStringLiteral("Mới"), firstNotHeld})
        EXPECT_TRUE(names.contains(name)) << qPrintable(name);
    // P1 is expected to be gone because row 0, which held it, was renamed. The table itself holds
    // 300: 300 + 1 new − 2 deleted + 1 from the other statement.
    for (const QString& name : {QStringLiteral("P1"), deleted, lastHeld, QStringLiteral("Ngoài")})
        EXPECT_FALSE(names.contains(name)) << qPrintable(name);
    EXPECT_EQ(count(QStringLiteral("nguoi")), 300);
}

// A grid over a query that fetches on demand: 400 rows whose 300th cannot be read.
class GridOnDemandTest : public DatasetTest
{
protected:
    // Rows i = 1 to 400 are read lazily. At i = 300, 1 / (300 - i) divides by zero, so only rows 1
    // to 299 can be read.
    void SetUp() override
    {
        DatasetTest::SetUp();
        q = query({QStringLiteral("with recursive a (i) as (select 1 from rdb$database union all select i + 1 from a"
                                  " where i < 400)"),
                   QStringLiteral("select i, 1 / (300 - i) as n from a")});
        q->setFetchOnDemand(true);
        source.setDataset(q.get());
        // Records every change the source refuses, with its message, so the tests can count
        // failures.
        source.setRefusedChangeHandler([this](DatasetSource::Change change, const DatasetError& error) {
            refused.append({change, error.message()});
        });
        // The query is opened before any grid is bound, so binding starts from the first batch.
        q->open();
    }

    DataGrid* bind(const QString& sortField = {}, Qt::SortOrder order = Qt::AscendingOrder)
    {
        grid.resize(300, 200);
        bindDataGrid(&grid, &source, {{QStringLiteral("I"), QStringLiteral("i"), 60}}, sortField, order);
        grid.show();
        return &grid;
    }

    // Reads the first cell through the view's own model, so any sorting the grid does is taken
    // into account.
    int firstShown() { return grid.view()->model()->index(0, 0).data().toInt(); }

    std::unique_ptr<DatasetQuery> q;
    DatasetSource source;
    DataGrid grid;
    QList<std::pair<DatasetSource::Change, QString>> refused;
};

// Starts with FetchBatch rows, the first being 1.
TEST_F(GridOnDemandTest, ScrollingReadsOnAndAFailedReadIsToldOnceKeepingTheRows)
{
    bind();
    QTableView* view = grid.view();
    EXPECT_EQ(view->model()->rowCount(), DatasetQuery::FetchBatch);
    EXPECT_EQ(firstShown(), 1);
    // Scrolls to the bottom again and again until nothing more can be fetched, which happens only
    // once the read at i = 300 fails.
    waitUntil([&] {
        view->scrollToBottom();
        return !q->canFetchMore();
    });
    // The 299 rows read before the failure stay. The failure is reported exactly once, as a Read
    // change carrying the engine's divide message, and the current row stays 0.
    EXPECT_EQ(view->model()->rowCount(), 299) << "the rows read before the failure stay";
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0].first, DatasetSource::Change::Read);
    EXPECT_TRUE(refused[0].second.contains(QStringLiteral("divide"), Qt::CaseInsensitive)) << qPrintable(refused[0].second);
    EXPECT_EQ(q->currentRow(), 0);
}

TEST_F(GridOnDemandTest, GridThatSortsReadsEveryRowFirst)
{
    // Sorted descending, the first row shown is the greatest of the rows read: 299, the last one
    // before the failure, not 256, the last of the first batch.
    bind(QStringLiteral("I"), Qt::DescendingOrder);
    // Sorting needs every row, so all readable rows are read before anything is shown. This gives
    // 299 rows and the same single refusal.
    EXPECT_EQ(firstShown(), 299);
    EXPECT_EQ(grid.view()->model()->rowCount(), 299);
    EXPECT_EQ(refused.size(), 1);
}

// With no rows, eof and bof are both true and the current row is -1. Field reads do not throw:
// they give null, an empty string and 0.
TEST_F(DatasetTest, EmptyResultHasNoCurrentRow)
{
    auto q = query({QStringLiteral("select * from que where stt_que = 0")});
    q->open();
    EXPECT_TRUE(q->isEmpty());
    EXPECT_TRUE(q->eof());
    EXPECT_TRUE(q->bof());
    EXPECT_EQ(q->currentRow(), -1);
    EXPECT_TRUE(q->isNull(QStringLiteral("TEN_QUE")));
    EXPECT_EQ(q->asString(QStringLiteral("TEN_QUE")), QString());
    EXPECT_EQ(q->asInteger(QStringLiteral("STT_QUE")), 0);
}

// The detail's STT_QUE parameter comes from the master's current row through the source. Que 1 has
// six yang lines, que 2 has none and que 63 has three.
TEST_F(DatasetTest, DetailFollowsItsMastersCurrentRow)
{
    auto master = query({QStringLiteral("select * from que where stt_que in (1, 2, 63) order by stt_que")});
    DatasetSource source(master.get());
    auto detail = query({QStringLiteral("select * from hao where hao.stt_que = :STT_QUE order by stt_hao")});
    detail->setMasterSource(&source, {QStringLiteral("STT_QUE")});
    master->open();
    detail->open();
    const auto yangCount = [&] {
        int yang = 0;
        for (int row = 0; row < detail->recordCount(); ++row)
            yang += detail->valueAt(row, QStringLiteral("AM_DUONG_HAO")).toInt();
        return yang;
    };
    ASSERT_EQ(detail->recordCount(), 6);
    EXPECT_EQ(yangCount(), 6);
    master->next();
    EXPECT_EQ(detail->asInteger(QStringLiteral("STT_QUE")), 2);
    EXPECT_EQ(yangCount(), 0);
    master->locate(QStringLiteral("STT_QUE"), {63});
    EXPECT_EQ(yangCount(), 3);
    // Closing the master leaves the detail open but empty. Reopening the master moves back to que
    // 1 and its six rows.
    master->close();
    EXPECT_TRUE(detail->isActive());
    EXPECT_TRUE(detail->isEmpty()) << "a master without a row leaves the detail empty";
    master->open();
    EXPECT_EQ(detail->recordCount(), 6);
}

// before holds the generator's value before the insert. The key given on post must be greater than
// it.
TEST_F(DatasetTest, InsertPostEditDeleteThroughTheCallersStatements)
{
    const qint64 before = m_connection.generatorValue(QStringLiteral("GEN_NGUOI"), 0);
    auto q = people();
    q->open();
    // setValue throws while browsing; it needs insert or edit state.
    EXPECT_THROW(q->setValue(QStringLiteral("HO_TEN"), QStringLiteral("x")), DatasetError) << "not editing";
    q->insert();
    EXPECT_EQ(q->state(), DatasetQuery::State::Insert);
    fillPerson(*q, QStringLiteral("Trần Thị Bích"));
    ASSERT_TRUE(q->post());
    EXPECT_EQ(q->state(), DatasetQuery::State::Browse);
    const qint64 key = q->value(QStringLiteral("STT_NGUOI")).toLongLong();
    EXPECT_GT(key, before);

    q->edit();
    q->setValue(QStringLiteral("NOTES"), QStringLiteral("ghi chú"));
    ASSERT_TRUE(q->post());
    // Close, reopen and locate read the row back from the database rather than from rows already
    // held.
    q->close();
    q->open();
    ASSERT_TRUE(q->locate(QStringLiteral("STT_NGUOI"), {key}));
    EXPECT_EQ(q->asString(QStringLiteral("HO_TEN")), QStringLiteral("Trần Thị Bích"));
    EXPECT_EQ(q->asString(QStringLiteral("NOTES")), QStringLiteral("ghi chú"));

    // The table must be empty afterwards, so nguoi held no rows when the test began.
    q->remove();
    EXPECT_EQ(count(QStringLiteral("nguoi")), 0);
    EXPECT_TRUE(q->isEmpty());
}

// Cancelling an insert drops the row not yet posted, and the row before it becomes current.
// Cancelling an edit restores the values held before. Only the posted row reaches the table.
TEST_F(DatasetTest, CancelUndoesTheRowAndWritesNothing)
{
    auto q = people();
    q->open();
    q->insert();
    fillPerson(*q, QStringLiteral("An"));
    ASSERT_TRUE(q->post());
    q->insert();
    fillPerson(*q, QStringLiteral("Bình"));
    q->cancel();
    EXPECT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->asString(QStringLiteral("HO_TEN")), QStringLiteral("An"));
    q->edit();
    q->setValue(QStringLiteral("HO_TEN"), QStringLiteral("Changed"));
    q->cancel();
    EXPECT_EQ(q->asString(QStringLiteral("HO_TEN")), QStringLiteral("An"));
    EXPECT_EQ(count(QStringLiteral("nguoi")), 1);
}

// The after-insert handler runs once per insert and may set values. While the before-post handler
// returns false, post returns false, stays in insert state, keeps what was typed and writes
// nothing.
TEST_F(DatasetTest, BeforePostCanHoldTheRowBack)
{
    auto q = people();
    bool allow = false;
    q->setBeforePostHandler([&] { return allow; });
    int inserted = 0;
    q->setAfterInsertHandler([&] { ++inserted; q->setValue(QStringLiteral("NOTES"), QStringLiteral("new")); });
    q->open();
    q->insert();
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(q->asString(QStringLiteral("NOTES")), QStringLiteral("new"));
    fillPerson(*q, QStringLiteral("Cường"));
    EXPECT_FALSE(q->post());
    EXPECT_EQ(q->state(), DatasetQuery::State::Insert);
    EXPECT_EQ(q->asString(QStringLiteral("HO_TEN")), QStringLiteral("Cường")) << "what was typed stays";
    EXPECT_EQ(count(QStringLiteral("nguoi")), 0);
    allow = true;
    EXPECT_TRUE(q->post());
    EXPECT_EQ(count(QStringLiteral("nguoi")), 1);
}

// Each refused write throws and leaves the query inserting. The name of 128 characters is over
// HO_TEN's size of 127 (see FieldDescriptions).
TEST_F(DatasetTest, RefusedWritesRaiseAndKeepEditing)
{
    auto q = people();
    q->open();
    q->insert();
    q->setValue(QStringLiteral("HO_TEN"), QStringLiteral("Dũng"));
    EXPECT_THROW(q->post(), DatasetError) << "required birth fields are empty";
    EXPECT_EQ(q->state(), DatasetQuery::State::Insert);
    fillPerson(*q, QString(128, u'x'));
    EXPECT_THROW(q->post(), DatasetError) << "a name over 127 characters is refused, not cut";
    EXPECT_EQ(count(QStringLiteral("nguoi")), 0);
    // An insert statement can be replaced while inserting; a parameter naming no field throws at
    // post.
    q->setInsertSql({QStringLiteral("insert into nguoi (stt_nguoi) values (:NO_SUCH_FIELD)")});
    fillPerson(*q, QStringLiteral("Dũng"));
    EXPECT_THROW(q->post(), DatasetError);
}

// Another statement deletes the row after it was read. The edit's post must then throw rather than
// succeed quietly.
TEST_F(DatasetTest, EditOfARowDeletedMeanwhileIsReported)
{
    auto q = people();
    q->open();
    q->insert();
    fillPerson(*q, QStringLiteral("Giang"));
    ASSERT_TRUE(q->post());
    m_connection.execute(QStringLiteral("delete from nguoi"));
    q->edit();
    q->setValue(QStringLiteral("NOTES"), QStringLiteral("x"));
    EXPECT_THROW(q->post(), DatasetError);
}

// The handler runs for each row as it is read, giving 10, 20 and 30.
TEST_F(DatasetTest, CalculatedFieldsAreFilledForEveryRow)
{
    auto q = query({QStringLiteral("select stt_que from que where stt_que <= 3 order by stt_que")});
    q->addCalculatedField(QStringLiteral("TUOI_QUE"), QMetaType::fromType<int>());
    q->setCalcFieldsHandler([&] { q->setValue(QStringLiteral("TUOI_QUE"), q->asInteger(QStringLiteral("STT_QUE")) * 10); });
    q->open();
    ASSERT_EQ(q->recordCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(q->valueAt(row, QStringLiteral("TUOI_QUE")).toInt(), (row + 1) * 10);
    // This handler sets a field that is not calculated, so the next open throws. Afterwards
    // setValue on the calculated field throws too, since the query is neither calculating nor
    // editing.
    q->setCalcFieldsHandler([&] { q->setValue(QStringLiteral("STT_QUE"), 0); });
    q->close();
    EXPECT_THROW(q->open(), DatasetError) << "only calculated fields may be set while calculating";
    EXPECT_THROW(q->setValue(QStringLiteral("TUOI_QUE"), 1), DatasetError) << "and calculating has ended";
}

// Text fields report their declared length; GIO_SINH reports 0. Required follows the column's
// not-null rule.
TEST_F(DatasetTest, FieldDescriptions)
{
    auto q = query({QStringLiteral("select * from nguoi")});
    q->open();
    EXPECT_EQ(q->fieldSize(QStringLiteral("HO_TEN")), 127);
    EXPECT_EQ(q->fieldSize(QStringLiteral("NOTES")), 2047);
    EXPECT_EQ(q->fieldSize(QStringLiteral("GIO_SINH")), 0);
    EXPECT_TRUE(q->fieldRequired(QStringLiteral("HO_TEN")));
    EXPECT_FALSE(q->fieldRequired(QStringLiteral("DIA_CHI")));
    EXPECT_EQ(q->fieldNames().size(), 14);
}

// The engine's message names the missing table. A failed open leaves the query closed.
TEST_F(DatasetTest, DatabaseErrorsCarryTheEnginesMessage)
{
    auto q = query({QStringLiteral("select * from no_such_table")});
    try {
        q->open();
        FAIL() << "no error";
    } catch (const DatasetError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("NO_SUCH_TABLE"))) << qPrintable(e.message());
    }
    EXPECT_FALSE(q->isActive());
    // A generator name that carries a second statement throws rather than running it.
    EXPECT_THROW(m_connection.generatorValue(QStringLiteral("GEN_NGUOI; delete from que")), DatasetError);
}

// With a file that does not exist, connect throws and leaves the connection closed. execute then
// throws rather than running anything.
TEST(DatasetConnectionFailure, MissingFileThrowsAndStaysClosed)
{
    DatasetConnection connection;
    connection.setDatabaseName(QStringLiteral("/nonexistent/KINHDICH.GDB"));
    connection.setUserName(QStringLiteral("SYSDBA"));
    EXPECT_THROW(connection.connect(), DatasetError);
    EXPECT_FALSE(connection.isConnected());
    EXPECT_THROW(connection.execute(QStringLiteral("select 1 from rdb$database")), DatasetError);
}

} // namespace
