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
