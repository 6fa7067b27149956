/*
 * Scans a statement once and copies it into a positional form, where each :NAME becomes "?" and
 * its upper-cased name is recorded in order. Quoted text and comments are copied whole, so colons
 * or question marks inside them stay as they are. names() reduces the recorded occurrences to
 * distinct names.
 */
#include "DatasetSql.h"

#include "DatasetError.h"

namespace {

bool isNameStart(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isNamePart(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'$';
}

// Index just past a quoted run that starts at `from` with `quote`; a doubled quote is an escaped one.
qsizetype skipQuoted(const QString& text, qsizetype from, QChar quote)
{
    // The scan starts after the opening quote; in 'it''s' the doubled quote skips both characters
    // and stays inside the text.
    qsizetype i = from + 1;
    while (i < text.size()) {
        if (text.at(i) == quote) {
            if (i + 1 < text.size() && text.at(i + 1) == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    throw DatasetError(QStringLiteral("Unterminated quoted text in statement"));
}

} // namespace

DatasetSql DatasetSql::parse(const QString& text)
{
    DatasetSql result;
    QString& out = result.m_positional;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        qsizetype end = i + 1;
        if (c == u'\'' || c == u'"') {
            end = skipQuoted(text, i, c);
        } else if (c == u'-' && next == u'-') {
            // A line comment runs to the newline, which is copied on the next pass, or to the end
            // of the text.
            end = text.indexOf(u'\n', i);
            if (end < 0)
                end = text.size();
        } else if (c == u'/' && next == u'*') {
            end = text.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                throw DatasetError(QStringLiteral("Unterminated comment in statement"));
            end += 2;
        } else if (c == u'?') {
            // A bare "?" would shift every later occurrence against its placeholder in the
            // positional text.
            throw DatasetError(QStringLiteral("Statements take named parameters (:NAME), not \"?\""));
        } else if (c == u':' && isNameStart(next)) {
            // For "ID = :id_1" this records "ID_1" and writes "ID = ?"; a ":" not followed by a
            // letter or "_" is copied as plain text.
            end = i + 1;
            while (end < text.size() && isNamePart(text.at(end)))
                ++end;
            result.m_occurrences.append(key(text.mid(i + 1, end - i - 1)));
            out.append(u'?');
            i = end;
            continue;
        }
        out.append(QStringView(text).mid(i, end - i));
        i = end;
    }
    return result;
}

QStringList DatasetSql::names() const
{
    QStringList distinct;
    // The order of first appearance is kept, so :A, :B, :A gives A, B.
    for (const QString& name : m_occurrences)
        if (!distinct.contains(name))
            distinct.append(name);
    return distinct;
}
