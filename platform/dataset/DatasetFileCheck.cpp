#include "DatasetFileCheck.h"

#include "DatasetConnection.h"
#include "DatasetError.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <ibase.h>

namespace {

// The on-disk layout of the engine's pages that is read here: every page starts with its type
// and, from its 12th byte, its own number; the header page (page 0) holds the page size from its
// 16th byte; an inventory page holds, from its 16th byte, the lowest page that may be free, the
// lowest free extent and the high-water mark of its pages, then one bit a page, set when free.
constexpr quint8 HeaderPageType = 1;
constexpr quint8 InventoryPageType = 2;
constexpr int PageNumberAt = 12;
constexpr int PageSizeAt = 16;
constexpr int LowestFreeAt = 16;
constexpr int HighWaterAt = 24;
constexpr int BitsAt = 28;

template <typename T>
T at(const QByteArray& page, int offset)
{
    return qFromLittleEndian<T>(page.constData() + offset);
}

bool freeBit(const QByteArray& page, quint32 bit)
{
    return (quint8(page.at(BitsAt + int(bit / 8))) >> (bit % 8)) & 1;
}

QString serviceError(const ISC_STATUS* status)
{
    QString text;
    char buffer[512];
    const ISC_STATUS* cursor = status;
    while (fb_interpret(buffer, sizeof buffer, &cursor))
        text += (text.isEmpty() ? QString() : QStringLiteral("; ")) + QString::fromLocal8Bit(buffer);
    return text;
}

// A service parameter of a string: its tag, its length in two bytes, the text.
void addServiceText(QByteArray& block, char tag, const QByteArray& text)
{
    block += tag;
    block += char(text.size() & 0xFF);
    block += char((text.size() >> 8) & 0xFF);
    block += text;
}

} // namespace

namespace DatasetFileCheck {

QString pageInventoryProblem(const QString& file)
{
    // Only a regular file is opened: a FIFO would be waited on for good.
    if (!QFileInfo(file).isFile())
        return QStringLiteral("not a regular file");
    QFile database(file);
    if (!database.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read");
    const QByteArray header = database.read(1024);
    if (header.size() < 1024 || quint8(header.at(0)) != HeaderPageType)
        return QStringLiteral("no database header");
    const quint32 pageSize = at<quint16>(header, PageSizeAt);
    if (pageSize < 1024 || pageSize > 32768 || (pageSize & (pageSize - 1)) != 0)
        return QStringLiteral("page size %1").arg(pageSize);
    const quint64 pages = quint64(database.size()) / pageSize;
    const quint32 pagesPerInventory = (pageSize - BitsAt) * 8;
    // The first inventory page is page 1; each further one is the last page of the range before.
    for (quint64 first = 0; first < pages; first += pagesPerInventory) {
        const quint64 number = first == 0 ? 1 : first - 1;
        if (number >= pages)
            break;
        QByteArray page;
        if (!database.seek(qint64(number * pageSize)) || (page = database.read(pageSize)).size() != int(pageSize))
            return QStringLiteral("inventory page %1 cannot be read").arg(number);
        if (quint8(page.at(0)) != InventoryPageType || at<quint32>(page, PageNumberAt) != number)
            return QStringLiteral("page %1 is no inventory page").arg(number);
        const quint32 lowestFree = at<quint32>(page, LowestFreeAt);
        const quint32 highWater = at<quint32>(page, HighWaterAt);
        if (lowestFree > highWater || highWater > pagesPerInventory || first + highWater > pages)
            return QStringLiteral("inventory page %1 does not fit the file").arg(number);
        // Nothing below the lowest free page is free, nothing from the high-water mark on is used.
        for (quint32 bit = 0; bit < pagesPerInventory; ++bit) {
            const bool free = freeBit(page, bit);
            if ((bit < lowestFree && free) || (bit >= highWater && !free))
                return QStringLiteral("inventory page %1 contradicts itself at page %2").arg(number).arg(first + bit);
        }
    }
    return QString();
}

Validation validateTables(const QString& file, const QString& user, const QString& password,
                          const QString& tablePattern)
{
    ISC_STATUS_ARRAY status = {};
    QByteArray attach;
    attach += char(isc_spb_version);
    attach += char(isc_spb_current_version);
    for (const auto& [tag, text] : {std::pair{char(isc_spb_user_name), user}, std::pair{char(isc_spb_password), password}}) {
        const QByteArray bytes = text.toUtf8();
        attach += tag;
        attach += char(bytes.size());
        attach += bytes;
    }
    PrepareEmbeddedEngine();
    isc_svc_handle service = 0;
    char managerName[] = "service_mgr";
    if (isc_service_attach(status, 0, managerName, &service, quint16(attach.size()), attach.data()))
        throw DatasetError(serviceError(status));

    QByteArray request;
    request += char(isc_action_svc_validate);
    addServiceText(request, isc_spb_dbname, QFile::encodeName(file));
    addServiceText(request, isc_spb_val_tab_incl, tablePattern.toUtf8());
    request += char(isc_spb_val_lock_timeout);
    const qint32 lockTimeout = qToLittleEndian<qint32>(1);
    request.append(reinterpret_cast<const char*>(&lockTimeout), sizeof lockTimeout);
    Validation validation;
    QString failure;
    if (isc_service_start(status, &service, nullptr, quint16(request.size()), request.data())) {
        failure = serviceError(status);
    } else {
        // The report, a line at a time: "Relation 128 (QUE) is ok", or its errors and warnings.
        static const QRegularExpression whole(QStringLiteral("Relation \\d+ \\((.+)\\) is ok"));
        char item = isc_info_svc_line;
        char answer[8192];
        for (;;) {
            if (isc_service_query(status, &service, nullptr, 0, nullptr, 1, &item, sizeof answer, answer)) {
                failure = serviceError(status);
                break;
            }
            if (answer[0] != isc_info_svc_line)
                break;
            const int length = int(isc_vax_integer(answer + 1, 2));
            if (length <= 0)
                break;
            const QString line = QString::fromUtf8(answer + 3, length).trimmed();
            const QRegularExpressionMatch match = whole.match(line);
            if (match.hasMatch())
                validation.tablesWhole << match.captured(1);
            else if (line.contains(QLatin1String("rror"), Qt::CaseInsensitive)
                     || line.contains(QLatin1String("warning"), Qt::CaseInsensitive)
                     || line.contains(QLatin1String("failed"), Qt::CaseInsensitive))
                validation.problems << line;
        }
    }
    isc_service_detach(status, &service);
    if (!failure.isEmpty())
        throw DatasetError(failure);
    return validation;
}

} // namespace DatasetFileCheck
