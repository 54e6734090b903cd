// SPDX-License-Identifier: GPL-3.0-or-later
// Expected report lines built from (column, text) items, columns from 1.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace kolmar::test {

inline std::string cols(std::initializer_list<std::pair<int, std::string>> items)
{
    std::string line;
    for (const auto& [column, text] : items) {
        line.append(static_cast<std::size_t>(column - 1) - line.size(), ' ');
        line += text;
    }
    return line;
}

} // namespace kolmar::test
