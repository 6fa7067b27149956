#pragma once
// The interface settings of the program: where they are kept, the active colour style and menu
// style, loading them at start-up, and restyling a window by the active style.
#include <QString>

class QObject;
class QWidget;

// The program's title: the main window's and the caption of the plain settings message. Other
// windows show only their own captions.
extern const QString ProgramTitle;

// The settings key, relative to the current user's root ("SoftWare\QUAVEL\ORVEN\Interface").
extern QString InterfaceRegKey;
// The active colour style, 0 to 6; 6 when no settings are stored. Other values leave every
// window with its designed look.
extern int ActiveStyleIndex;
// The menu style of bar managers: 0 standard, 1 enhanced, 2 flat.
extern int ActiveMenuStyle;

void SetInterfaceRegKey(const QString& Key);

// Places a window in the middle of its owner's screen (the primary one without an owner), as
// the program's dialogs open.
void CentreOnScreen(QWidget* window);

// Loads the settings from InterfaceRegKey into the shared editor style controller,
// ActiveMenuStyle and ActiveStyleIndex; true when all were read. A missing key returns false
// silently; a missing or mistyped value shows a plain message once, and what was read before it
// stays.
bool ReadInterfaceSettings();

// Restyles the components a window owns (all its widgets and objects, however deeply nested,
// but not the further windows it owns) by ActiveStyleIndex and, for bar managers, ActiveMenuStyle.
void ApplyInterfaceStyle(QObject* AOwner);
