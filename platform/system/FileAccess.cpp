#include "FileAccess.h"

#include <QFileInfo>

bool CanCreateOrWrite(const QString& filePath)
{
    const QFileInfo file(filePath);
    if (file.exists())
        return file.isFile() && file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
    // Replacing the file goes through a temporary file beside it, so its folder must be writable.
    QString path = file.absolutePath();
    for (;;) {
        const QFileInfo info(path);
        if (info.exists())
            return info.isDir() && info.isWritable();
        const QString parent = info.absolutePath();
        if (parent == path)
            return false;
        path = parent;
    }
}
