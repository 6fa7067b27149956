// Which database the program opens: the one beside a build, the user's own copy for an installed
// program.
#include "DatabaseFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a new temporary program folder holding a shipped KINHDICH.GDB. The per-user data
// folder is wiped before and after each test.
struct DatabaseFolderTest : ::testing::Test
{
    void SetUp() override
    {
        // Removes copies left by earlier runs, so a check that the copy exists speaks only of this
        // run.
        QDir(dataFolder()).removeRecursively();
        write(program.filePath("KINHDICH.GDB"), "shipped");
    }
    void TearDown() override { QDir(dataFolder()).removeRecursively(); }

    static QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
    static void write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        // This ASSERT returns only from write, not from the calling test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file reads as an empty array, so comparisons fail instead of
        // erroring.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A file named InstalledMarkerName in the program folder is what makes the program count as
    // installed.
    void markInstalled() { write(program.filePath(InstalledMarkerName), "installed"); }

    QTemporaryDir programFolder;
    // Declared after programFolder, so the temporary folder already exists when its path is read
    // here.
    QDir program{programFolder.path()};
};

TEST_F(DatabaseFolderTest, ABuildOpensTheFileBesideIt)
{
    EXPECT_EQ(DatabaseFolder(program.path()), program.path());
    EXPECT_FALSE(QFile::exists(QDir(dataFolder()).filePath("KINHDICH.GDB")));
}

TEST_F(DatabaseFolderTest, AnInstalledProgramWorksOnTheUsersCopyMadeOnce)
{
    markInstalled();
    const QString folder = DatabaseFolder(program.path());
    ASSERT_EQ(folder, dataFolder());
    const QString copy = QDir(folder).filePath("KINHDICH.GDB");
    EXPECT_EQ(read(copy), "shipped");
    EXPECT_TRUE(QFileInfo(copy).isWritable());
    // No ".part" file may be left beside the copy.
    EXPECT_FALSE(QFile::exists(copy + ".part"));

    // The copy now holds the user's records; a later start keeps it, whatever ships.
    write(copy, "with records");
    // The shipped file changes too, to show that the existing copy is not refreshed from it.
    write(program.filePath("KINHDICH.GDB"), "shipped, newer");
    EXPECT_EQ(DatabaseFolder(program.path()), dataFolder());
    EXPECT_EQ(read(copy), "with records");
}

TEST_F(DatabaseFolderTest, WithoutAShippedFileTheProgramFolderIsReported)
{
    markInstalled();
    // Without a shipped file, the program folder is expected back and no copy is made.
    QFile::remove(program.filePath("KINHDICH.GDB"));
    EXPECT_EQ(DatabaseFolder(program.path()), program.path());
    EXPECT_FALSE(QFile::exists(QDir(dataFolder()).filePath("KINHDICH.GDB")));
}

} // namespace
