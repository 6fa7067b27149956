/*
 * Keeps typed registry values in a regedit-style text file for each root, and sends the
 * machine-wide start-up list to autostart entries. RegistryStoreFile reads the file into lines,
 * parsing headers and value lines with parseValueLine, and writes them back with formatValue;
 * lines it cannot parse are kept as text. Registry opens a key by reading the file once and
 * caching that key's values in m_values, and reads are served from that cache. Each write rereads
 * the file, replaces or inserts one line and saves through QSaveFile, unless a batch holds the
 * file in memory until commitBatch. Start-up list values skip the file: every read and write goes
 * through AutostartEntry.
 */
#include "Registry.h"

#include "AutostartEntry.h"
#include "FileAccess.h"
#include "SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QtEndian>

namespace {
// Has no leading or doubled backslashes, so it matches m_key after normalizedKey; isStartupList
// compares it without regard to case.
const QString StartupListKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");

// "\A\\B\" and "a\b" name the same key.
QString normalizedKey(const QString& key)
{
    // Empty parts are dropped, so leading, trailing and doubled separators vanish; a key made only
    // of backslashes becomes empty, which keyExists treats as the root.
    return key.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

bool sameName(const QString& a, const QString& b)
{
    // Used for both key and value names.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Escapes backslash, quote, newline and carriage return so a value stays on one line and
// readQuoted reverses it: a"b\c becomes "a\"b\\c".
QString quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out + QLatin1Char('"');
}

// Reads a quoted text at pos; pos ends after the closing quote. Nothing when it is not one.
std::optional<QString> readQuoted(const QString& line, qsizetype& pos)
{
    if (pos >= line.size() || line.at(pos) != QLatin1Char('"'))
        return std::nullopt;
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        QChar c = line.at(pos);
        if (c == QLatin1Char('"')) {
            ++pos;
            return out;
        }
        if (c == QLatin1Char('\\') && pos + 1 < line.size()) {
            c = line.at(++pos);
            out += c == QLatin1Char('n') ? QChar(u'\n') : c == QLatin1Char('r') ? QChar(u'\r') : c;
        } else {
            out += c;
        }
    }
    // No closing quote: the text is not accepted and pos is left at the end of the line.
    return std::nullopt;
}

// Comma-separated base-16 bytes; empty parts are skipped, so an empty text gives an empty array
// and "hex:" is an empty binary value. "1ff" parses to 511, which is over 0xFF and rejects the
// whole list.
std::optional<QByteArray> readHexBytes(const QString& text)
{
    QByteArray bytes;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint byte = part.trimmed().toUInt(&ok, 16);
        if (!ok || byte > 0xFF)
            return std::nullopt;
        bytes.append(char(byte));
    }
    return bytes;
}

