// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/output_names.h"

#include <string_view>

namespace kolmar {

namespace {

// Swaps reserved bytes one for one, so "a/b" becomes "a_b" at the same length; bytes from 0x80 up
// pass unchanged, which keeps multi-byte UTF-8 stage names intact.
bool unsafeInFileName(unsigned char c)
{
    constexpr std::string_view reserved = "/\\:*?\"<>|";
    return c < 0x20 || c == 0x7F || reserved.find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

std::string safeFileNamePart(std::string name)
{
    for (char& c : name)
        if (unsafeInFileName(static_cast<unsigned char>(c)))
            c = '_';
    if (name.empty() || name == "." || name == "..")
        return "_";
    return name;
}

} // namespace kolmar
