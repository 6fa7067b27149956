/*
 * Splits an editable text into pages line by line; each line that is not a heading goes to the
 * page opened most recently.
 */
#include "IntroPage.h"

QList<IntroPage> IntroPage::parse(const QString& text)
{
    QList<IntroPage> pages;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("## "))) {
            pages.append(IntroPage{line.mid(3).trimmed(), {}, {}});
        } else if (pages.isEmpty()) {
            continue; // nothing before the first page
        } else if (line.startsWith(QLatin1String("@picture "))) {
            // A later @picture line replaces an earlier one; mid(9) drops the prefix, and empty
            // pieces from doubled spaces are skipped.
            pages.last().picture = line.mid(9).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        } else {
            pages.last().body += line + QLatin1Char('\n');
        }
    }
    for (IntroPage& page : pages)
        page.body = page.body.trimmed();
    return pages;
}
