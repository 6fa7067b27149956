// Starting the data module: without a usable database file the user gets one message and the
// program ends at the first turn of its event loop; the file is found beside the executable
// whatever the working folder, and an ordinary user can work on it.
#include "test_database_support.h"
#include "test_msgdlg_support.h"
#include "BookPages.h"
#include "StuckReader.h"
#include "frmDMIChingCheck.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <optional>
#include <string>
#include <tuple>

#include <sys/file.h>
#include <unistd.h>

namespace {

// The book's check program, which the build puts beside the tests.
QString checkProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(BookCheck::ProgramName);
}

struct FailureCase
{
    const char* label;
    std::function<void(const QString& file)> prepare;
    bool fifo = false; // a FIFO in the file's place, freed if the start waits on it
};

// Each file twice: attached when the module is created, and checked ahead in the check process
// (as the program does) before the module connects later.
class StartUpFailure : public ::testing::TestWithParam<std::tuple<FailureCase, bool>>
{
};

TEST_P(StartUpFailure, OneMessageThenTheEventLoopEndsAtItsFirstTurn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("KINHDICH.GDB"));
    const auto& [failure, ahead] = GetParam();
    failure.prepare(file);
    std::optional<StuckReader> fifo;
    if (failure.fifo)
        fifo.emplace(file);
    const auto contents = [&] {
        QFile f(file);
        return QFileInfo(file).isFile() && f.open(QIODevice::ReadOnly) ? std::optional(f.readAll()) : std::nullopt;
    };
    const std::optional<QByteArray> before = contents();

    MsgBoxWatcher watcher;
    if (ahead)
        TIchingDM::CheckBookAhead(folder.path(), checkProgram());
    TIchingDM dm(nullptr, folder.path(), ahead ? TIchingDM::Connect::Later : TIchingDM::Connect::AtCreation);
    if (ahead) {
        EXPECT_TRUE(watcher.boxes.empty()) << "nothing is said before the module connects";
        dm.DataModuleCreate();
    }
    EXPECT_FALSE(dm.ConnectionDB->isConnected());
    ASSERT_EQ(watcher.boxes.size(), 1);
    EXPECT_EQ(watcher.boxes[0].text, QStringLiteral(u"Không khởi động được chương trình! (Lỗi Local DB)"));
    EXPECT_EQ(watcher.boxes[0].buttons, QStringList{QStringLiteral("btnClose")});
    EXPECT_EQ(watcher.boxes[0].icons, QStringList{QStringLiteral("IInformation")});
    EXPECT_EQ(watcher.boxes[0].owner, nullptr) << "no main window yet: the application owns it";

    QTimer guard; // ends the loop with another code if the module did not ask it to quit
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(42); });
    guard.start(5000);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(watcher.boxes.size(), 1);
    // Nothing written but the engine's own accounts, nor a file made.
    const std::optional<QByteArray> after = contents();
    ASSERT_EQ(after.has_value(), before.has_value());
    if (before)
        expectOnlyEngineAccountsWritten(*before, *after);
    if (fifo) {
        EXPECT_FALSE(fifo->freed()) << "the start waited on the FIFO";
    }
}