// "@" stands for the unnamed value, kept with an empty name. Returns nothing for any line it does
// not understand, and the caller then keeps that line as text only.
std::optional<Registry::Value> parseValueLine(const QString& line)
{
    Registry::Value value;
    qsizetype pos = 0;
    if (line.startsWith(QLatin1Char('@'))) {
        pos = 1;
    } else {
        const auto name = readQuoted(line, pos);
        if (!name)
            return std::nullopt;
        value.name = *name;
    }
    // The '=' must follow the name directly; "a" = 1 with a space is not parsed.
    if (pos >= line.size() || line.at(pos) != QLatin1Char('='))
        return std::nullopt;
    const QString data = line.mid(pos + 1).trimmed();
    qsizetype at = 0;
    // Anything after the closing quote of the data is ignored, because `at` is not checked
    // afterwards.
    if (data.startsWith(QLatin1Char('"'))) {
        const auto text = readQuoted(data, at);
        if (!text)
            return std::nullopt;
        value.type = RegistryDataType::String;
        value.data = text->toUtf8();
    } else if (data.startsWith(QLatin1String("str(2):"))) {
        at = 7;
        const auto text = readQuoted(data, at);
        if (!text)
            return std::nullopt;
        value.type = RegistryDataType::ExpandString;
        value.data = text->toUtf8();
    } else if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        bool ok = false;
        // "dword:0000002a" gives 42, stored as the bytes 2a 00 00 00; more than eight hex digits
        // fails toUInt and rejects the line.
        const quint32 number = data.mid(6).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        value.type = RegistryDataType::Integer;
        value.data.resize(4);
        qToLittleEndian(number, value.data.data());
    } else if (data.startsWith(QLatin1String("hex:"), Qt::CaseInsensitive)) {
        const auto bytes = readHexBytes(data.mid(4));
        if (!bytes)
            return std::nullopt;
        value.type = RegistryDataType::Binary;
        value.data = *bytes;
    } else if (data.startsWith(QLatin1String("hex("), Qt::CaseInsensitive)) {
        // "hex(7):61,00" gives otherType 7 and bytes 61 00. Without "):", close is -1, so bytes
        // stays empty and the line is rejected whatever otherType parsed to; "hex():" is rejected
        // because close is 4.
        const qsizetype close = data.indexOf(QLatin1String("):"));
        bool ok = false;
        value.otherType = data.mid(4, close - 4).toInt(&ok, 16);
        const auto bytes = close > 4 ? readHexBytes(data.mid(close + 2)) : std::nullopt;
        if (!ok || !bytes)
            return std::nullopt;
        value.type = RegistryDataType::Other;
        value.data = *bytes;
    } else {
        return std::nullopt;
    }
    return value;
}

// Two lowercase hex digits per byte; the quint8 cast keeps a negative char from sign-extending, so
// {1, 255} gives "01,ff".
QString hexBytes(const QByteArray& bytes)
{
    QStringList parts;
    for (const char b : bytes)
        parts << QStringLiteral("%1").arg(uint(quint8(b)), 2, 16, QLatin1Char('0'));
    return parts.join(QLatin1Char(','));
}

// The inverse of parseValueLine.
QString formatValue(const Registry::Value& value)
{
    const QString name = value.name.isEmpty() ? QStringLiteral("@") : quoted(value.name);
    switch (value.type) {
    case RegistryDataType::String:
        return name + QLatin1Char('=') + quoted(QString::fromUtf8(value.data));
    case RegistryDataType::ExpandString:
        return name + QLatin1String("=str(2):") + quoted(QString::fromUtf8(value.data));
    case RegistryDataType::Integer:
        // Needs at least four bytes of data, which writeInteger and parseValueLine always give.
        // Padded to eight digits: 42 is written as dword:0000002a, and -1 as dword:ffffffff, which
        // reads back as -1.
        return name + QStringLiteral("=dword:%1").arg(qFromLittleEndian<quint32>(value.data.constData()), 8, 16, QLatin1Char('0'));
    case RegistryDataType::Binary:
        return name + QLatin1String("=hex:") + hexBytes(value.data);
    case RegistryDataType::Other:
        return name + QStringLiteral("=hex(%1):").arg(value.otherType, 0, 16) + hexBytes(value.data);
    }
    // Reached only for a value outside the enum.
    return QString();
}

} // namespace

// One store file, line by line. Lines the store does not understand (comments, a header before
// the first key, deletion marks, broken lines) are kept as they stand and written back unchanged;
// only the line of a value that is written is replaced, and a new value goes after the last value
// of its key, as a registry file editor would do it.
struct RegistryStoreLine
{
    // The line as read, without its '\n'; save writes this text back. A CRLF line keeps its '\r'
    // here, while parsing uses the trimmed text.
    QString text;
    bool header = false;
    QString key;                          // the key of a header line
    std::optional<Registry::Value> value; // a value line the store understands
};

// A settings file is a few hundred bytes; one far larger is not read at all.
static constexpr qint64 MaxStoreFileSize = 1024 * 1024;

// One store file held in memory as its lines.
struct RegistryStoreFile
{
    QList<RegistryStoreLine> lines;
    // 0 when the file was read or is missing; otherwise the system error code, and lines stays
    // empty.
    quint32 error = 0;

