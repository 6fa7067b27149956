#pragma once
// The main window's pictures: bitmaps drawn when the program is built, in the program's resources.
// Decoding one costs a fraction of a millisecond, mostly in setting up the reader, and the window
// shows a score of them when it opens; so at start-up they are decoded ahead, on a thread of
// their own, while the window is being built.
#include <QIcon>

namespace WindowPictures {

// Starts decoding the pictures the window shows when it opens. The application object exists.
void decodeAhead();
// The picture ":/main/<name>.png", with its @2x drawing on a high-density screen, as QIcon reads
// the file itself.
QIcon picture(const char* name);
// The program's emblem at every size drawn for it, for the window manager and the notification area.
QIcon programIcon();

} // namespace WindowPictures
