// The settings file as other hands leave it: lines of their own that OK must keep, a file far too
// large to be settings, and OK storing its twelve values in one replacement of the file.
#include "CustumizeIntefaceForm.h"
#include "EditStyleController.h"
#include "GraphicButton.h"
#include "test_interface_support.h"
#include "test_msgdlg_support.h"

#include <QDir>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Counts the files renamed into a folder from the moment it is made: the store replaces its file
// that way, once per replacement.
int renamesInto(const QString& folder, const std::function<void()>& action)
{
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_MOVED_TO);
    action();
    int count = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
            ++count;
    ::close(fd);
    return count;
}

void writeStore(const QByteArray& bytes, qint64 size = -1)
{
    const QString path = Registry::storeFilePath(RegistryRoot::CurrentUser);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    if (size >= 0) {
        ASSERT_TRUE(f.resize(size));
    }
}

TEST_F(InterfaceTest, OkStoresOnceAndKeepsLinesItDoesNotOwn)
{
    writeStore("; my notes\n"
               "[SoftWare\\QUAVEL\\ORVEN\\Interface]\n"
               "\"PosActiveStyle\"=dword:00000001\n"
               "\"Y\"=-\n"
               "\"Comment\"=str(2):\"%HOME%\"\n"
               "\n"
               "[SoftWare\\Other\\Program]\n"
               "\"Kept\"=hex:01,02\n");
    storeSettings(allSettings());
    QtMessageBoxes watcher;
    createModule();
    const QString folder = QFileInfo(Registry::storeFilePath(RegistryRoot::CurrentUser)).absolutePath();
    TfrmCustomizeInterface window;
    window.BRealBlank->click();
    EXPECT_EQ(renamesInto(folder, [&] { window.btnOKClick(); }), 1);

    const QString stored = QString::fromUtf8(storeBytes());
    for (const char* line : {"; my notes\n[SoftWare\\QUAVEL\\ORVEN\\Interface]\n", "\"Y\"=-\n",
                             "\"Comment\"=str(2):\"%HOME%\"\n", "\n[SoftWare\\Other\\Program]\n\"Kept\"=hex:01,02\n"})
        EXPECT_TRUE(stored.contains(QString::fromLatin1(line))) << line << "\n" << qPrintable(stored);
    EXPECT_TRUE(stored.contains(QStringLiteral("\"PosActiveStyle\"=dword:00000002\n"))) << qPrintable(stored);
    EXPECT_TRUE(watcher.messages.isEmpty());
    Registry reg;
    ASSERT_TRUE(reg.openKeyReadOnly(InterfaceRegKey));
    for (const auto& [name, value] : allSettings())
        EXPECT_EQ(reg.dataType(name), RegistryDataType::Integer) << qPrintable(name);
}

// A settings file of many megabytes is not read: the settings message once, the defaults, and
// the file stays as it was (OK then says that nothing was stored and changes nothing).
TEST_F(InterfaceTest, OversizedSettingsFileGivesTheMessageAndTheDefaults)
{
    writeStore("[SoftWare\\QUAVEL\\ORVEN\\Interface]\n\"PosActiveStyle\"=dword:00000001\n", 50 * 1024 * 1024);
    const QByteArray stored = storeBytes();
    QtMessageBoxes watcher;
    TInterfaceDM* dm = createModule();
    EXPECT_EQ(watcher.messages, QStringList{QStringLiteral("Doc thong so he thong bi loi. Xin lien he nguoi quan tri he thong")});
    EXPECT_EQ(ActiveStyleIndex, 6);
    EXPECT_EQ(ActiveMenuStyle, 0);
    EXPECT_EQ(dm->StyleController->settings().borderColor, ColorValue(0xB4D3DE));

    TfrmCustomizeInterface window;
    window.BRealBlank->click();
    MsgBoxWatcher boxes;
    window.btnOKClick();
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_EQ(ActiveStyleIndex, 6);
    EXPECT_TRUE(storeBytes() == stored);
}

} // namespace