    explicit RegistryStoreFile(const QString& path)
    {
        // Anything but a regular file in its place (a FIFO, a device, a folder, a link that
        // loops) is a damaged store: it is never waited on.
        const SettingsFileContents contents = ReadSettingsFile(path, MaxStoreFileSize);
        switch (contents.status) {
        // A missing file is an empty store, not an error, so the first write creates it.
        case SettingsFileContents::Missing:
            return;
        case SettingsFileContents::NotRegular:
        case SettingsFileContents::TooLarge:
            error = SystemError::BadDb;
            return;
        case SettingsFileContents::Unreadable:
            error = SystemError::AccessDenied;
            return;
        case SettingsFileContents::Read:
            break;
        }
        const QByteArray& bytes = contents.bytes;
        // "a\nb\n" splits into "a", "b" and "", so dropping the last empty part stops each save
        // from adding a blank line.
        QList<QByteArray> raw = bytes.split('\n');
        if (!raw.isEmpty() && raw.last().isEmpty())
            raw.removeLast(); // the end of the last line
        bool inGroup = false;
        for (const QByteArray& bytesOfLine : raw) {
            RegistryStoreLine line;
            line.text = QString::fromUtf8(bytesOfLine);
            const QString trimmed = line.text.trimmed();
            if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
                line.header = true;
                line.key = normalizedKey(trimmed.mid(1, trimmed.size() - 2));
                inGroup = true;
            } else if (inGroup) {
                // Lines before the first header are never parsed as values.
                line.value = parseValueLine(trimmed);
            }
            lines.append(line);
        }
    }

    // The line of the first header of `key`, or -1.
    qsizetype headerOf(const QString& key) const
    {
        // Only the first header counts, so a second group with the same key is neither read by
        // values nor changed by setValue.
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].header && sameName(lines[i].key, key))
                return i;
        return -1;
    }

    QList<Registry::Value> values(const QString& key) const
    {
        QList<Registry::Value> out;
        const qsizetype header = headerOf(key);
        if (header < 0)
            return out;
        // The key's lines end at the next header of any key.
        for (qsizetype i = header + 1; i < lines.size() && !lines[i].header; ++i)
            if (lines[i].value)
                out.append(*lines[i].value);
        return out;
    }

    bool keyExists(const QString& key) const
    {
        // The empty key is the root, which always exists.
        if (key.isEmpty())
            return true;
        // A key also exists through a descendant: with only "[A\B]" in the file, "A" exists but
        // has no values.
        const QString prefix = key + QLatin1Char('\\');
        for (const RegistryStoreLine& l : lines)
            if (l.header && (sameName(l.key, key) || l.key.startsWith(prefix, Qt::CaseInsensitive)))
                return true;
        return false;
    }

    void addKey(const QString& key)
    {
        if (headerOf(key) >= 0)
            return;
        // A new file starts with a comment line that explains the format.
        if (lines.isEmpty())
            lines.append(RegistryStoreLine{QStringLiteral("; Settings kept as registry values: [key] groups, \"name\"=value lines."), false, {}, {}});
        // A blank line separates the new group from the one before it.
        if (!lines.last().text.trimmed().isEmpty())
            lines.append(RegistryStoreLine{});
        // The header uses the key as passed; Registry passes the normalized m_key.
        lines.append(RegistryStoreLine{QLatin1Char('[') + key + QLatin1Char(']'), true, key, {}});
    }

    void setValue(const QString& key, const Registry::Value& value)
    {
        addKey(key);
        const qsizetype header = headerOf(key);
        // insertAt follows the line after the key's last value, so comments after it stay below
        // the new value; with no values the value goes right after the header.
        qsizetype insertAt = header + 1;
        for (qsizetype i = header + 1; i < lines.size() && !lines[i].header; ++i) {
            if (!lines[i].value)
                continue;
            if (sameName(lines[i].value->name, value.name)) {
                Registry::Value renamed = value;
                renamed.name = lines[i].value->name; // the name keeps its letters as stored
                lines[i].text = formatValue(renamed);
                lines[i].value = renamed;
                return;
            }
            insertAt = i + 1;
        }
        lines.insert(insertAt, RegistryStoreLine{formatValue(value), false, {}, value});
    }

    bool save(const QString& path) const
    {
        // mkpath creates any missing parent folders of the store.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        QByteArray bytes;
        for (const RegistryStoreLine& l : lines)
            bytes += l.text.toUtf8() + '\n';
        // QSaveFile writes a temporary file and commit replaces the target, so a failed write
        // leaves the old file in place.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(bytes);
        return file.commit();
    }
};

