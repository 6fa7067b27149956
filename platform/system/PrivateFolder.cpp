/*
 * Checks folders with lstat so a symbolic link is never taken for a folder, and makes the per-user
 * temporary folder with mode 0700.
 */
#include "PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

bool IsOwnPrivateFolder(const QString& folder)
{
    struct stat info;
    // The mode masked with 077 is zero only when group and others have no rights at all: 0700
    // passes, 0750 fails.
    return !folder.isEmpty() && QDir::isAbsolutePath(folder) && ::lstat(QFile::encodeName(folder).constData(), &info) == 0
        && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

QString UserTemporaryFolderPath()
{
    return QDir::tempPath() + QStringLiteral("/quavel-orven-%1").arg(::getuid());
}

QString UserTemporaryFolder()
{
    const QString folder = UserTemporaryFolderPath();
    ::mkdir(QFile::encodeName(folder).constData(), 0700); // or made earlier: checked below
    // When the path already exists, mkdir fails and changes nothing; whatever is there, even a
    // folder of another user, must then pass the same check.
    return IsOwnPrivateFolder(folder) ? folder : QString();
}
