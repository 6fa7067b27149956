// The registry stand-in: typed values in a readable file per root, its failures, and the start-up
// list kept as desktop autostart entries.
#include "AutostartEntry.h"
#include "Registry.h"
#include "StuckReader.h"
#include "SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace {
const QString RunKey = QStringLiteral("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");

QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_system.isValid());
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_system.path()) + ":/etc/xdg");
        QFile::remove(Registry::storeFilePath(RegistryRoot::CurrentUser));
        QDir(AutostartEntry::directory()).removeRecursively();
    }
    void TearDown() override
    {
        QFile::remove(Registry::storeFilePath(RegistryRoot::CurrentUser));
        QDir(AutostartEntry::directory()).removeRecursively();
        qunsetenv("XDG_CONFIG_DIRS");
    }
    QTemporaryDir m_system;
};
}

TEST_F(RegistryTest, EveryKindRoundTripsThroughTheFile)
{
    const QString text = QStringLiteral(u"Thủy \"Thiên\" \\ C:\\path\nnext line");
    const QByteArray bytes("\x00\x01\xfe\xff", 4);
    for (RegistryRoot root : {RegistryRoot::CurrentUser, RegistryRoot::LocalMachine}) {
        Registry writer(root);
        ASSERT_TRUE(writer.openKey(QStringLiteral("Software\\Maker\\Product"), true));
        writer.writeString(QStringLiteral("Text"), text);
        writer.writeExpandString(QStringLiteral("Expand"), QStringLiteral("%HOME%\\bin"));
        writer.writeInteger(QStringLiteral("Number"), -2);
        writer.writeInteger(QStringLiteral("Colour"), qint32(0x209C860Cu));
        writer.writeBinary(QStringLiteral("Bytes"), bytes);
        writer.writeString(QStringLiteral("Empty"), QString());

        // Names are matched without regard to case, keys with or without outer backslashes.
        Registry reader(root);
        ASSERT_TRUE(reader.openKeyReadOnly(QStringLiteral("\\SOFTWARE\\maker\\PRODUCT\\")));
        EXPECT_EQ(reader.readString(QStringLiteral("text")), text);
        EXPECT_EQ(reader.readString(QStringLiteral("Expand")), QStringLiteral("%HOME%\\bin")); // not expanded
        EXPECT_EQ(reader.dataType(QStringLiteral("Expand")), RegistryDataType::ExpandString);
        EXPECT_EQ(reader.readInteger(QStringLiteral("NUMBER")), -2);
        EXPECT_EQ(quint32(reader.readInteger(QStringLiteral("Colour"))), 0x209C860Cu);
        EXPECT_EQ(reader.readBinary(QStringLiteral("Bytes")), bytes);
        EXPECT_TRUE(reader.valueExists(QStringLiteral("Empty")));
        EXPECT_EQ(reader.readString(QStringLiteral("Empty")), QString());
        // A parent key exists once a key below it does.
        EXPECT_TRUE(Registry(root).openKeyReadOnly(QStringLiteral("Software\\Maker")));
    }
    const QString file = readFile(Registry::storeFilePath(RegistryRoot::CurrentUser));
    EXPECT_TRUE(file.contains(QStringLiteral("[Software\\Maker\\Product]")));
    EXPECT_TRUE(file.contains(QStringLiteral("\"Colour\"=dword:209c860c")));
    EXPECT_TRUE(file.contains(QStringLiteral("\"Bytes\"=hex:00,01,fe,ff")));
    EXPECT_TRUE(file.contains(QStringLiteral("\"Expand\"=str(2):\"%HOME%\\\\bin\"")));
    EXPECT_TRUE(readFile(Registry::storeFilePath(RegistryRoot::LocalMachine)).contains(QStringLiteral("\"Number\"=dword:fffffffe")));
}

