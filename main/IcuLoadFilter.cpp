#include "IcuLoadFilter.h"

bool IcuLoadRefused(std::string_view file, std::string_view loadedVersion)
{
    if (loadedVersion.empty())
        return false;
    const std::size_t slash = file.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
    if (name.substr(0, 6) != "libicu")
        return false;
    const std::size_t so = name.find(".so.");
    if (so == std::string_view::npos)
        return false; // an unversioned name is whatever the system links it to
    const std::string_view version = name.substr(so + 4);
    // "72" and "72.1" name the loaded library; "7", "720", "7_2" and "63" do not.
    if (version.substr(0, loadedVersion.size()) == loadedVersion
        && (version.size() == loadedVersion.size() || version[loadedVersion.size()] == '.'))
        return false;
    return true;
}