namespace {

QString applicationFolder()
{
    const QString org = QCoreApplication::organizationName();
    const QString app = QCoreApplication::applicationName();
    return org.isEmpty() ? app : org + QLatin1Char('/') + app;
}

QString systemConfigFolder()
{
    // Colon-separated; the first folder wins: "/etc/xdg/a:/etc/xdg" gives "/etc/xdg/a".
    const QStringList dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return dirs.isEmpty() ? QStringLiteral("/etc/xdg") : dirs.first();
}

// Both string kinds are read through readString.
bool acceptsString(RegistryDataType t) { return t == RegistryDataType::String || t == RegistryDataType::ExpandString; }
bool acceptsInteger(RegistryDataType t) { return t == RegistryDataType::Integer; }
bool acceptsBinary(RegistryDataType t) { return t == RegistryDataType::Binary; }
}

Registry::Registry(RegistryRoot root) : m_root(root) {}

QString Registry::storeFilePath(RegistryRoot root)
{
    if (root == RegistryRoot::CurrentUser)
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1String("/registry.ini");
    return systemConfigFolder() + QLatin1Char('/') + applicationFolder() + QLatin1String("/registry.ini");
}

bool Registry::isStartupList() const
{
    return m_root == RegistryRoot::LocalMachine && sameName(m_key, StartupListKey);
}

Registry::~Registry() = default;

bool Registry::openKeyReadOnly(const QString& key)
{
    // Closing first means a failed open leaves no key open.
    closeKey();
    m_key = normalizedKey(key);
    if (isStartupList()) {
        m_open = true; // the values are read one by one from their entries
        return true;
    }
    // The file is read once here; m_values keeps the key's values until the next write.
    auto file = std::make_unique<RegistryStoreFile>(storeFilePath(m_root));
    if (file->error || !file->keyExists(m_key)) {
        // A read error of the file wins over a missing key.
        m_lastError = file->error ? file->error : SystemError::FileNotFound;
        m_key.clear();
        return false;
    }
    m_values = file->values(m_key);
    m_file = std::move(file);
    m_open = true;
    return true;
}

bool Registry::openKey(const QString& key, bool canCreate)
{
    if (!openKeyReadOnly(key)) {
        // Only a missing key may be created; BadDb or AccessDenied fails even with canCreate.
        if (m_lastError != SystemError::FileNotFound || !canCreate)
            return false;
        // openKeyReadOnly cleared m_key on failure.
        m_key = normalizedKey(key);
    }
    if (isStartupList()) {
        m_writable = AutostartEntry::canWriteFolder();
    } else {
        const QString path = storeFilePath(m_root);
        m_writable = CanCreateOrWrite(path);
        // m_open is false only when the key did not exist: its header is saved at once, so the key
        // exists afterwards even with no values.
        if (m_writable && !m_open) {
            auto file = std::make_unique<RegistryStoreFile>(path);
            file->addKey(m_key);
            m_writable = !file->error && file->save(path);
            m_file = std::move(file);
        }
    }
    if (!m_writable) {
        closeKey();
        m_lastError = SystemError::AccessDenied;
        return false;
    }
    m_open = true;
    return true;
}

void Registry::closeKey()
{
    // Clearing m_batch and m_file drops any batch writes that have not been saved.
    m_open = false;
    m_writable = false;
    m_batch = false;
    m_key.clear();
    m_values.clear();
    m_file.reset();
}

void Registry::beginBatch()
{
    if (!m_writable)
        throw RegistryError(SystemError::AccessDenied, QStringLiteral("Failed to set data"));
    m_batch = true;
}

