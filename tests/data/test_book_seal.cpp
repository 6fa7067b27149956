// The book sealed at the end of a session: the next start finds it unchanged and opens without the
// book check; a book changed in any byte since, or never sealed, is checked before anything
// opens, and a damaged one is refused.
#include "BookSeal.h"
#include "test_database_support.h"
#include "test_msgdlg_support.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <utime.h>

namespace {

QString openedAhead(const QString& folder)
{
    TIchingDM::AttachBookAhead(folder);
    return folder;
}

// A start as the program makes it: the book opened ahead, then taken over by the module.
struct Start
{
    explicit Start(const QString& folder) : dm(nullptr, openedAhead(folder), TIchingDM::Connect::Later)
    {
        dm.DataModuleCreate();
    }
    MsgBoxWatcher watcher;
    TIchingDM dm;
    // Whether the book check ran while the book opened: its answer came with the attachment.
    bool checked() const { return !dm.ConnectionDB->warmUpRow().isEmpty(); }
};

// Writes zeros over the second half of `file`, keeping its size and its modification time.
void damageInPlace(const QString& file)
{
    const QFileInfo before(file);
    QFile book(file);
    ASSERT_TRUE(book.open(QIODevice::ReadWrite));
    const qint64 half = book.size() / 2;
    ASSERT_TRUE(book.seek(half));
    ASSERT_EQ(book.write(QByteArray(int(book.size() - half), '\0')), book.size() - half);
    book.close();
    utimbuf times{before.lastRead().toSecsSinceEpoch(), before.lastModified().toSecsSinceEpoch()};
    ASSERT_EQ(::utime(QFile::encodeName(file).constData(), &times), 0);
    ASSERT_EQ(QFileInfo(file).size(), before.size());
}

class BookSealTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid()) << qPrintable(db.error());
        BookSeal::forget();
    }
    void TearDown() override { BookSeal::forget(); }

    // A session that ends as the program ends it, sealing the book.
    void sessionEndingCleanly()
    {
        Start start(db.folder());
        ASSERT_TRUE(start.dm.ConnectionDB->isConnected());
        start.dm.qryQue->open(); // the session reads the book
        start.dm.CloseBook();
        EXPECT_FALSE(start.dm.ConnectionDB->isConnected());
    }

    TempDatabase db;
};

TEST_F(BookSealTest, UnchangedBookOpensWithoutTheCheckAndIsSealedAgain)
{
    {
        Start first(db.folder());
        ASSERT_TRUE(first.dm.ConnectionDB->isConnected());
        EXPECT_TRUE(first.checked()) << "nothing sealed yet";
        first.dm.CloseBook();
    }
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Start next(db.folder());
        ASSERT_TRUE(next.dm.ConnectionDB->isConnected());
        EXPECT_FALSE(next.checked());
        EXPECT_TRUE(next.watcher.boxes.empty());
        next.dm.qryQue->open();
        EXPECT_EQ(next.dm.qryQue->recordCount(), 64);
        next.dm.CloseBook();
    }
}

TEST_F(BookSealTest, BookChangedSinceTheSealIsCheckedAndRefusedWhenDamaged)
{
    sessionEndingCleanly();
    damageInPlace(db.filePath());
    QFile book(db.filePath());
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    const QByteArray damaged = book.readAll();
    book.close();

    Start start(db.folder());
    EXPECT_FALSE(start.dm.ConnectionDB->isConnected());
    ASSERT_EQ(start.watcher.boxes.size(), 1);
    EXPECT_EQ(start.watcher.boxes[0].text, QStringLiteral(u"Không khởi động được chương trình! (Lỗi Local DB)"));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    expectOnlyEngineAccountsWritten(damaged, book.readAll());
}

TEST_F(BookSealTest, SessionThatDidNotEndCleanlyLeavesTheNextStartToCheck)
{
    sessionEndingCleanly();
    {
        Start crashed(db.folder());
        ASSERT_TRUE(crashed.dm.ConnectionDB->isConnected());
        crashed.dm.qryNguoi->open();
        crashed.dm.qryNguoi->insert();
        crashed.dm.qryNguoi->setValue(QStringLiteral("HO_TEN"), QStringLiteral(u"Người chưa niêm phong"));
        for (const char* field : {"GIO_SINH", "PHUT_SINH", "NGAY_SINH", "GIOI_TINH"})
            crashed.dm.qryNguoi->setValue(QLatin1String(field), 1);
        ASSERT_TRUE(crashed.dm.qryNguoi->post());
        // No CloseBook: the module simply goes, as when the program is killed.
    }
    Start next(db.folder());
    ASSERT_TRUE(next.dm.ConnectionDB->isConnected());
    EXPECT_TRUE(next.checked());
}

} // namespace