TEST_F(RegistryTest, OpeningAndReadingFailuresCarryTheirCodes)
{
    Registry reg;
    EXPECT_FALSE(reg.openKeyReadOnly(QStringLiteral("Software\\Nobody")));
    EXPECT_EQ(reg.lastError(), SystemError::FileNotFound);
    EXPECT_FALSE(reg.openKey(QStringLiteral("Software\\Nobody"), false));
    EXPECT_EQ(reg.lastError(), SystemError::FileNotFound);
    ASSERT_TRUE(reg.openKey(QStringLiteral("Software\\Nobody"), true)); // created, empty
    EXPECT_TRUE(Registry().openKeyReadOnly(QStringLiteral("Software\\Nobody")));

    reg.writeString(QStringLiteral("Text"), QStringLiteral("7"));
    const auto code = [&](auto read) {
        try {
            read();
        } catch (const RegistryError& e) {
            return e.code();
        }
        return quint32(0);
    };
    EXPECT_EQ(code([&] { reg.readInteger(QStringLiteral("Text")); }), SystemError::CantRead);
    EXPECT_EQ(code([&] { reg.readBinary(QStringLiteral("Text")); }), SystemError::CantRead);
    EXPECT_EQ(code([&] { reg.readInteger(QStringLiteral("Missing")); }), SystemError::FileNotFound);
    EXPECT_FALSE(reg.dataType(QStringLiteral("Missing")).has_value());

    Registry readOnly;
    ASSERT_TRUE(readOnly.openKeyReadOnly(QStringLiteral("Software\\Nobody")));
    EXPECT_EQ(code([&] { readOnly.writeInteger(QStringLiteral("X"), 1); }), SystemError::AccessDenied);
}

// Lines a person broke by hand are passed over; the rest still reads, and kinds the program does
// not read are kept as they are.
TEST_F(RegistryTest, HandEditedFileReadsWhatItCan)
{
    const QString path = Registry::storeFilePath(RegistryRoot::CurrentUser);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; notes\n[Software\\A]\n\"Good\"=dword:0000000a\n\"Broken\"=dword:xyz\nnonsense\n"
            "\"Multi\"=hex(7):41,00,00,00\n@=\"default\"\n");
    f.close();
    Registry reg;
    ASSERT_TRUE(reg.openKey(QStringLiteral("Software\\A"), false));
    EXPECT_EQ(reg.readInteger(QStringLiteral("Good")), 10);
    EXPECT_FALSE(reg.valueExists(QStringLiteral("Broken")));
    EXPECT_EQ(reg.dataType(QStringLiteral("Multi")), RegistryDataType::Other);
    EXPECT_EQ(reg.readString(QString()), QStringLiteral("default"));
    reg.writeInteger(QStringLiteral("Good"), 11);
    EXPECT_TRUE(readFile(path).contains(QStringLiteral("\"Multi\"=hex(7):41,00,00,00")));
}

// Writing a value changes its own line and nothing else: what a person or another tool put in the
// file stays, byte for byte, and a new value joins the end of its key's values.
TEST_F(RegistryTest, WritingKeepsEveryLineItDoesNotChange)
{
    const QString path = Registry::storeFilePath(RegistryRoot::CurrentUser);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray before = "Windows Registry Editor Version 5.00\r\n"
                              "; kept by hand\n"
                              "\n"
                              "[Software\\A]\n"
                              "# another comment\n"
                              "\"Good\"=dword:0000000a\n"
                              "\"Y\"=-\n"
                              "\"Multi\"=hex(7):41,00,00,00\n"
                              "not a value at all\n"
                              "\n"
                              "[Software\\B]\n"
                              "\"Other\"=\"text\"\n";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(before);
    f.close();

    Registry reg;
    ASSERT_TRUE(reg.openKey(QStringLiteral("Software\\A"), false));
    reg.writeInteger(QStringLiteral("good"), 11);
    reg.writeInteger(QStringLiteral("Y"), 5);
    ASSERT_TRUE(reg.openKey(QStringLiteral("Software\\C"), true));
    reg.writeString(QStringLiteral("New"), QStringLiteral("n"));

    const QByteArray expected = "Windows Registry Editor Version 5.00\r\n"
                                "; kept by hand\n"
                                "\n"
                                "[Software\\A]\n"
                                "# another comment\n"
                                "\"Good\"=dword:0000000b\n"
                                "\"Y\"=-\n"
                                "\"Multi\"=hex(7):41,00,00,00\n"
                                "\"Y\"=dword:00000005\n"
                                "not a value at all\n"
                                "\n"
                                "[Software\\B]\n"
                                "\"Other\"=\"text\"\n"
                                "\n"
                                "[Software\\C]\n"
                                "\"New\"=\"n\"\n";
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), expected);
}

