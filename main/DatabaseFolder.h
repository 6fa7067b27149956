#pragma once
// Where the program's database lives. A program run from its build folder opens KINHDICH.GDB
// beside it. An installed program (its folder holds the install marker) is read-only for its
// users: the shipped KINHDICH.GDB is copied once into the user's data folder and that copy is
// opened, so person records can always be saved.
#include <QString>

inline const QString InstalledMarkerName = QStringLiteral("quavel-orven.installed");

// The folder whose KINHDICH.GDB the program opens. Falls back to the program's folder when no
// copy can be made (the data module then reports what it finds there).
QString DatabaseFolder(const QString& programFolder);
