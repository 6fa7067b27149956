#pragma once
// The person record's fields as the person windows offer them: the sex pick list and the mail
// link.
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// "Nữ" for 0, "Nam" for 1, the sex codes of the records.
QList<std::pair<QString, QVariant>> PersonSexItems();

// The mailto: link of an address, with everything but the address's own characters escaped, so
// that text after a "?" or "&" cannot add headers or a body to the mail.
QString MailtoAddress(const QString& address);
