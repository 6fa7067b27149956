#pragma once
// Qt ends a process that finds no screen for its windows (no display, or one it cannot reach) with
// an abort and a paragraph in English. While an object of this class lives (around the making of
// the application object), such an end is a line in Vietnamese on standard error and exit status 1.
#include <QtGlobal>

class ScreenlessStartMessage
{
public:
    ScreenlessStartMessage();
    ~ScreenlessStartMessage();
    ScreenlessStartMessage(const ScreenlessStartMessage&) = delete;
    ScreenlessStartMessage& operator=(const ScreenlessStartMessage&) = delete;

    static const char* text();
};