void writeFile(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A sound Firebird database of another program: a table of its own and nothing of ours.
void makeForeignDatabase(const QString& file)
{
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    ASSERT_FALSE(isql.isEmpty()) << "isql-fb (firebird3.0-utils) is needed";
    QProcess run;
    run.start(isql, {QStringLiteral("-q")});
    ASSERT_TRUE(run.waitForStarted());
    run.write(QStringLiteral("create database '%1' user 'SYSDBA' page_size 8192 default character set UTF8;\n"
                             "create table invoices (id integer not null primary key, total numeric(12,2));\n"
                             "insert into invoices values (1, 99.5);\n"
                             "commit;\n")
                  .arg(file)
                  .toUtf8());
    run.closeWriteChannel();
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    ASSERT_TRUE(QFileInfo::exists(file));
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartUpFailure,
    ::testing::Combine(::testing::Values(FailureCase{"missing", [](const QString&) {}},
                      FailureCase{"empty", [](const QString& f) { writeFile(f, {}); }},
                      FailureCase{"corrupt",
                                  [](const QString& f) {
                                      QByteArray bytes(64 * 1024, '\0');
                                      for (int i = 0; i < bytes.size(); ++i)
                                          bytes[i] = char((i * 7919) >> 3);
                                      writeFile(f, bytes);
                                  }},
                      FailureCase{"damaged header",
                                  [](const QString& f) {
                                      QFile built(TempDatabase::builtDatabase());
                                      ASSERT_TRUE(built.open(QIODevice::ReadOnly));
                                      QByteArray bytes = built.read(1024 * 1024);
                                      bytes.replace(0, 64, QByteArray(64, '\x5A'));
                                      writeFile(f, bytes);
                                  }},
                      // The engine opens these; the check of the book at start-up must refuse them.
                      FailureCase{"first half of the book",
                                  [](const QString& f) {
                                      QFile built(TempDatabase::builtDatabase());
                                      ASSERT_TRUE(built.open(QIODevice::ReadOnly));
                                      writeFile(f, built.read(built.size() / 2));
                                  }},
                      FailureCase{"database of another program", [](const QString& f) { makeForeignDatabase(f); }},
                      // Paths the engine must never be given.
                      FailureCase{"link that loops",
                                  [](const QString& f) { ASSERT_TRUE(QFile::link(QFileInfo(f).fileName(), f)); }},
                      FailureCase{"folder", [](const QString& f) { ASSERT_TRUE(QDir().mkpath(f)); }},
                      FailureCase{"FIFO", [](const QString&) {}, true}),
                       ::testing::Bool()),
    [](const auto& info) {
        QString name = QString::fromLatin1(std::get<0>(info.param).label);
        name.replace(u' ', u'_');
        return name.toStdString() + (std::get<1>(info.param) ? "_checked_ahead" : "");
    });

// A book damaged where the user cannot see it never gets the window: the check at start refuses it
// with the start-up message, within a few seconds also when the engine waits for good or crashes on
// it, and nothing is written to it but the engine's own accounts.
struct Damage
{
    const char* label;
    std::function<void(BookPages&)> apply;
};

class DamagedBook : public ::testing::TestWithParam<Damage>
{
};

TEST_P(DamagedBook, IsRefusedWithTheStartUpMessage)
{
    TempDatabase db;
    ASSERT_TRUE(db.isValid()) << qPrintable(db.error());
    {
        BookPages pages(db.filePath());
        GetParam().apply(pages);
    }
    QFile file(db.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    MsgBoxWatcher watcher;
    TIchingDM::CheckBookAhead(db.folder(), checkProgram());
    TIchingDM dm(nullptr, db.folder(), TIchingDM::Connect::Later);
    dm.DataModuleCreate();
    EXPECT_FALSE(dm.ConnectionDB->isConnected());
    ASSERT_EQ(watcher.boxes.size(), 1);
    EXPECT_EQ(watcher.boxes[0].text, QStringLiteral(u"Không khởi động được chương trình! (Lỗi Local DB)"));
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall); // the quit it asked for
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    expectOnlyEngineAccountsWritten(before, file.readAll());
}

QByteArray zeroPage()
{
    return QByteArray(BookPages::PageSize, '\0');
}

// The pointer page of the engine's own table of field definitions, garbled beyond its type and
// number: the attach goes through, the validation then refuses the file, and the engine's detach
// from it waits for good.
void garbleEngineFieldsPointerPage(BookPages& pages)
{
    const qint64 pointer = pages.find(BookPages::Pointer, BookPages::EngineFields);
    ASSERT_GT(pointer, 0);
    ASSERT_TRUE(pages.write(pointer, pages.garbled(pointer, 1)));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, DamagedBook,
    ::testing::Values(
        Damage{"page inventory zeroed", [](BookPages& pages) { ASSERT_TRUE(pages.write(pages.find(BookPages::Inventory), zeroPage())); }},
        Damage{"page in use marked free",
               [](BookPages& pages) {
                   const qint64 inventory = pages.find(BookPages::Inventory);
                   const qint64 used = pages.find(BookPages::Data, BookPages::Que);
                   QByteArray page = pages.read(inventory);
                   page[28 + used / 8] = char(page.at(28 + used / 8) | (1 << (used % 8)));
                   ASSERT_TRUE(pages.write(inventory, page));
               }},
        Damage{"blob page zeroed", [](BookPages& pages) { ASSERT_TRUE(pages.write(pages.find(BookPages::Blob), zeroPage())); }},
        Damage{"index of lines zeroed",
               [](BookPages& pages) { ASSERT_TRUE(pages.write(pages.indexTop(BookPages::Hao, 2), zeroPage())); }},
        // Garbled beyond its type and number, an index root page leaves the engine waiting for good
        // once it has refused it (seed 1), or crashing (seed 2).
        Damage{"index root garbled engine waits",
               [](BookPages& pages) {
                   const qint64 root = pages.find(BookPages::IndexRoot, BookPages::Hao);
                   ASSERT_TRUE(pages.write(root, pages.garbled(root, 1)));
               }},
        Damage{"index root garbled engine crashes",
               [](BookPages& pages) {
                   const qint64 root = pages.find(BookPages::IndexRoot, BookPages::Hao);
                   ASSERT_TRUE(pages.write(root, pages.garbled(root, 2)));
               }},
        // Pages of the engine's own tables, which its validation of the book's tables leaves out and
        // every attach reads: garbled so, the engine waits for good, or crashes, as it attaches.
        Damage{"system table pointer page garbled engine waits", garbleEngineFieldsPointerPage},
        Damage{"system index garbled engine crashes",
               [](BookPages& pages) {
                   const qint64 top = pages.indexTop(BookPages::EngineFields, 0);
                   ASSERT_GT(top, 0);
                   ASSERT_TRUE(pages.write(top, pages.garbled(top, 1)));
               }}),
    [](const auto& info) { return QString::fromLatin1(info.param.label).replace(u' ', u'_').toStdString(); });

// The program gives up on a check that the engine hangs in, but a program killed while it waits
// cannot: the check then ends by itself instead of running on for good. Here the engine waits on
// its lock folder, held by a process that hangs (as a check that hung would hold it).
TEST(BookCheckProcess, EndsByItselfWhenTheEngineHangs)
{
    TempDatabase db;
    ASSERT_TRUE(db.isValid()) << qPrintable(db.error());
    QTemporaryDir lockFolder;
    ASSERT_TRUE(lockFolder.isValid());
    QFile engineStart(QDir(lockFolder.path()).filePath(QStringLiteral("fb_init")));
    ASSERT_TRUE(engineStart.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(engineStart.handle(), LOCK_EX), 0);

    QProcess check;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder.path());
    env.insert(QString::fromLatin1(BookCheck::PasswordVariable), TIchingDM::databasePassword());
    check.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    check.start(checkProgram(), {db.filePath()});
    ASSERT_TRUE(check.waitForStarted());
    EXPECT_FALSE(check.waitForFinished(BookCheck::Milliseconds)) << "the engine did not wait";
    const bool ended = check.waitForFinished(4 * BookCheck::Milliseconds) || check.state() == QProcess::NotRunning;
    if (!ended)
        check.kill();
    ASSERT_TRUE(ended) << "the check ran on after " << clock.elapsed() << " ms";
    EXPECT_EQ(check.exitStatus(), QProcess::CrashExit) << "it ended without being stopped";
}

