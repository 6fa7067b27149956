/*
 * Switches LC_CTYPE to a UTF-8 locale unless the current codeset already is one, trying two
 * spellings.
 */
#include "EngineFileNames.h"

#include <clocale>
#include <langinfo.h>
#include <strings.h>

void UseUtf8FileNamesInEngine()
{
    const char* codeset = nl_langinfo(CODESET);
    if (codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0))
        return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "C.utf8");
}
