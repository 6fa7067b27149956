/*
 * Writes a whole file and reports failure as an errno value, with a Vietnamese sentence for it.
 * WriteWholeFile follows links to the real target and refuses directories. A device or pipe is
 * written in place. Anything else goes through QSaveFile, which writes a temporary file and only
 * replaces the old one on commit. FileWriteErrorText turns the number into the user's text.
 */
#include "WholeFileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// The error of the call that just failed; EIO when the system left no number.
int lastError()
{
    // Callers clear errno before each call, so a zero here means the failing call set nothing, not
    // a stale error.
    return errno != 0 ? errno : EIO;
}

FileWriteResult writeDirectly(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {lastError()};
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return {lastError()};
    return {};
}

} // namespace

FileWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    // What the name finally stands for, through any links.
    QFileInfo target(path);
    // Stops after 64 hops, so a loop of links cannot hang the call.
    for (int depth = 0; depth < 64 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    if (target.isDir())
        return {EISDIR};
    // An existing target that is neither a directory nor a regular file cannot be renamed over, so
    // it gets the bytes directly.
    if (target.exists() && !target.isFile())
        return writeDirectly(target.filePath(), bytes);
    // Refused before any temporary file is made beside it.
    if (target.exists() && !target.isWritable())
        return {EACCES};

    // Unbuffered, so a failing write reports its own error number.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {lastError()};
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int error = lastError();
        // Read before cancelWriting, whose own calls may change errno; cancelling keeps commit
        // from replacing the old file.
        file.cancelWriting();
        return {error};
    }
    errno = 0;
    // Commit puts the written file in place of the old one; a failure here leaves the old file as
    // it was.
    if (!file.commit())
        return {lastError()};
    return {};
}

QString FileWriteErrorText(int error)
{
    // 0 gives an empty string; several numbers share one sentence, and any other number is shown
    // in the text.
    switch (error) {
    case 0:
        return {};
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral(u"Ổ đĩa đã hết chỗ trống.");
    case EACCES:
    case EPERM:
        return QStringLiteral(u"Bạn không có quyền ghi vào chỗ này.");
    case EROFS:
        return QStringLiteral(u"Ổ đĩa này chỉ cho đọc, không cho ghi.");
    case EISDIR:
        return QStringLiteral(u"Đã có một thư mục mang đúng tên này.");
    case ENOTDIR:
        return QStringLiteral(u"Trên đường dẫn có một tệp nằm ở chỗ của thư mục.");
    case ENOENT:
        return QStringLiteral(u"Thư mục chứa tệp không có hoặc không còn nữa.");
    case ENAMETOOLONG:
        return QStringLiteral(u"Tên tệp quá dài.");
    case EFBIG:
        return QStringLiteral(u"Tệp lớn hơn cỡ mà ổ đĩa cho phép.");
    case EIO:
    case ENXIO:
    case ENODEV:
    case ESTALE:
        return QStringLiteral(u"Không ghi được vào thiết bị (có thể thiết bị đã bị tháo ra).");
    default:
        return QStringLiteral(u"Hệ thống báo lỗi số %1.").arg(error);
    }
}
