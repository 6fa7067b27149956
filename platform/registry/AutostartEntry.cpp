#include "AutostartEntry.h"

#include "FileAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTextStream>

namespace {
const QString ValueKey = QStringLiteral("X-Registry-Value");
constexpr qint64 MaxEntrySize = 64 * 1024;

// Escapes a desktop-entry string value (\s, \n, \t, \r, \\).
QString escapeString(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    if (out.startsWith(QLatin1Char(' ')))
        out.replace(0, 1, QLatin1String("\\s"));
    return out;
}

QString unescapeString(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        switch (text.at(++i).unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        default: out += text.at(i);
        }
    }
    return out;
}

// The Exec line for a command line: every argument quoted with the characters that the
// desktop-entry rules reserve inside quotes escaped, and % doubled.
QString execLine(const QStringList& arguments)
{
    QStringList quoted;
    for (QString arg : arguments) {
        arg.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('"'), QLatin1String("\\\""))
            .replace(QLatin1Char('`'), QLatin1String("\\`"))
            .replace(QLatin1Char('$'), QLatin1String("\\$"))
            .replace(QLatin1Char('%'), QLatin1String("%%"));
        quoted << QLatin1Char('"') + arg + QLatin1Char('"');
    }
    return escapeString(quoted.join(QLatin1Char(' ')));
}

// The arguments of a stored command line. The start-up list holds a program's path in double
// quotes; a path may hold a quote of its own on this system, so text wrapped whole in quotes is the
// one path, as it stands. Anything else is split the usual way.
QStringList commandArguments(const QString& commandLine)
{
    const QString text = commandLine.trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return {text.mid(1, text.size() - 2)};
    return QProcess::splitCommand(text);
}

// The file name for a value name: lower case, runs of other characters as one hyphen.
QString fileStem(const QString& valueName)
{
    QString stem;
    for (const QChar c : valueName.toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            stem += c;
        else if (!stem.endsWith(QLatin1Char('-')))
            stem += QLatin1Char('-');
    }
    while (stem.startsWith(QLatin1Char('-')))
        stem.remove(0, 1);
    while (stem.endsWith(QLatin1Char('-')))
        stem.chop(1);
    return stem.isEmpty() ? QStringLiteral("startup") : stem;
}
}

AutostartEntry::AutostartEntry(const QString& valueName) : m_valueName(valueName) {}

QString AutostartEntry::directory()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QLatin1String("/.config");
    return base + QLatin1String("/autostart");
}

QString AutostartEntry::filePath() const
{
    return directory() + QLatin1Char('/') + fileStem(m_valueName) + QLatin1String(".desktop");
}

std::optional<QString> AutostartEntry::read() const
{
    // An entry is a few lines; anything else in its place is no entry, and is never waited on.
    const SettingsFileContents entry = ReadSettingsFile(filePath(), MaxEntrySize);
    if (entry.status != SettingsFileContents::Read)
        return std::nullopt;
    QTextStream in(entry.bytes);
    bool inEntry = false;
    bool disabled = false;
    std::optional<QString> value;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inEntry || eq <= 0 || line.startsWith(QLatin1Char('#')))
            continue;
        const QString key = line.left(eq).trimmed();
        const QString text = line.mid(eq + 1).trimmed();
        if (key == ValueKey)
            value = unescapeString(text);
        else if (key == QLatin1String("Hidden") && text == QLatin1String("true"))
            disabled = true;
        else if (key == QLatin1String("X-GNOME-Autostart-enabled") && text == QLatin1String("false"))
            disabled = true;
    }
    if (value && disabled)
        return QString();
    return value;
}

bool AutostartEntry::canWriteFolder()
{
    const QFileInfo folder(directory());
    return folder.exists() ? folder.isDir() && folder.isWritable() : CanCreateOrWrite(directory());
}

bool AutostartEntry::write(const QString& commandLine) const
{
    if (!QDir().mkpath(directory()))
        return false;
    const QStringList arguments = commandArguments(commandLine);
    QString text = QLatin1String("[Desktop Entry]\nType=Application\nName=") + escapeString(m_valueName) + QLatin1Char('\n');
    if (arguments.isEmpty())
        text += QLatin1String("Hidden=true\n");
    else
        text += QLatin1String("Exec=") + execLine(arguments) + QLatin1Char('\n');
    text += ValueKey + QLatin1Char('=') + escapeString(commandLine) + QLatin1Char('\n');

    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}
