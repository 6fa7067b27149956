// The program's own dlopen, in front of the system's: see IcuLoadFilter.h. Linked into the
// executable only (and into the tests that check it), never into a library.
#include "IcuLoadFilter.h"

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>

namespace {

using Dlopen = void* (*)(const char*, int);

Dlopen systemDlopen()
{
    static const Dlopen real = reinterpret_cast<Dlopen>(::dlsym(RTLD_NEXT, "dlopen"));
    return real;
}

// The C library's own loader, for the requests refused: they load nothing, so a tool that watches
// every load need not hear of them (ThreadSanitizer reads the whole list of loaded libraries again
// after each, which made the engine's two hundred requests take twenty seconds under it).
Dlopen libraryDlopen()
{
    static const Dlopen real = [] {
        void* library = systemDlopen()("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
        void* own = library ? ::dlsym(library, "dlopen") : nullptr;
        return own ? reinterpret_cast<Dlopen>(own) : systemDlopen();
    }();
    return real;
}

std::atomic<int> refusedCount{0};

int findIcu(dl_phdr_info* info, std::size_t, void* out)
{
    const char* path = info->dlpi_name;
    const char* name = path ? std::strrchr(path, '/') : nullptr;
    name = name ? name + 1 : path;
    const char* prefix = "libicuuc.so.";
    if (!name || std::strncmp(name, prefix, std::strlen(prefix)) != 0)
        return 0;
    std::string version(name + std::strlen(prefix));
    version = version.substr(0, version.find('.'));
    *static_cast<std::string*>(out) = version;
    return 1;
}

} // namespace

const char* LoadedIcuVersion()
{
    // Qt links ICU, so it is loaded before the first request comes.
    static const std::string version = [] {
        std::string found;
        ::dl_iterate_phdr(findIcu, &found);
        return found;
    }();
    return version.c_str();
}

int RefusedIcuLoads()
{
    return refusedCount.load();
}

extern "C" void* dlopen(const char* file, int mode)
{
    if (file && IcuLoadRefused(file, LoadedIcuVersion())) {
        ++refusedCount;
        // A failed request of a path that cannot exist leaves the caller an error text to read.
        return libraryDlopen()("/dev/null/icu-version-not-loaded", mode);
    }
    return systemDlopen()(file, mode);
}
