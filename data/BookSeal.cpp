/*
 * Remembers a fingerprint of the book file between runs and checks it on a background thread.
 * startReading looks up the record in an INI file and, only when the record names the same
 * canonical path, starts hashing the file asynchronously. unchanged waits for that hash and
 * compares it. stopReading drops the pending result and waits for it to finish. seal writes the
 * path and hash after a session, and forget removes them. The pending future and the path it
 * belongs to sit under one mutex, so unchanged answers false for any file other than the one being
 * read.
 */
#include "BookSeal.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <future>
#include <mutex>

namespace {

const QString FileKey = QStringLiteral("Book/File");
const QString FingerprintKey = QStringLiteral("Book/Fingerprint");

QSettings record()
{
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                         + QStringLiteral("/book-seal.ini"),
                     QSettings::IniFormat);
}

// Resolves links and relative parts. Gives an empty path when the file does not exist, and every
// caller treats that as no match.
QString canonical(const QString& file)
{
    return QFileInfo(file).canonicalFilePath();
}

// Hexadecimal BLAKE2b-256 of the whole file; empty when it cannot be read.
QString fingerprint(const QString& file)
{
    QFile book(file);
    if (!book.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    if (!hash.addData(&book) || book.error() != QFileDevice::NoError)
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

std::mutex readingLock;
QString readingFile;                // canonical path
std::shared_future<bool> reading;   // whether the file is the sealed one

} // namespace

namespace BookSeal {

void startReading(const QString& bookFile)
{
    const QString file = canonical(bookFile);
    // Read once, here: a file the record does not name is not even read through.
    const QSettings sealed = record();
    // A record for another path yields an empty fingerprint, so no thread starts and unchanged()
    // gives false.
    const QString sealedFingerprint =
        sealed.value(FileKey).toString() == file ? sealed.value(FingerprintKey).toString() : QString();
    const std::lock_guard<std::mutex> lock(readingLock);
    readingFile = file;
    if (file.isEmpty() || sealedFingerprint.isEmpty())
        reading = {};
    else
        reading = std::async(std::launch::async, [file, sealedFingerprint] {
                      return fingerprint(file) == sealedFingerprint;
                  }).share();
}

bool unchanged(const QString& bookFile)
{
    const QString file = canonical(bookFile);
    std::shared_future<bool> current;
    {
        const std::lock_guard<std::mutex> lock(readingLock);
        if (file.isEmpty() || file != readingFile)
            return false;
        current = reading;
    }
    // The future is copied out under the lock, so waiting for the hash does not hold readingLock.
    // An invalid, default-made future gives false.
    return current.valid() && current.get();
}

void stopReading()
{
    std::shared_future<bool> finished;
    {
        const std::lock_guard<std::mutex> lock(readingLock);
        readingFile.clear();
        finished = std::move(reading);
        reading = {};
    }
    if (finished.valid())
        finished.wait(); // the reading thread ends here, not at exit
}

void seal(const QString& bookFile)
{
    const QString file = canonical(bookFile);
    const QString found = fingerprint(file);
    if (file.isEmpty() || found.isEmpty()) {
        forget();
        return;
    }
    QSettings sealed = record();
    sealed.setValue(FileKey, file);
    sealed.setValue(FingerprintKey, found);
}

void forget()
{
    QSettings sealed = record();
    sealed.remove(QStringLiteral("Book"));
}

} // namespace BookSeal