// Counts the files that land in a folder by being renamed into it (how the store replaces its
// file), from the moment it is made.
class RenameCounter
{
public:
    explicit RenameCounter(const QString& folder)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO);
    }
    ~RenameCounter() { ::close(m_fd); }
    int count()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                ++m_count;
        }
        return m_count;
    }

private:
    int m_fd = -1;
    int m_count = 0;
};

TEST_F(RegistryTest, BatchStoresItsWritesInOneReplacementOrNotAtAll)
{
    const QString path = Registry::storeFilePath(RegistryRoot::CurrentUser);
    {
        Registry setup;
        ASSERT_TRUE(setup.openKey(QStringLiteral("Software\\A"), true));
        setup.writeInteger(QStringLiteral("Kept"), 1);
    }
    const QString stored = readFile(path);
    RenameCounter renames(QFileInfo(path).absolutePath());

    Registry reg;
    ASSERT_TRUE(reg.openKey(QStringLiteral("Software\\A"), true));
    reg.beginBatch();
    for (int i = 0; i < 12; ++i)
        reg.writeInteger(QStringLiteral("V%1").arg(i), i);
    EXPECT_EQ(reg.readInteger(QStringLiteral("V11")), 11); // the batch reads its own writes
    EXPECT_EQ(readFile(path), stored) << "nothing is stored before the commit";
    reg.commitBatch();
    EXPECT_EQ(renames.count(), 1);
    Registry reader;
    ASSERT_TRUE(reader.openKeyReadOnly(QStringLiteral("Software\\A")));
    EXPECT_EQ(reader.readInteger(QStringLiteral("Kept")), 1);
    EXPECT_EQ(reader.readInteger(QStringLiteral("V0")), 0);
    EXPECT_EQ(reader.readInteger(QStringLiteral("V11")), 11);

    const QString committed = readFile(path);
    reg.beginBatch();
    reg.writeInteger(QStringLiteral("V1"), 100);
    reg.closeKey(); // left open: given up
    EXPECT_EQ(readFile(path), committed);
    EXPECT_EQ(renames.count(), 1);
}

// A settings file is tiny; one of many megabytes is not read (it would hold up the start) and not
// overwritten (it may be someone's data): every key of it fails to open with the store's error.
TEST_F(RegistryTest, OversizedFileIsRefusedWithoutReadingIt)
{
    const QString path = Registry::storeFilePath(RegistryRoot::CurrentUser);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Software\\A]\n\"Good\"=dword:0000000a\n");
    ASSERT_TRUE(f.resize(1024 * 1024 + 1)); // the rest reads as zero bytes
    f.close();

    Registry reg;
    EXPECT_FALSE(reg.openKeyReadOnly(QStringLiteral("Software\\A")));
    EXPECT_EQ(reg.lastError(), SystemError::BadDb);
    EXPECT_FALSE(reg.openKey(QStringLiteral("Software\\A"), true));
    EXPECT_EQ(reg.lastError(), SystemError::BadDb);
    EXPECT_EQ(QFileInfo(path).size(), 1024 * 1024 + 1);
    EXPECT_EQ(SystemErrorText(SystemError::BadDb), QStringLiteral("The configuration registry database is corrupt."));

    ASSERT_TRUE(f.resize(1024 * 1024)); // at the limit it is still read
    EXPECT_TRUE(reg.openKeyReadOnly(QStringLiteral("Software\\A")));
    EXPECT_EQ(reg.readInteger(QStringLiteral("Good")), 10);
}

// Anything but a regular file in the store's place is a damaged store, refused at once: a FIFO is
// not waited on (opening it for reading would wait for a writer for good), and neither it nor a
// folder or a link that loops is replaced by a write. The same holds for an autostart entry.
TEST_F(RegistryTest, StoreThatIsNoRegularFileIsRefusedAtOnce)
{
    const QString path = Registry::storeFilePath(RegistryRoot::CurrentUser);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const auto refused = [&] {
        Registry reg;
        EXPECT_FALSE(reg.openKeyReadOnly(QStringLiteral("Software\\A")));
        EXPECT_EQ(reg.lastError(), SystemError::BadDb);
        EXPECT_FALSE(reg.openKey(QStringLiteral("Software\\A"), true));
        EXPECT_EQ(reg.lastError(), SystemError::BadDb);
    };
    {
        SCOPED_TRACE("FIFO");
        StuckReader fifo(path);
        ASSERT_TRUE(fifo.made());
        refused();
        EXPECT_FALSE(fifo.freed()) << "the store waited on the FIFO";
        EXPECT_FALSE(QFileInfo(path).isFile());
    }
    {
        SCOPED_TRACE("folder");
        ASSERT_TRUE(QDir().mkpath(path));
        refused();
        EXPECT_TRUE(QFileInfo(path).isDir());
        ASSERT_TRUE(QDir().rmdir(path));
    }
    {
        SCOPED_TRACE("link that loops");
        ASSERT_TRUE(QFile::link(path, path));
        refused();
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        ASSERT_TRUE(QFile::remove(path));
    }
    {
        SCOPED_TRACE("autostart entry");
        const AutostartEntry entry(QStringLiteral("QUAVEL ORVEN"));
        QDir().mkpath(AutostartEntry::directory());
        StuckReader fifo(entry.filePath());
        ASSERT_TRUE(fifo.made());
        EXPECT_EQ(entry.read(), std::nullopt);
        EXPECT_FALSE(fifo.freed()) << "the entry was waited on";
    }
}

