#pragma once
// The frame a window asks the window manager for, where Qt's window flags cannot say it: a frame
// with no border icon at all (no system menu, no close, minimise or maximise box). Some window
// managers (openbox among them) put their buttons on every title bar whatever a window asks, so
// such a window asks for a border without a title bar and paints its own caption
// (PaintedCaption.h); the window can still be moved, nothing else. Only X11 window managers read
// these hints; elsewhere nothing changes.
class QWidget;

// Gives `window` a border without a title bar or border icons, each time it is shown.
void UseFrameWithoutTitleBar(QWidget* window);