// A file the check has refused is not detached from, for the engine's detach from a file in which
// it met damage can wait for good: the check ends by itself with its verdict, and the program hears
// of the damage at once instead of when it gives up on the check.
TEST(BookCheckProcess, EndsWithItsVerdictWhereTheEngineWouldWaitInItsDetach)
{
    TempDatabase db;
    ASSERT_TRUE(db.isValid()) << qPrintable(db.error());
    {
        BookPages pages(db.filePath());
        garbleEngineFieldsPointerPage(pages);
    }
    QTemporaryDir lockFolder;
    ASSERT_TRUE(lockFolder.isValid());
    QProcess check;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder.path());
    env.insert(QString::fromLatin1(BookCheck::PasswordVariable), TIchingDM::databasePassword());
    check.setProcessEnvironment(env);
    check.start(checkProgram(), {db.filePath()});
    const bool ended = check.waitForFinished(BookCheck::Milliseconds);
    if (!ended)
        check.kill();
    ASSERT_TRUE(ended) << "the check was still at it when the program would have given up";
    EXPECT_EQ(check.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(check.exitCode(), 1);
    EXPECT_TRUE(check.readAllStandardError().startsWith(QFile::encodeName(db.filePath()) + ": "));
}

// Started with its standard streams closed, the check's message about a refused file must not land
// in the files the engine opened under those numbers.
TEST(BookCheckProcess, StartedWithItsStandardStreamsClosedWritesIntoNoFile)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString lockFolder = QDir(work.path()).filePath(QStringLiteral("lock"));
    ASSERT_TRUE(QDir().mkpath(lockFolder));
    const QString file = QDir(work.path()).filePath(QStringLiteral("KINHDICH.GDB"));
    makeForeignDatabase(file);

    QProcess check;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder);
    env.insert(QString::fromLatin1(BookCheck::PasswordVariable), TIchingDM::databasePassword());
    check.setProcessEnvironment(env);
    check.setChildProcessModifier([] {
        for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            ::close(stream);
    });
    check.start(checkProgram(), {file});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 1) << "another program's database passed the check";
    const QFileInfoList opened = QDir(lockFolder).entryInfoList(QDir::Files) << QFileInfo(file);
    for (const QFileInfo& written : opened) {
        QFile f(written.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("not found whole")) << qPrintable(written.fileName());
    }
}

