#include "HomeFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

void SetHomeFromAccountWhenUnset()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return;
    // sysconf gives -1 when the system sets no limit; 16384 bytes are used then.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd account = {};
    passwd* found = nullptr;
    // HOME is set only when the lookup succeeds and gives a non-empty folder; otherwise the
    // environment is left as it was.
    if (::getpwuid_r(::getuid(), &account, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir
        && *found->pw_dir)
        ::setenv("HOME", found->pw_dir, 1);
}
