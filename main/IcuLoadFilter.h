#pragma once
// The embedded database engine looks for ICU on every attach by trying some two hundred library
// names, one ICU version after another, until it reaches the one Qt has loaded already. The
// program answers a request for any other ICU version at once with "not found", so the engine
// takes Qt's ICU straight away; every other library request goes to the system unchanged.
#include <string_view>

// Whether a request to load `file` is refused when ICU `loadedVersion` (the major number, "72")
// is in the process: true only for libicu*.so.N names (any folder) whose N is another version.
// Nothing is refused when no ICU is loaded.
bool IcuLoadRefused(std::string_view file, std::string_view loadedVersion);

// The ICU version loaded in this process ("72"), empty when none is. Defined with the program's
// library loader (DlopenInterposer.cpp), as is the count below.
const char* LoadedIcuVersion();
// How many library requests were refused so far.
int RefusedIcuLoads();
