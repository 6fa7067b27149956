#pragma once

#include <QString>

#include <string_view>

// A text of the engine's name tables as the QString the windows show.
inline QString tableText(std::u16string_view Text)
{
    return QString::fromUtf16(Text.data(), static_cast<qsizetype>(Text.size()));
}
