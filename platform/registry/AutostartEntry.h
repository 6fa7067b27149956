#pragma once
// One entry of the desktop session's autostart folder ($XDG_CONFIG_HOME/autostart), standing in
// for one value of the machine-wide start-up list. The entry keeps the command line exactly as it
// was stored, so reading it back gives the same text; an empty command line keeps the entry but
// disables it (Hidden=true), the way an emptied start-up value no longer starts anything.
#include <QString>
#include <optional>

class AutostartEntry
{
public:
    explicit AutostartEntry(const QString& valueName);

    // The session's autostart folder of the current user.
    static QString directory();
    QString filePath() const;

    // The stored command line; empty when the entry is disabled (also by the desktop's own
    // settings); nothing when there is no entry written for this value.
    std::optional<QString> read() const;
    // Whether entries can be written: the folder is writable, or it can be made.
    static bool canWriteFolder();
    // Stores a command line ("path" in quotes, perhaps followed by arguments); false when the
    // file could not be written.
    bool write(const QString& commandLine) const;

private:
    QString m_valueName;
};
