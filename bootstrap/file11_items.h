// SPDX-License-Identifier: GPL-3.0-or-later
// The items of file no. 11, with the item rules of the data file: an item
// ends at a comma or a line end ('\r' and '\n' each end a line), blanks and
// tabs around it are dropped, a text may be quoted, an empty item between two
// others counts, empty items at the end of a line open none. Items never cross
// a line end, so a text cut at line ends can be read piece by piece.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kolmar {

// The next item of text from pos (pos moves past it), or nothing when the
// text holds no more.
std::optional<std::string_view> nextFile11Item(std::string_view text, std::size_t& pos);

// How many items nextFile11Item gives out of text, counted without taking
// them one by one: on a line without a double quote, the commas before its
// last byte that is no comma or blank, plus one when it has such a byte.
std::size_t countFile11Items(std::string_view text);

} // namespace kolmar
