// The options window and the general registry routines behind it.
#include "AutostartEntry.h"
#include "SystemErrorText.h"
#include "Tuychon.h"
#include "frmDMIChing.h"
#include "test_interface_support.h"

#include <QCheckBox>
#include <QDir>

namespace {
// The key and value name that hold the start-at-login command, read and written here only through
// TIchingDM's registry routines under the machine-wide root.
const QString RunKey = QStringLiteral("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString RunValue = QStringLiteral("QUAVEL ORVEN");

// Besides InterfaceTest's settings reset, each test starts and ends with no autostart folder.
class OptionsTest : public InterfaceTest
{
protected:
    void SetUp() override
    {
        InterfaceTest::SetUp();
        QDir(AutostartEntry::directory()).removeRecursively();
    }
    void TearDown() override
    {
        // Removes the plain file that blockAutostartFolder may have left at the folder's path; the
        // directory removal after it handles the ordinary case.
        QFile::remove(AutostartEntry::directory()); // a blocking file, if a test made one
        QDir(AutostartEntry::directory()).removeRecursively();
        InterfaceTest::TearDown();
    }
    static void storeRunValue(const QString& value)
    {
        // Type code 1 stores text, as RegistryRoutinesReadAndWriteEveryKind confirms.
        TIchingDM::WriteRegValue(RegistryRoot::LocalMachine, RunKey, RunValue, 1, value);
    }
    static QVariant runValue() { return TIchingDM::ReadRegValue(RegistryRoot::LocalMachine, RunKey, RunValue); }
    // Makes the autostart folder impossible to create: a file stands where it would be.
    static void blockAutostartFolder()
    {
        // Creates the parent directories first so that the blocker can be opened; opening it
        // WriteOnly creates an empty file, which is closed when `blocker` leaves scope.
        QDir().mkpath(QFileInfo(AutostartEntry::directory()).absolutePath());
        QFile blocker(AutostartEntry::directory());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    // Returns the message of any RegistryError the call throws, or a fixed marker when it throws
    // none, so a missing error shows up as a text mismatch; exceptions of other types pass
    // through.
    static QString errorText(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const RegistryError& e) {
            return e.message();
        }
        return QStringLiteral("(no error)");
    }
};
}

// The box opens ticked only for the exact quoted path of this program.
TEST_F(OptionsTest, BoxShowsWhetherTheExactStartupValueIsStored)
{
    // StartupCommand is the program path in double quotes, and only that string, letter case
    // included, may tick the box.
    const QString exact = TfrmTuychon::StartupCommand();
    ASSERT_TRUE(exact.startsWith(QLatin1Char('"')) && exact.endsWith(QLatin1Char('"')));
    struct Case
    {
        const char* what;
        std::optional<QString> stored;
        bool ticked;
    };
    const Case cases[] = {
        {"no value", std::nullopt, false},
        {"empty", QString(), false},
        {"without quotes", QCoreApplication::applicationFilePath(), false},
        {"other letter case", exact.toUpper(), false},
        {"exact", exact, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the folder before each case so that one case's entry cannot carry into the next;
        // in the "no value" case this lets the check below prove that opening the window created
        // no entry file.
        QDir(AutostartEntry::directory()).removeRecursively();
        if (c.stored)
            storeRunValue(*c.stored);
        QtMessageBoxes watcher;
        TfrmTuychon window;
        // Opening the window must show no message and must not write, as the checks after it
        // confirm.
        EXPECT_EQ(window.ckStartWin->isChecked(), c.ticked);
        EXPECT_TRUE(watcher.messages.isEmpty());
        // Opening leaves the stored value as it was.
        if (c.stored)
            EXPECT_EQ(runValue().toString(), *c.stored);
        else
            EXPECT_FALSE(QFile::exists(AutostartEntry(RunValue).filePath()));
    }
}

// Ticking stores the quoted path and writes an entry whose Exec line is that quoted path, with no
// Hidden=true. Clearing stores an empty value and marks the entry hidden, deleting neither.
TEST_F(OptionsTest, TickingAndClearingWritesTheAutostartEntry)
{
    QtMessageBoxes watcher;
    TfrmTuychon window;
    window.ckStartWin->setChecked(true);
    EXPECT_EQ(runValue().toString(), TfrmTuychon::StartupCommand());
    const QString entryPath = AutostartEntry(RunValue).filePath();
    QFile entry(entryPath);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    entry.close();
    EXPECT_TRUE(text.contains(QLatin1String("\nExec=\"") + QCoreApplication::applicationFilePath() + QLatin1String("\"\n"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QLatin1String("Hidden=true")));

    window.ckStartWin->setChecked(false);
    // An empty-string QVariant rather than an invalid one shows that the value still exists.
    EXPECT_EQ(runValue(), QVariant(QString())); // present and empty, not deleted
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(entry.readAll()).contains(QLatin1String("\nHidden=true\n")));
    EXPECT_FALSE(window.ckStartWin->isChecked());
    EXPECT_TRUE(watcher.messages.isEmpty());

    // A fresh window reads the empty value and the hidden entry as unticked.
    TfrmTuychon reopened;
    EXPECT_FALSE(reopened.ckStartWin->isChecked());
}

// Without the right to write: no message, nothing stored, and the box shows what is stored.
TEST_F(OptionsTest, NoRightToWriteLeavesTheBoxAsStored)
{
    // With a file standing where the folder should be, the write fails: the box falls back to
    // unticked without showing a message, and a direct write raises "Access is denied."
    blockAutostartFolder();
    QtMessageBoxes watcher;
    TfrmTuychon window;
    window.ckStartWin->setChecked(true);
    EXPECT_FALSE(window.ckStartWin->isChecked());
    EXPECT_TRUE(watcher.messages.isEmpty());
    EXPECT_TRUE(QFileInfo(AutostartEntry::directory()).isFile()); // nothing written
    EXPECT_EQ(errorText([] { storeRunValue(QStringLiteral("x")); }), QStringLiteral("Access is denied."));
}

TEST_F(OptionsTest, RegistryRoutinesReadAndWriteEveryKind)
{
    const QString key = QStringLiteral("Software\\Test");
    // Each case gives the type code, the value written and the value expected back. Codes 1 and 2
    // keep text as given, code 3 turns both 42 and "7" into integers, and code 4 reads "ab" back
    // as bytes. The metaType check keeps "7" and 7 apart.
    const std::tuple<int, QVariant, QVariant> cases[] = {
        {1, QStringLiteral(u"Đóng"), QStringLiteral(u"Đóng")},
        {2, QStringLiteral("%HOME%\\x"), QStringLiteral("%HOME%\\x")}, // not expanded
        {3, 42, 42},
        {3, QStringLiteral("7"), 7},
        {4, QStringLiteral("ab"), QByteArray("ab")},
    };
    for (const auto& [type, written, read] : cases) {
        SCOPED_TRACE(type);
        TIchingDM::WriteRegValue(RegistryRoot::CurrentUser, key, QStringLiteral("V"), std::uint8_t(type), written);
        const QVariant value = TIchingDM::ReadRegValue(RegistryRoot::CurrentUser, key, QStringLiteral("V"));
        EXPECT_EQ(value, read);
        EXPECT_EQ(value.metaType(), read.metaType());
    }
    // DataType 0 keeps the kind now stored.
    TIchingDM::WriteRegValue(RegistryRoot::CurrentUser, key, QStringLiteral("N"), 3, 1);
    // Type 0 over a value stored with type 3 turns "5" into the integer 5, because the kind
    // already stored decides.
    TIchingDM::WriteRegValue(RegistryRoot::CurrentUser, key, QStringLiteral("N"), 0, QStringLiteral("5"));
    EXPECT_EQ(TIchingDM::ReadRegValue(RegistryRoot::CurrentUser, key, QStringLiteral("N")), QVariant(5));
}

// Reading an absent value, writing type 0 to an absent value (which has no kind to keep) and
// writing the unknown type 9 each raise the can't-read or can't-write text, while reading from an
// absent key reports that the file was not found.
TEST_F(OptionsTest, RegistryRoutinesRaiseTheSystemTexts)
{
    const QString key = QStringLiteral("Software\\Test");
    TIchingDM::WriteRegValue(RegistryRoot::CurrentUser, key, QStringLiteral("Present"), 1, QStringLiteral("x"));
    const QString cantRead = QStringLiteral("The configuration registry key could not be read.");
    const QString cantWrite = QStringLiteral("The configuration registry key could not be written.");
    EXPECT_EQ(SystemErrorText(SystemError::CantRead), cantRead);
    EXPECT_EQ(SystemErrorText(SystemError::CantWrite), cantWrite);
    EXPECT_EQ(errorText([&] { TIchingDM::ReadRegValue(RegistryRoot::CurrentUser, key, QStringLiteral("Missing")); }), cantRead);
    EXPECT_EQ(errorText([&] { TIchingDM::WriteRegValue(RegistryRoot::CurrentUser, key, QStringLiteral("Missing"), 0, 1); }),
              cantWrite);
    EXPECT_EQ(errorText([&] { TIchingDM::WriteRegValue(RegistryRoot::CurrentUser, key, QStringLiteral("X"), 9, 1); }), cantWrite);
    EXPECT_EQ(errorText([] { TIchingDM::ReadRegValue(RegistryRoot::CurrentUser, QStringLiteral("Software\\None"), QStringLiteral("V")); }),
              QStringLiteral("The system cannot find the file specified."));
    // The failed accesses to the value Missing must not have created a subkey of that name;
    // openKeyReadOnly fails when the key is absent.
    EXPECT_FALSE(Registry().openKeyReadOnly(QStringLiteral("Software\\Test\\Missing"))); // a read creates nothing
}
