#pragma once
// The one trigram routine that needs the hexagram database, kept beside the data module so that
// the engine itself does not depend on the database.
#include "GlobalUnit.h"

#include <cstdint>

// The nuclear hexagram of hexagram Number (the lower trigram from its lines 2 to 4, the upper from
// lines 3 to 5), read through IchingDM's shared queries qryQue, qryHao and qryQueHoThien, which
// are closed again afterwards with their WHERE and ORDER BY sections cleared. Returns its number
// and sets Upper and Lower; returns 0 and leaves them untouched when no hexagram has that line
// pattern. A line without a row counts as yin. Database errors throw DatasetError.
std::int32_t NuclearHexagram(THexagramNumber Number, TTrigramCode& Upper, TTrigramCode& Lower);
