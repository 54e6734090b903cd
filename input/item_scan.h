// SPDX-License-Identifier: GPL-3.0-or-later
// The item rules of Kolmar's text files, written once for every reader of
// items (the data file's ItemReader and file no. 11's reader): an item ends
// at a comma or a line end ('\r' and '\n' each end a line), blanks and tabs
// around it are dropped, a text may be quoted (and then hold commas, and a
// quote written twice; what stands between its closing quote and the
// separator is dropped), an empty
// item between two others counts, and the empty items at the end of a line
// open none. Header-only, so that the hot loops of the readers inline it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kolmar {

inline bool isItemBlank(char c) { return c == ' ' || c == '\t'; }
inline bool isItemLineEnd(char c) { return c == '\n' || c == '\r'; }

// One item of a text, as positions in it.
struct ScannedItem {
    std::size_t start = 0;        // where it begins (its opening quote, if any)
    std::size_t from = 0, to = 0; // its text
    std::size_t end = 0;          // where it ends before its separator, blanks dropped
    bool doubledQuotes = false;   // a quoted text with "" inside: each stands for one quote
};

// Moves pos past the blanks, the empty lines and the empty items that end a
// line before the next item (to the end of text when there is none). At
// each line end passed, pos is set to lineEnd(pos), the position after it.
template <class LineEnd>
void skipToItem(std::string_view text, std::size_t& pos, LineEnd lineEnd)
{
    const std::size_t size = text.size();
    for (;;) {
        while (pos < size && isItemBlank(text[pos]))
            ++pos;
        if (pos >= size)
            return;
        if (isItemLineEnd(text[pos])) {
            pos = lineEnd(pos);
            continue;
        }
        if (text[pos] != ',')
            return;
        std::size_t look = pos; // only commas and blanks up to the line end: no more items
        while (look < size && (text[look] == ',' || isItemBlank(text[look])))
            ++look;
        if (look < size && !isItemLineEnd(text[look]))
            return; // an empty item between two others
        pos = look;
    }
}

// The item at pos, where skipToItem stopped before the end of text; pos
// moves past its separator (the next skipToItem passes the line end).
inline ScannedItem scanItem(std::string_view text, std::size_t& pos)
{
    const std::size_t size = text.size();
    ScannedItem item;
    item.start = pos;
    if (text[pos] == '"') {
        item.from = ++pos;
        while (pos < size && !isItemLineEnd(text[pos])) {
            if (text[pos] == '"') {
                if (pos + 1 >= size || text[pos + 1] != '"')
                    break;
                item.doubledQuotes = true;
                ++pos;
            }
            ++pos;
        }
        item.to = pos;
        if (pos < size && text[pos] == '"')
            ++pos;
        while (pos < size && text[pos] != ',' && !isItemLineEnd(text[pos]))
            ++pos;
        item.end = pos;
        while (item.end > item.start && isItemBlank(text[item.end - 1]))
            --item.end;
    } else {
        item.from = pos;
        while (pos < size && text[pos] != ',' && !isItemLineEnd(text[pos]))
            ++pos;
        item.to = pos;
        while (item.to > item.from && isItemBlank(text[item.to - 1]))
            --item.to;
        item.end = item.to;
    }
    if (pos < size && text[pos] == ',')
        ++pos;
    return item;
}

// The text of a scanned item, each doubled quote of a quoted one made one.
inline std::string itemText(std::string_view text, const ScannedItem& item)
{
    std::string out(text.substr(item.from, item.to - item.from));
    if (item.doubledQuotes) {
        std::size_t w = 0;
        for (std::size_t r = 0; r < out.size(); ++r, ++w) {
            out[w] = out[r];
            if (out[r] == '"')
                ++r; // its twin
        }
        out.resize(w);
    }
    return out;
}

} // namespace kolmar
