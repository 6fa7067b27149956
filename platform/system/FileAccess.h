#pragma once
// Whether a settings file may be written: it exists and may be replaced, or it could be made
// (the nearest existing folder on its way is a writable folder, not a file).
#include <QString>

bool CanCreateOrWrite(const QString& filePath);
