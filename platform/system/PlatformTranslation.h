#pragma once
// Qt's own dialogs and menus in Vietnamese: printing, page set-up, choosing a file or a colour, the
// standard buttons, the edit menus of text boxes and scroll bars, and the month and day names of
// calendar pop-ups. Qt ships no Vietnamese for them; the program carries its own, made from
// forms/translations when it is built.
//
// Install it once the application exists and before the first window; installing again does
// nothing. Returns the installed translator (owned by the application), or nullptr when the
// translation could not be loaded.
class QTranslator;
QTranslator* InstallPlatformTranslation();
