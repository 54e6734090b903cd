// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a text file as a sequence of items: an item ends at a comma or at the
// end of a line, blanks and tabs around it are ignored, a text item may be
// enclosed in double quotes (and may then hold commas, and quotes written
// twice). Empty items at the end
// of a line (a spreadsheet's padding, a trailing comma) open no item, and a
// blank line holds none; an empty item between two others is kept. Lines may
// end in CR LF, LF or CR, the last one with no line end at all; a UTF-8
// byte-order mark at the start is skipped. Bytes outside ASCII pass through
// unchanged.
//
// The reader keeps the place of the item it gave last (line and item number
// within the line) so that an error can say where in the file it lies.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "store/native_files.h"

namespace kolmar {

// Where an item lies in its file: line and item number within the line
// (both from 1) and the item as written; or the end of the file, named by
// the line of the last item.
struct ItemPlace {
    int line = 0;
    int item = 0;
    std::string text;
    bool atEnd = false;

    // "line 14, item 7: '3x'", or "line 20, the end of the file"; with the
    // file's name in front when one is given ("data.txt: line 14, ...").
    std::string describe(const std::string& fileName = {}) const;
};

class ItemReader {
public:
    explicit ItemReader(std::string text);

    // The next item, or nothing at the end of the file.
    std::optional<std::string> next();
    bool atEnd();
    std::string_view text() const { return text_; }

    // The place of the item given last (of the end of the file once next()
    // has found no more items).
    ItemPlace place() const { return placeOf(mark()); }
    // The item given last as a mark, whose place placeOf names later: a
    // mark costs nothing to keep for each item read.
    struct Mark {
        int line = 0, item = 0;
        std::size_t from = 0, to = 0;
        bool ended = false;
    };
    Mark mark() const { return {lastLine_, lastItem_, lastFrom_, lastTo_, ended_}; }
    ItemPlace placeOf(const Mark& at) const;
    // The place where the next item would be looked for: the end of the file
    // when there is none.
    ItemPlace placeOfNext();

private:
    void skipBlanksAndEmptyLines();
    void endLine();
    ItemPlace endPlace(int lastLine) const;
    std::string text_;
    std::size_t pos_ = 0;
    int line_ = 1;       // line of pos_
    int inLine_ = 0;     // items given from the line of pos_
    int lastLine_ = 0;   // place of the item given last
    int lastItem_ = 0;
    bool ended_ = false; // next() found the end of the file
    std::size_t lastFrom_ = 0, lastTo_ = 0; // the item given last as written
};

// The leading decimal number of a typed answer ("0.5 days" gives 0.5, "1E-05"
// gives 0.00001), or nothing when it does not begin with one.
std::optional<double> parseLeadingNumber(std::string_view item);

// The one conversion of an item of a file to a number, for every reader of
// items: the whole item, blanks aside, is one decimal number ("16", " -1 ",
// "2.5", "1E-05"); nothing otherwise ("1l", "3x", "", "1.2.3"), so that a
// typo is never read as a different number.
std::optional<double> parseNumberItem(std::string_view item);

// Reads a whole file; throws InputFileError when it cannot be read.
std::string readWholeFile(const std::string& path);


// Why a file's bytes are no plain text, or nothing when they are: a file
// saved as UTF-16 or one holding NUL bytes (a spreadsheet's own format, a
// picture) would otherwise read as a row of meaningless items.
std::optional<std::string> notPlainText(std::string_view bytes);

// The byte-order mark of UTF-8 at the start of a file, skipped by every reader.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

} // namespace kolmar
