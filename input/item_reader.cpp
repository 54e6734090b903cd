#include "input/item_reader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "input/dialogs.h"
#include "store/errors.h"

namespace kolmar {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

} // namespace

void ItemReader::skipBlanksAndEmptyLines()
{
    for (;;) {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
        if (pos_ < text_.size() && isLineEnd(text_[pos_])) {
            ++pos_;
            continue;
        }
        return;
    }
}

bool ItemReader::atEnd()
{
    skipBlanksAndEmptyLines();
    return pos_ >= text_.size();
}

std::optional<std::string> ItemReader::next()
{
    skipBlanksAndEmptyLines();
    if (pos_ >= text_.size())
        return std::nullopt;

    std::string item;
    if (text_[pos_] == '"') {
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"' && !isLineEnd(text_[pos_]))
            item += text_[pos_++];
        if (pos_ < text_.size() && text_[pos_] == '"')
            ++pos_;
        // Anything between the closing quote and the separator is dropped.
        while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_]))
            ++pos_;
    } else {
        while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_]))
            item += text_[pos_++];
        while (!item.empty() && isBlank(item.back()))
            item.pop_back();
    }
    // Consume the separator. A comma followed only by blanks up to the end of
    // its line ends that line as well.
    if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        std::size_t look = pos_;
        while (look < text_.size() && isBlank(text_[look]))
            ++look;
        if (look >= text_.size() || isLineEnd(text_[look]))
            pos_ = look;
    }
    return item;
}

std::optional<double> parseLeadingNumber(std::string_view item)
{
    std::size_t i = 0;
    while (i < item.size() && isBlank(item[i]))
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
    const auto res = std::from_chars(item.data() + from, item.data() + end, v);
    if (res.ec != std::errc() || !std::isfinite(v))
        return std::nullopt;
    return v == 0 ? 0.0 : v;
}

std::optional<double> leadingNumber(const std::string& text) { return parseLeadingNumber(text); }

std::string readWholeFile(const std::string& path)
{
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f)
        throw InputFileError("Cannot open the file " + path + ": " + std::strerror(errno));
    std::string text;
    char buf[65536];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f.get())) > 0)
        text.append(buf, got);
    if (std::ferror(f.get()))
        throw InputFileError("Cannot read the file " + path + ": " + std::strerror(errno));
    return text;
}

} // namespace kolmar
