#pragma once
// Settings files as this user's folder may hold them: a settings file may be written when it
// exists and may be replaced, or could be made (the nearest existing folder on its way is a
// writable folder, not a file); and it is read only when it is a regular file, so that a FIFO or a
// device left in its place never blocks the program.
#include <QByteArray>
#include <QString>

bool CanCreateOrWrite(const QString& filePath);

struct SettingsFileContents
{
    enum Status { Read, Missing, NotRegular, TooLarge, Unreadable };
    Status status = Missing;
    QByteArray bytes; // the whole file when Read
};

// Reads the settings file `filePath` when it is a regular file of at most `maxSize` bytes. The file
// is opened without waiting: anything other than a regular file is NotRegular and is not read.
SettingsFileContents ReadSettingsFile(const QString& filePath, qint64 maxSize);

// The text of `key` in the [`group`] section of `iniText`, as QSettings writes a text there: as it
// stands up to a comment, or in double quotes with backslash escapes. Null when there is none.
QString IniValue(const QByteArray& iniText, const QString& group, const QString& key);
