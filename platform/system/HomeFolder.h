#pragma once
// Qt finds the user's folders (settings, the database's own copy, the engine's lock folder) through
// HOME alone and takes "/" when it is unset or empty, as in a process started with a cleared
// environment: nothing can be made there, so no settings would be kept and an installed program
// would find no place for its copy of the database. Sets HOME from the user's account then, as a
// login does. Runs first in main(), before anything reads HOME.
void SetHomeFromAccountWhenUnset();
