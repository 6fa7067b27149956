#pragma once
// Qt finds the user's folders (settings, the database's own copy, the engine's lock folder) through
// HOME alone and takes "/" when it is unset or empty, as in a process started with a cleared
// environment: nothing can be made there, and the database engine falls back on a lock folder
// shared by every user of the machine. Sets HOME from the user's account then, as a login does.
// Runs first in main(), before anything reads HOME.
void SetHomeFromAccountWhenUnset();
