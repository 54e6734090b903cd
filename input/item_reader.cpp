// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/item_reader.h"

#include <cctype>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "input/dialogs.h"
#include "input/item_scan.h"
#include "store/number_chars.h"
#include "store/print_layout.h"
#include "store/errors.h"
#include "store/native_files.h"

namespace kolmar {

namespace {

// An item as a message quotes it: control bytes shown as '?', a long one cut.
std::string shownItem(std::string_view item)
{
    constexpr std::size_t kLongest = 40;
    std::string shown;
    // The cast matters where char is signed: bytes above 0x7f would be negative there and show as
    // '?'. An item of 41 bytes is shown as its first 40 and "...".
    for (std::size_t k = 0; k < item.size() && k < kLongest; ++k)
        shown += static_cast<unsigned char>(item[k]) < 0x20 || item[k] == 0x7f ? '?' : item[k];
    if (item.size() > kLongest)
        shown += "...";
    return shown;
}

} // namespace

std::string ItemPlace::describe(const std::string& fileName) const
{
    std::string where = fileName.empty() ? std::string() : fileName + ": ";
    where += "line " + plainForm(line);
    if (atEnd)
        return where + ", the end of the file";
    return where + ", item " + plainForm(item) + ": '" + shownItem(text) + "'";
}

ItemReader::ItemReader(std::string text) : text_(std::move(text))
{
    if (std::string_view(text_).substr(0, kUtf8Bom.size()) == kUtf8Bom)
        pos_ = kUtf8Bom.size();
}

// Moves past the line end at pos_ (CR LF counts as one).
void ItemReader::endLine()
{
    // pos_ must stand on a CR or LF. CR LF moves two bytes but adds one line, so line numbers
    // match an editor's.
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
        ++pos_;
    ++pos_;
    ++line_;
    inLine_ = 0;
}

void ItemReader::skipBlanksAndEmptyLines()
{
    skipToItem(text_, pos_, [this](std::size_t) {
        endLine();
        return pos_;
    });
}

bool ItemReader::atEnd()
{
    skipBlanksAndEmptyLines();
    return pos_ >= text_.size();
}

std::optional<std::string> ItemReader::next()
{
    skipBlanksAndEmptyLines();
    if (pos_ >= text_.size()) {
        ended_ = true;
        return std::nullopt;
    }

    lastLine_ = line_;
    lastItem_ = ++inLine_;
    lastFrom_ = pos_;
    const ScannedItem item = scanItem(text_, pos_);
    lastTo_ = item.end;
    return itemText(text_, item);
}

ItemPlace ItemReader::placeOf(const Mark& at) const
{
    if (at.ended || at.line == 0)
        return endPlace(at.line);
    return {at.line, at.item, text_.substr(at.from, at.to - at.from), false};
}

ItemPlace ItemReader::endPlace(int lastLine) const
{
    // The end is named by the line of the last item: the lines after it are empty.
    return {lastLine > 0 ? lastLine : 1, 0, {}, true};
}

ItemPlace ItemReader::placeOfNext()
{
    skipBlanksAndEmptyLines();
    if (pos_ >= text_.size())
        return endPlace(lastLine_);
    ItemReader ahead(*this);
    ahead.next();
    return ahead.place();
}

namespace {

// The decimal number at the start of item after its blanks: its value and
// where it ends in item, or nothing when the item does not begin with one.
struct LeadingNumber {
    double value = 0;
    std::size_t end = 0;
};

std::optional<LeadingNumber> leadingNumberOf(std::string_view item)
{
    if (!item.empty() && item.size() <= 9) { // the usual whole number, read at once
        int v = 0;
        std::size_t k = 0;
        while (k < item.size() && item[k] >= '0' && item[k] <= '9')
            v = v * 10 + (item[k++] - '0');
        if (k == item.size())
            return LeadingNumber{static_cast<double>(v), item.size()};
    }
    std::size_t i = 0;
    while (i < item.size() && isItemBlank(item[i]))
        ++i;
    const std::size_t start = i;
    if (i < item.size() && (item[i] == '-' || item[i] == '+'))
        ++i;
    std::size_t digits = 0;
    while (i < item.size() && std::isdigit(static_cast<unsigned char>(item[i]))) {
        ++i;
        ++digits;
    }
    if (i < item.size() && item[i] == '.') {
        ++i;
        while (i < item.size() && std::isdigit(static_cast<unsigned char>(item[i]))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    std::size_t end = i;
    if (i < item.size() && (item[i] == 'e' || item[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < item.size() && (item[k] == '-' || item[k] == '+'))
            ++k;
        std::size_t expDigits = 0;
        while (k < item.size() && std::isdigit(static_cast<unsigned char>(item[k]))) {
            ++k;
            ++expDigits;
        }
        if (expDigits > 0)
            end = k;
    }
    std::size_t from = start;
    if (item[from] == '+')
        ++from;
    double v = 0;
    if (!readDecimalChars(std::string_view(item).substr(from, end - from), v) || !std::isfinite(v))
        return std::nullopt;
    return LeadingNumber{v == 0 ? 0.0 : v, end};
}

} // namespace

std::optional<double> parseLeadingNumber(std::string_view item)
{
    const auto n = leadingNumberOf(item);
    return n ? std::optional<double>(n->value) : std::nullopt;
}

std::optional<double> parseNumberItem(std::string_view item)
{
    const auto n = leadingNumberOf(item);
    if (!n)
        return std::nullopt;
    for (std::size_t k = n->end; k < item.size(); ++k)
        if (!isItemBlank(item[k]))
            return std::nullopt;
    return n->value;
}

std::optional<double> leadingNumber(const std::string& text) { return parseLeadingNumber(text); }

std::string readWholeFile(const std::string& path)
{
    // Cleared so that an old error code cannot end up in the messages below.
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(openFile(path, "rb"), &std::fclose);
    if (!f)
        throw InputFileError("Cannot open the file " + path + ": " + std::strerror(errno));
    std::string text;
    char buf[65536];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f.get())) > 0)
        text.append(buf, got);
    // fread gives 0 both at the end and on an error; without this test a partly read file would
    // pass as whole.
    if (std::ferror(f.get()))
        throw InputFileError("Cannot read the file " + path + ": " + std::strerror(errno));
    return text;
}

std::optional<std::string> notPlainText(std::string_view bytes)
{
    // UTF-16 is recognised by its byte-order mark in either byte order; ASCII letters in UTF-16
    // without a mark are still caught by their NUL bytes.
    const bool utf16 = bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF";
    if (utf16 || std::memchr(bytes.data(), '\0', bytes.size()) != nullptr)
        return std::string(utf16 ? "The file is saved as UTF-16 text." : "The file holds NUL bytes: it is no plain text.") +
               " Save it as plain text (ANSI or UTF-8) and open it again.";
    return std::nullopt;
}

} // namespace kolmar