// Where the desktop speaks Vietnamese, folders are named in it ("Tải về" holds what a browser
// downloads), and the program may be kept in one: its book is checked and opened like any other,
// also in a session without a language, whose character set is plain ASCII.
TEST(BookInAFolderNamedInVietnamese, IsCheckedAndOpenedWhateverTheLocale)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = QDir(root.path()).filePath(QStringLiteral(u"Tải về"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(TempDatabase::builtDatabase(), QDir(folder).filePath(QStringLiteral("KINHDICH.GDB"))));
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");

    MsgBoxWatcher watcher;
    TIchingDM::CheckBookAhead(folder, checkProgram());
    TIchingDM dm(nullptr, folder, TIchingDM::Connect::Later);
    dm.DataModuleCreate();
    EXPECT_TRUE(dm.ConnectionDB->isConnected());
    EXPECT_TRUE(watcher.boxes.isEmpty()) << qPrintable(watcher.boxes.value(0).text);
    if (dm.ConnectionDB->isConnected()) {
        dm.qryQue->open();
        EXPECT_EQ(dm.qryQue->recordCount(), 64);
    }
    dm.CloseBook();
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall); // a quit asked for on failure
    std::setlocale(LC_ALL, locale.c_str());
}

// Run in a process of its own by the tests below: the module with no folder given opens the
// database of the executable's folder, prints which file that is, and saves a person.
TEST(DISABLED_ChildProcess, OpensTheDatabaseOfItsProgramFolder)
{
    ASSERT_NE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    MsgBoxWatcher watcher; // a failure message must not wait for a user who is not there
    TIchingDM dm;
    ASSERT_TRUE(dm.ConnectionDB->isConnected());
    std::printf("database %s\n", qPrintable(dm.ConnectionDB->databaseName()));
    dm.qryQue->open();
    EXPECT_EQ(dm.qryQue->recordCount(), 64);
    dm.qryQue->close();
    DatasetQuery& q = *dm.qryNguoi;
    q.open();
    q.insert();
    q.setValue(QStringLiteral("HO_TEN"), QStringLiteral(u"Người dùng thường"));
    for (const char* field : {"GIO_SINH", "PHUT_SINH", "NGAY_SINH", "GIOI_TINH"})
        q.setValue(QLatin1String(field), 1);
    EXPECT_TRUE(q.post());
}

class ProgramFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // Open to an ordinary user, who may have to run the copy.
        QFile::setPermissions(m_root.path(), QFile::permissions(m_root.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther);
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("app/bin")));
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("elsewhere")));
        QFile::setPermissions(path("elsewhere"), QFile::permissions(path("elsewhere")) | QFileDevice::WriteOther);
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program()));
        ASSERT_TRUE(QFile::copy(TempDatabase::builtDatabase(), shippedDatabase()));
    }

    QString path(const char* relative) const { return QDir(m_root.path()).filePath(QLatin1String(relative)); }
    QString program() const { return path("app/bin/data_tests"); }
    QString shippedDatabase() const { return path("app/bin/KINHDICH.GDB"); }

    // Runs the child test from the folder "elsewhere"; returns what it printed.
    QByteArray runChild(bool asOrdinaryUser)
    {
        QProcess child;
        child.setWorkingDirectory(path("elsewhere"));
        // The engine's lock folder is per user: the child finds its own.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("FIREBIRD_LOCK"));
        child.setProcessEnvironment(env);
        if (asOrdinaryUser) {
            child.setChildProcessModifier([] {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(97);
            });
        }
        child.start(program(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                QStringLiteral("--gtest_filter=DISABLED_ChildProcess.OpensTheDatabaseOfItsProgramFolder")});
        EXPECT_TRUE(child.waitForFinished(120000));
        const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << output.constData();
        return output;
    }

    QTemporaryDir m_root;
};

TEST_F(ProgramFolder, DatabaseIsFoundBesideTheExecutableFromAnotherWorkingFolder)
{
    const QByteArray output = runChild(false);
    EXPECT_TRUE(output.contains("database " + shippedDatabase().toUtf8() + "\n")) << output.constData();
}

// The embedded engine needs no server and no rights beyond the database file and a lock folder of
// the user's own: run as root, the test has the child drop to the unprivileged user "nobody".
TEST_F(ProgramFolder, AnOrdinaryUserCanOpenAndWriteTheDatabase)
{
    const bool root = geteuid() == 0;
    for (const char* relative : {"app", "app/bin"})
        QFile::setPermissions(path(relative), QFile::permissions(path(relative)) | QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile::setPermissions(program(), QFile::permissions(program()) | QFileDevice::ReadOther | QFileDevice::ExeOther);
    QFile::setPermissions(shippedDatabase(), QFile::permissions(shippedDatabase()) | QFileDevice::ReadOther | QFileDevice::WriteOther);

    const QByteArray output = runChild(root);
    EXPECT_TRUE(output.contains("database " + shippedDatabase().toUtf8() + "\n")) << output.constData();
    DatasetConnection connection;
    connection.setDatabaseName(shippedDatabase());
    connection.setUserName(QStringLiteral("SYSDBA"));
    connection.connect();
    QSqlQuery q = connection.execute(QStringLiteral("select ho_ten from nguoi"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral(u"Người dùng thường"));
}

TEST(DatabasePassword, ComesFromItsSettingWithTheEnginesUsualDefault)
{
    const QString file = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/database.ini");
    QFile::remove(file);
    EXPECT_EQ(TIchingDM::databasePassword(), QStringLiteral("plumbgrid"));
    for (const QString& password : {QStringLiteral("an0ther"), QStringLiteral(u"mật khẩu; \"quoted\", with commas")}) {
        {
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Database/Password"), password);
        }
        EXPECT_EQ(TIchingDM::databasePassword(), password);
    }
    QFile::remove(file);
    // A FIFO in its place is not waited on: the usual password.
    StuckReader fifo(file);
    ASSERT_TRUE(fifo.made());
    EXPECT_EQ(TIchingDM::databasePassword(), QStringLiteral("plumbgrid"));
    EXPECT_FALSE(fifo.freed()) << "the settings file was waited on";
}

} // namespace
