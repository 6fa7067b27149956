/*
 * Decides whether a settings file may be written, reads one without blocking on special files, and
 * pulls one value out of INI text. CanCreateOrWrite walks up from the file's folder to the nearest
 * path that exists. ReadSettingsFile has a POSIX form that opens without blocking and checks the
 * opened descriptor, and a QFileInfo form for other systems. IniValue scans the bytes line by
 * line, keeping track of whether it is inside the wanted section.
 */
#include "FileAccess.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool CanCreateOrWrite(const QString& filePath)
{
    const QFileInfo file(filePath);
    // An existing path must be a regular writable file in a writable folder; a folder or device
    // there gives false.
    if (file.exists())
        return file.isFile() && file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
    // Replacing the file goes through a temporary file beside it, so its folder must be writable.
    QString path = file.absolutePath();
    for (;;) {
        const QFileInfo info(path);
        if (info.exists())
            return info.isDir() && info.isWritable();
        const QString parent = info.absolutePath();
        // The absolute path of the root is the root itself, so a walk that reaches it without
        // finding anything ends with false. Example: for /a/b/c.ini with only /a existing, /a/b is
        // checked, then /a.
        if (parent == path)
            return false;
        path = parent;
    }
}

#ifdef Q_OS_UNIX
SettingsFileContents ReadSettingsFile(const QString& filePath, qint64 maxSize)
{
    SettingsFileContents contents;
    // Opening a FIFO for reading waits for a writer; opened non-blocking it returns at once, and
    // fstat then tells what was opened.
    const int fd = ::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // ELOOP comes from a loop of symbolic links and counts as not a regular file; any other
        // error, such as a denied permission, is Unreadable.
        contents.status = errno == ENOENT ? SettingsFileContents::Missing
            : errno == ELOOP             ? SettingsFileContents::NotRegular
                                         : SettingsFileContents::Unreadable;
        return contents;
    }
    struct stat info = {};
    // fstat on the open descriptor checks the very file that was opened, so a path swapped after
    // the open cannot change the answer.
    if (::fstat(fd, &info) != 0) {
        contents.status = SettingsFileContents::Unreadable;
    } else if (!S_ISREG(info.st_mode)) {
        contents.status = SettingsFileContents::NotRegular;
    } else if (info.st_size > maxSize) {
        contents.status = SettingsFileContents::TooLarge;
    } else {
        contents.status = SettingsFileContents::Read;
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0)
                break;
            // A read interrupted by a signal is simply retried.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                contents.status = SettingsFileContents::Unreadable;
                break;
            }
            contents.bytes.append(buffer, n);
            if (contents.bytes.size() > maxSize) {
                contents.status = SettingsFileContents::TooLarge; // grew while it was read
                break;
            }
        }
        // Bytes are kept only for a complete read, so a caller never sees part of a file.
        if (contents.status != SettingsFileContents::Read)
            contents.bytes.clear();
    }
    ::close(fd);
    return contents;
}
#else
SettingsFileContents ReadSettingsFile(const QString& filePath, qint64 maxSize)
{
    SettingsFileContents contents;
    const QFileInfo info(filePath);
    if (!info.exists())
        return contents;
    if (!info.isFile()) {
        contents.status = SettingsFileContents::NotRegular;
        return contents;
    }
    if (info.size() > maxSize) {
        contents.status = SettingsFileContents::TooLarge;
        return contents;
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.status = SettingsFileContents::Unreadable;
        return contents;
    }
    // Reading one byte beyond maxSize shows whether the file grew past the limit after its size
    // was checked.
    contents.bytes = file.read(maxSize + 1);
    contents.status = contents.bytes.size() > maxSize ? SettingsFileContents::TooLarge : SettingsFileContents::Read;
    if (contents.status != SettingsFileContents::Read)
        contents.bytes.clear();
    return contents;
}
#endif

QString IniValue(const QByteArray& iniText, const QString& group, const QString& key)
{
    bool inGroup = false;
    for (const QByteArray& rawLine : iniText.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A section header turns inGroup on or off; keys before the first header belong to no
            // section and are never matched.
            inGroup = line.mid(1, line.size() - 2).trimmed() == group;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines with no '=', with '=' first, or outside the section are skipped; the first line
        // with the key wins.
        if (!inGroup || equals <= 0 || line.left(equals).trimmed() != key)
            continue;
        const QString value = line.mid(equals + 1).trimmed();
        // A key present with no value gives this non-null empty text, unlike the null text
        // returned when the key is absent.
        QString text = QStringLiteral(""); // found, even when empty
        if (!value.startsWith(QLatin1Char('"'))) {
            // An unquoted value ends at the first ';'. Example: size = 12 ; pt gives 12.
            const qsizetype comment = value.indexOf(QLatin1Char(';'));
            return text + (comment < 0 ? value : value.left(comment)).trimmed();
        }
        // A quoted value runs to the closing quote or the end of the line; a backslash before n, t
        // or r gives a newline, tab or carriage return, and before any other character keeps that
        // character. Example: "a\"b" gives a"b.
        for (qsizetype i = 1; i < value.size() && value.at(i) != QLatin1Char('"'); ++i) {
            QChar c = value.at(i);
            if (c == QLatin1Char('\\') && i + 1 < value.size()) {
                c = value.at(++i);
                c = c == QLatin1Char('n') ? QChar(u'\n') : c == QLatin1Char('t') ? QChar(u'\t')
                    : c == QLatin1Char('r')                    ? QChar(u'\r')
                                                               : c;
            }
            text += c;
        }
        return text;
    }
    return QString();
}
