// Reads a text file as a sequence of items, as the BASIC "Input" statement
// does: an item ends at a comma or at the end of a line, blanks around it are
// ignored, a text item may be enclosed in double quotes (and may then hold
// commas). A comma that ends a line opens no empty item, and a blank line
// holds no item. Bytes outside ASCII pass through unchanged.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kolmar {

class ItemReader {
public:
    explicit ItemReader(std::string text) : text_(std::move(text)) {}

    // The next item, or nothing at the end of the file.
    std::optional<std::string> next();
    bool atEnd();

private:
    void skipBlanksAndEmptyLines();
    std::string text_;
    std::size_t pos_ = 0;
};

// The leading decimal number of an item ("2x" gives 2, "1E-05" gives 0.00001),
// or nothing when it does not begin with one.
std::optional<double> parseLeadingNumber(std::string_view item);

// Reads a whole file; throws InputFileError when it cannot be read.
std::string readWholeFile(const std::string& path);

} // namespace kolmar
