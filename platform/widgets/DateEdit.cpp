#include "DateEdit.h"

#include <QLocale>

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent)
{
    // The drop-down calendar names its months and days in Vietnamese too.
    setLocale(QLocale(QLocale::Vietnamese, QLocale::Vietnam));
    setCalendarPopup(true);
    refreshText();
}

void DateEdit::refreshText()
{
    const QDate keep = date();
    QString format = locale().dateFormat(QLocale::ShortFormat);
    // A two-digit year cannot hold dates of every century; show all four digits instead.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    setDisplayFormat(format);
    setDate(keep);
}