// The machine-wide store is found through the standard list of system config folders.
TEST_F(RegistryTest, MachineWideStoreIsInTheFirstSystemConfigFolder)
{
    const QString program = QCoreApplication::applicationName(); // no organisation in this test
    EXPECT_EQ(Registry::storeFilePath(RegistryRoot::LocalMachine), m_system.path() + QLatin1Char('/') + program + QStringLiteral("/registry.ini"));
    qunsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(Registry::storeFilePath(RegistryRoot::LocalMachine), QStringLiteral("/etc/xdg/") + program + QStringLiteral("/registry.ini"));
}

// The autostart entry starts exactly the program whose path was stored, whatever the path holds:
// each character the desktop-entry rules reserve is escaped inside the quoted argument (and a
// backslash once more for the file), % is doubled, and the desktop's own validator accepts it.
TEST_F(RegistryTest, AutostartExecQuotesEveryReservedCharacter)
{
    struct Case
    {
        QString path;
        QString exec; // the Exec line as it must stand in the file
    };
    const Case cases[] = {
        {QStringLiteral("/opt/a\"b/QuavelOrven"), QStringLiteral("Exec=\"/opt/a\\\\\"b/QuavelOrven\"")},
        {QStringLiteral("/opt/a`b/QuavelOrven"), QStringLiteral("Exec=\"/opt/a\\\\`b/QuavelOrven\"")},
        {QStringLiteral("/opt/a$b/QuavelOrven"), QStringLiteral("Exec=\"/opt/a\\\\$b/QuavelOrven\"")},
        {QStringLiteral("/opt/a\\b/QuavelOrven"), QStringLiteral("Exec=\"/opt/a\\\\\\\\b/QuavelOrven\"")},
        {QStringLiteral("/opt/a%b/QuavelOrven"), QStringLiteral("Exec=\"/opt/a%%b/QuavelOrven\"")},
        {QStringLiteral("/opt/My Apps/Quavel Orven"), QStringLiteral("Exec=\"/opt/My Apps/Quavel Orven\"")},
        {QStringLiteral("/opt/\"q\" $HOME `id` \\ 100%/QuavelOrven"),
         QStringLiteral("Exec=\"/opt/\\\\\"q\\\\\" \\\\$HOME \\\\`id\\\\` \\\\\\\\ 100%%/QuavelOrven\"")},
    };
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    Registry reg(RegistryRoot::LocalMachine);
    ASSERT_TRUE(reg.openKey(RunKey, true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString command = QLatin1Char('"') + c.path + QLatin1Char('"');
        reg.writeString(QStringLiteral("QUAVEL ORVEN"), command);
        const AutostartEntry entry(QStringLiteral("QUAVEL ORVEN"));
        const QStringList lines = readFile(entry.filePath()).split(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(c.exec)) << qPrintable(lines.join(QLatin1Char('\n')));
        EXPECT_EQ(reg.readString(QStringLiteral("QUAVEL ORVEN")), command);
        if (!validator.isEmpty()) {
            QProcess check;
            check.start(validator, {entry.filePath()});
            ASSERT_TRUE(check.waitForFinished(30000));
            const QByteArray report = check.readAllStandardOutput() + check.readAllStandardError();
            EXPECT_EQ(check.exitCode(), 0) << report.constData();
            EXPECT_FALSE(report.contains("error")) << report.constData();
        }
    }
}
