#pragma once
// A typed key/value store with the registry's roots, keys, value kinds and failures.
//
// Where the values live:
// - per user: <user config folder>/<application>/registry.ini;
// - machine-wide: <system config folder>/<application>/registry.ini, where the system config
//   folder is the first of $XDG_CONFIG_DIRS, else /etc/xdg.
//   An ordinary user may read it but not write it ("Access is denied.");
// - the machine-wide start-up list (SOFTWARE\Microsoft\Windows\CurrentVersion\Run) lives in the
//   user's desktop-session autostart entries, so an ordinary user can switch a program's start
//   with the session on and off; each value is one entry (see AutostartEntry).
// The files are regedit-style text: "[key\path]" groups, then "name"=value lines whose value is
// "text", str(2):"text" (expandable), dword:0000002a, hex:01,02 or hex(N):.. for other kinds.
// Key and value names are matched without regard to letter case. Writing a value replaces its own
// line and keeps every other line of the file as it stands (comments, kinds this store does not
// read, lines it does not understand). A file over 1 MB is not a settings file, nor is anything
// but a regular file in its place (a FIFO, a device, a folder), which is never waited on: opening
// any of its keys fails with SystemError::BadDb.
#include "RegistryError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

struct RegistryStoreFile;

enum class RegistryRoot { CurrentUser, LocalMachine };

// The kinds of value; Other is a kind that is stored but not read (a multi-string, say).
enum class RegistryDataType { String, ExpandString, Integer, Binary, Other };

class Registry
{
public:
    explicit Registry(RegistryRoot root = RegistryRoot::CurrentUser);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Opens a key for reading and writing, creating it (and its parents) when canCreate. False
    // when it does not exist and may not be made, or when the store may not be written;
    // lastError() says why.
    bool openKey(const QString& key, bool canCreate);
    bool openKeyReadOnly(const QString& key);
    void closeKey();
    QString currentPath() const { return m_key; }
    // The system error code of the last failed open (SystemError::FileNotFound, AccessDenied,
    // BadDb).
    quint32 lastError() const { return m_lastError; }

    bool valueExists(const QString& name) const;
    // The kind of a stored value; nothing when the value is missing.
    std::optional<RegistryDataType> dataType(const QString& name) const;

    // Reads raise RegistryError when no key is open, the value is missing or of another kind.
    QString readString(const QString& name) const; // a string or an expandable string, not expanded
    qint32 readInteger(const QString& name) const;
    QByteArray readBinary(const QString& name) const;

    // Writes store at once and raise RegistryError when the key is not open for writing or the
    // value could not be stored.
    void writeString(const QString& name, const QString& value);
    void writeExpandString(const QString& name, const QString& value);
    void writeInteger(const QString& name, qint32 value);
    void writeBinary(const QString& name, const QByteArray& value);

    // Several writes stored as one: between beginBatch and commitBatch the writes change the key
    // as read when it was opened, and commitBatch replaces the file once, atomically (raising
    // RegistryError when it cannot). A batch left by closeKey stores nothing.
    void beginBatch();
    void commitBatch();

    // The file that holds the values of a root (the start-up list excepted).
    static QString storeFilePath(RegistryRoot root);

    struct Value
    {
        QString name;
        RegistryDataType type = RegistryDataType::String;
        int otherType = 0; // the stored kind number of an Other value
        QByteArray data;   // UTF-8 text, four little-endian bytes of a number, or raw bytes
    };

private:
    std::optional<Value> findValue(const QString& name) const;
    Value valueOfType(const QString& name, bool (*accepts)(RegistryDataType)) const;
    void store(Value value);
    bool isStartupList() const;

    RegistryRoot m_root;
    QString m_key;
    bool m_open = false;
    bool m_writable = false;
    quint32 m_lastError = 0;
    bool m_batch = false;
    QList<Value> m_values; // the open key's values as read when it was opened
    std::unique_ptr<RegistryStoreFile> m_file; // the store as last read or written
};
