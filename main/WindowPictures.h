#pragma once
// The main window's pictures: bitmaps drawn when the program is built, in the program's resources.
#include <QIcon>

namespace WindowPictures {

// The picture ":/main/<name>.png", with its @2x drawing on a high-density screen, as QIcon reads
// the file itself.
QIcon picture(const char* name);
// The program's emblem at every size drawn for it, for the window manager and the notification area.
QIcon programIcon();

} // namespace WindowPictures
