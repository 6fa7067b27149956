// The registry stand-in: typed values in a readable file per root, its failures, and the start-up
// list kept as desktop autostart entries.
#include "AutostartEntry.h"
#include "Registry.h"
#include "SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
        qputenv("QO_SYSTEM_CONFIG_DIR", QFile::encodeName(m_system.path()));
        QFile::remove(Registry::storeFilePath(RegistryRoot::CurrentUser));
        QDir(AutostartEntry::directory()).removeRecursively();
    }
    void TearDown() override
    {
        QFile::remove(Registry::storeFilePath(RegistryRoot::CurrentUser));
        QDir(AutostartEntry::directory()).removeRecursively();
        qunsetenv("QO_SYSTEM_CONFIG_DIR");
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

// Where nothing may be written (here a file stands where the folder would be, which stops root
// too), opening for writing fails with "Access is denied." and nothing is stored.
TEST_F(RegistryTest, NoRightToWriteTheMachineWideStore)
{
    const QString blocker = m_system.filePath(QStringLiteral("blocked"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    qputenv("QO_SYSTEM_CONFIG_DIR", QFile::encodeName(blocker));
    Registry reg(RegistryRoot::LocalMachine);
    EXPECT_FALSE(reg.openKey(QStringLiteral("SOFTWARE\\Maker"), true));
    EXPECT_EQ(reg.lastError(), SystemError::AccessDenied);
    EXPECT_EQ(SystemErrorText(reg.lastError()), QStringLiteral("Access is denied."));
    EXPECT_FALSE(reg.openKeyReadOnly(QStringLiteral("SOFTWARE\\Maker")));
}

TEST_F(RegistryTest, StartupListValueIsAnAutostartEntry)
{
    const QString program = QStringLiteral("/opt/My Apps/$HOME/100%/orven");
    const QString command = QLatin1Char('"') + program + QLatin1Char('"');
    Registry reg(RegistryRoot::LocalMachine);
    ASSERT_TRUE(reg.openKeyReadOnly(RunKey)); // the list exists even when empty
    EXPECT_FALSE(reg.valueExists(QStringLiteral("QUAVEL ORVEN")));
    ASSERT_TRUE(reg.openKey(RunKey, true));
    reg.writeString(QStringLiteral("QUAVEL ORVEN"), command);

    const QString entryPath = AutostartEntry::directory() + QStringLiteral("/quavel-orven.desktop");
    ASSERT_EQ(AutostartEntry(QStringLiteral("QUAVEL ORVEN")).filePath(), entryPath);
    const QString entry = readFile(entryPath);
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n"))) << qPrintable(entry);
    EXPECT_TRUE(entry.contains(QStringLiteral("\nType=Application\n")));
    // Quoted, with $ escaped for the quotes and the backslash escaped again for the file; % doubled.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/opt/My Apps/\\\\$HOME/100%%/orven\"\n"))) << qPrintable(entry);
    EXPECT_FALSE(entry.contains(QStringLiteral("Hidden=true")));
    EXPECT_EQ(Registry::storeFilePath(RegistryRoot::LocalMachine).isEmpty(), false);
    EXPECT_FALSE(QFile::exists(Registry::storeFilePath(RegistryRoot::LocalMachine))); // nothing in the machine file

    Registry reader(RegistryRoot::LocalMachine);
    ASSERT_TRUE(reader.openKeyReadOnly(RunKey));
    EXPECT_EQ(reader.readString(QStringLiteral("quavel orven")), command);

    // Emptied: the entry stays but is disabled, and the value reads back present and empty.
    reg.writeString(QStringLiteral("QUAVEL ORVEN"), QString());
    EXPECT_TRUE(readFile(entryPath).contains(QStringLiteral("\nHidden=true\n")));
    EXPECT_FALSE(readFile(entryPath).contains(QStringLiteral("Exec=")));
    EXPECT_TRUE(reader.valueExists(QStringLiteral("QUAVEL ORVEN")));
    EXPECT_EQ(reader.readString(QStringLiteral("QUAVEL ORVEN")), QString());

    // Switched off in the desktop's own settings: reads as empty too.
    reg.writeString(QStringLiteral("QUAVEL ORVEN"), command);
    QFile file(entryPath);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("X-GNOME-Autostart-enabled=false\n");
    file.close();
    EXPECT_EQ(reader.readString(QStringLiteral("QUAVEL ORVEN")), QString());

    // The list holds command lines only.
    EXPECT_THROW(reg.writeInteger(QStringLiteral("QUAVEL ORVEN"), 1), RegistryError);
}

TEST_F(RegistryTest, StartupListCannotBeWrittenWhenItsFolderIsBlocked)
{
    const QString folder = AutostartEntry::directory();
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Registry reg(RegistryRoot::LocalMachine);
    EXPECT_FALSE(reg.openKey(RunKey, true));
    EXPECT_EQ(reg.lastError(), SystemError::AccessDenied);
    QFile::remove(folder);
}
