#pragma once
// The person record's fields as the person windows offer them: the sex pick list, the mail link,
// and the words for a change the database would not take.
#include "DatasetSource.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// "Nữ" for 0, "Nam" for 1, the sex codes of the records.
QList<std::pair<QString, QVariant>> PersonSexItems();

// The mailto: link of an address, with everything but the address's own characters escaped, so
// that text after a "?" or "&" cannot add headers or a body to the mail.
QString MailtoAddress(const QString& address);

// A person-record step that failed: `notDone` (what was not done, a sentence), then why, in
// Vietnamese where the layer held the row back, else in the database's own words.
QString PersonRecordRefusal(const QString& notDone, const DatasetError& error);

// The same for a row the person windows could not save or delete, or rows the list could not read.
QString PersonChangeRefusal(DatasetSource::Change change, const DatasetError& error);
