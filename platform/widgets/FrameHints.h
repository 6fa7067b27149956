#pragma once
// The frame a window asks the window manager for, where Qt's window flags cannot say it: a frame
// whose border icons are exactly the window's own. Some window managers (openbox among them) put
// a minimise box on every title bar whatever a window asks, so such a window asks for a border
// without a title bar and paints its own caption with its own buttons (PaintedCaption.h). Only
// X11 window managers read these hints; elsewhere nothing changes.
class QWidget;

// What the window manager may do with such a window besides moving it.
struct FrameFunctions
{
    bool resize = false;
    bool minimise = false;
    bool maximise = false;
    bool close = false;
};

// Gives `window` a border without a title bar or border icons, each time it is shown.
void UseFrameWithoutTitleBar(QWidget* window, FrameFunctions functions = {});
