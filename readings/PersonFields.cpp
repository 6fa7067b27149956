/*
 * Turns person-record data into words for the person windows: the sex pick list, a percent-encoded
 * mailto link, and a Vietnamese message for a database change that failed. PersonChangeRefusal
 * picks the sentence for what was not done and passes it to PersonRecordRefusal.
 * PersonRecordRefusal adds the reason, naming a missing field through the fieldCaption table.
 */
#include "PersonFields.h"

#include <QUrl>

QList<std::pair<QString, QVariant>> PersonSexItems()
{
    return {{QStringLiteral(u"Nữ"), 0}, {QStringLiteral("Nam"), 1}};
}

QString MailtoAddress(const QString& address)
{
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address.trimmed(), "@.+-_"));
}

namespace {

QString fieldCaption(const QString& field)
{
    static const std::pair<const char*, const char16_t*> captions[] = {
        {"HO_TEN", u"Họ tên"},         {"GIO_SINH", u"Giờ sinh"},    {"PHUT_SINH", u"Phút sinh"},
        {"NGAY_SINH", u"Ngày sinh"},   {"THANG_SINH", u"Tháng sinh"}, {"NAM_SINH", u"Năm sinh"},
        {"GIOI_TINH", u"Giới tính"}};
    // The match ignores case; a field not in the table is shown by its own name.
    for (const auto& [name, caption] : captions)
        if (field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(caption);
    return field;
}

} // namespace

QString PersonRecordRefusal(const QString& notDone, const DatasetError& error)
{
    switch (error.reason()) {
    case DatasetError::Reason::MissingValue:
        return notDone + QStringLiteral(u"\n%1 chưa có.").arg(fieldCaption(error.field()));
    case DatasetError::Reason::RowGone:
        return notDone + QStringLiteral(u"\nBản ghi không còn trong cơ sở dữ liệu; có thể nó đã bị xóa ở nơi khác.");
    case DatasetError::Reason::ReadOnly:
        return notDone + QStringLiteral(u"\nCơ sở dữ liệu đang ở chế độ chỉ đọc: không ghi được thay đổi nào vào đó.");
    case DatasetError::Reason::Other:
        break;
    }
    // The engine's words, a part a line (the driver joins them with " - "): the box does not wrap.
    return notDone + QStringLiteral(u"\nCơ sở dữ liệu báo:\n") + error.message().split(QStringLiteral(" - ")).join(u'\n');
}

QString PersonChangeRefusal(DatasetSource::Change change, const DatasetError& error)
{
    switch (change) {
    case DatasetSource::Change::Save: return PersonRecordRefusal(QStringLiteral(u"Chưa lưu được bản ghi này."), error);
    case DatasetSource::Change::Delete: return PersonRecordRefusal(QStringLiteral(u"Chưa xóa được bản ghi này."), error);
    case DatasetSource::Change::Read: break;
    }
    // Read falls through to here, and so does any change value outside the three cases.
    return PersonRecordRefusal(QStringLiteral(u"Chưa đọc được các bản ghi tiếp theo của danh sách."), error);
}
