#pragma once
// A statement with named parameters (":NAME") rewritten for positional binding. Qt's Firebird
// driver binds only by position and compares names case-sensitively, so the layer does its own
// naming: names are compared without regard to letter case, and every occurrence of a name is
// bound to the same value. Text inside quotes and comments is left alone.
#include <QString>
#include <QStringList>

class DatasetSql
{
public:
    // Throws DatasetError on a statement the layer cannot bind safely (a bare "?" placeholder or
    // an unterminated quote or comment).
    static DatasetSql parse(const QString& text);

    // The statement with every parameter replaced by "?".
    const QString& positionalText() const { return m_positional; }
    // The parameter of each "?" in order, upper-cased.
    const QStringList& occurrences() const { return m_occurrences; }
    // The distinct parameter names, upper-cased, in order of first appearance.
    QStringList names() const;

    // The form under which a parameter or field name is looked up.
    static QString key(const QString& name) { return name.toUpper(); }

private:
    QString m_positional;
    QStringList m_occurrences;
};
