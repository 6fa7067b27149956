#pragma once
// The frame a window asks the window manager for, where Qt's window flags cannot say it: a window
// with no border icon at all (no system menu, no close, minimise or maximise box) that can only be
// moved. Qt gives such a window the right to be resized too and leaves its decorations to the
// window manager; these hints name the border and the title bar alone. Only X11 window managers
// read them; elsewhere nothing changes.
class QWidget;

// Gives `window` a dialog frame without border icons, each time it is shown.
void UseFrameWithoutIcons(QWidget* window);
