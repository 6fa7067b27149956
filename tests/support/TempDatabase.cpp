/*
 * Copies the build's database into a fresh temporary folder, keeping in m_error the first step
 * that failed.
 */
#include "TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempDatabase::TempDatabase()
{
    const QString source = builtDatabase();
    // Each check runs only if the ones before it passed. The copy is then made owner-writable, so
    // tests can write to it even when the built file is read-only.
    if (!m_dir.isValid())
        m_error = QStringLiteral("cannot create a temporary folder: %1").arg(m_dir.errorString());
    else if (!QFileInfo::exists(source))
        m_error = QStringLiteral("the built database is missing: %1 (is QO_BIN_DIR set?)").arg(source);
    else if (!QFile::copy(source, filePath()))
        m_error = QStringLiteral("cannot copy %1 to %2").arg(source, filePath());
    else
        QFile::setPermissions(filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString TempDatabase::filePath() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("KINHDICH.GDB"));
}

QString TempDatabase::builtDatabase()
{
    // With QO_BIN_DIR unset, the path falls back to the current folder.
    return QDir(qEnvironmentVariable("QO_BIN_DIR")).filePath(QStringLiteral("KINHDICH.GDB"));
}
