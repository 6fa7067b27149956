#pragma once
// Puts a top-level window in the bottom-right corner of an area of the screen with its whole frame
// inside. The window manager's frame is known only once it has framed the window, after the window
// is shown: until then the frame is taken to be `expectedFrame`, and when the real one turns out
// different the window is put in the corner again. Moving or resizing the window afterwards is the
// user's to do: the frame stays what it was, so the window stays where the user put it.
#include <QMargins>

class QRect;
class QWidget;

void PlaceAtBottomRight(QWidget* window, const QRect& area, const QMargins& expectedFrame);

// The frame the window manager gave `window` (none before it is shown).
QMargins WindowFrame(const QWidget* window);