void Registry::commitBatch()
{
    if (!m_batch)
        return;
    // Cleared before saving, so a failed save still ends the batch.
    m_batch = false;
    // Start-up list writes already went to their entries.
    if (isStartupList() || !m_file)
        return;
    if (!m_file->save(storeFilePath(m_root)))
        throw RegistryError(SystemError::AccessDenied, QStringLiteral("Failed to set data"));
}

std::optional<Registry::Value> Registry::findValue(const QString& name) const
{
    if (!m_open)
        return std::nullopt;
    if (isStartupList()) {
        // The entry is read afresh each time: the desktop's own settings may have changed it.
        const auto text = AutostartEntry(name).read();
        if (!text)
            return std::nullopt;
        // Start-up list values are always of the String kind.
        return Value{name, RegistryDataType::String, 0, text->toUtf8()};
    }
    // Served from the cache filled at open and after each write; the file is not reread here.
    for (const Value& v : m_values)
        if (sameName(v.name, name))
            return v;
    return std::nullopt;
}

bool Registry::valueExists(const QString& name) const
{
    return findValue(name).has_value();
}

std::optional<RegistryDataType> Registry::dataType(const QString& name) const
{
    const auto v = findValue(name);
    return v ? std::optional(v->type) : std::nullopt;
}

// A missing value raises FileNotFound and one of another kind raises CantRead; readInteger on a
// string value raises CantRead.
Registry::Value Registry::valueOfType(const QString& name, bool (*accepts)(RegistryDataType)) const
{
    const auto v = findValue(name);
    if (!v)
        throw RegistryError(SystemError::FileNotFound, QStringLiteral("Failed to get data for '%1'").arg(name));
    if (!accepts(v->type))
        throw RegistryError(SystemError::CantRead, QStringLiteral("Invalid data type for '%1'").arg(name));
    return *v;
}

QString Registry::readString(const QString& name) const
{
    return QString::fromUtf8(valueOfType(name, acceptsString).data);
}

qint32 Registry::readInteger(const QString& name) const
{
    return qFromLittleEndian<qint32>(valueOfType(name, acceptsInteger).data.constData());
}

QByteArray Registry::readBinary(const QString& name) const
{
    return valueOfType(name, acceptsBinary).data;
}

void Registry::store(Value value)
{
    const QString failed = QStringLiteral("Failed to set data for '%1'").arg(value.name);
    if (!m_writable)
        throw RegistryError(SystemError::AccessDenied, failed);
    if (isStartupList()) {
        // An autostart entry holds a command line and nothing else.
        if (value.type != RegistryDataType::String)
            throw RegistryError(SystemError::CantWrite, failed);
        if (!AutostartEntry(value.name).write(QString::fromUtf8(value.data)))
            throw RegistryError(SystemError::AccessDenied, failed);
        return;
    }
    const QString path = storeFilePath(m_root);
    // In a batch, the file read at open is changed in memory and not reread.
    if (!m_batch || !m_file) {
        // Read the file again so values written meanwhile through another key are kept.
        m_file = std::make_unique<RegistryStoreFile>(path);
        if (m_file->error)
            throw RegistryError(m_file->error, failed);
    }
    m_file->setValue(m_key, value);
    // Refreshes the cache so that later reads see this write.
    m_values = m_file->values(m_key);
    // In a batch the save waits for commitBatch.
    if (!m_batch && !m_file->save(path))
        throw RegistryError(SystemError::AccessDenied, failed);
}

void Registry::writeString(const QString& name, const QString& value)
{
    store(Value{name, RegistryDataType::String, 0, value.toUtf8()});
}

void Registry::writeExpandString(const QString& name, const QString& value)
{
    store(Value{name, RegistryDataType::ExpandString, 0, value.toUtf8()});
}

void Registry::writeInteger(const QString& name, qint32 value)
{
    QByteArray data(4, '\0');
    // 42 becomes 2a 00 00 00, and -1 becomes ff ff ff ff.
    qToLittleEndian(value, data.data());
    store(Value{name, RegistryDataType::Integer, 0, data});
}

void Registry::writeBinary(const QString& name, const QByteArray& value)
{
    store(Value{name, RegistryDataType::Binary, 0, value});
}
