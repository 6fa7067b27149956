#include "DatabaseFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString DatabaseFolder(const QString& programFolder)
{
    const QDir program(programFolder);
    if (!QFileInfo::exists(program.filePath(InstalledMarkerName)))
        return programFolder;

    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QDir data(dataFolder);
    const QString copy = data.filePath(QStringLiteral("KINHDICH.GDB"));
    if (QFileInfo::exists(copy))
        return dataFolder; // copied on an earlier start: it holds the user's records now
    const QString shipped = program.filePath(QStringLiteral("KINHDICH.GDB"));
    if (!QFileInfo::exists(shipped) || !QDir().mkpath(dataFolder))
        return programFolder;
    // Copy under a temporary name first, so an interrupted copy is never taken for the database.
    const QString partial = copy + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(shipped, partial))
        return programFolder;
    QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!QFile::rename(partial, copy)) {
        QFile::remove(partial);
        return programFolder;
    }
    return dataFolder;
}
