// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a run: the time one thread needs merely to format and write
// the bytes of a finished run's files, the yardstick of the bootstrap's
// figures.
//
//   kolmar-floor prepare TEMPLATE FILE...   reads the files of a finished run
//                                           and keeps their numbers as values
//   kolmar-floor write TEMPLATE FOLDER      formats and writes those files
//                                           again into FOLDER, one thread
//
// prepare cuts every file into text and numbers: a number is a run of bytes
// in the general decimal form of the reports ("12", "-.25", "1.5E-05") that
// formatting its value gives back exactly; everything else is kept as text.
// A template holds, per file, its name and the pieces in order: whole
// numbers as variable-length integers, other numbers as doubles, texts
// mostly as references to a table of the frequent separators. write maps
// the template, formats every number afresh (to_chars, the shortest general
// form with 15 significant digits: the reports' bytes, which the core makes
// by its own exact integer form in about half the time) into a buffer of 1 MB
// written out whenever it is nearly full, so the bytes, the number of
// files, their sizes and their number forms are those of the run.
// It prints the seconds spent reading the template and formatting and
// writing, so the template's share can be told apart.
//
// The figures of the bootstrap: run kolmar-cli once into a folder of its
// own, prepare the template from every file the run wrote (the data file
// left out), and time `kolmar-floor write` beside kolmar-cli on the same
// run; comparing the folder written with the run's (cmp) shows the floor's
// bytes are the run's.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kMagic[8] = {'K', 'F', 'L', 'O', 'O', 'R', '1', '\n'};
constexpr int kNoLiteral = 63;

// Kinds of a piece (the top two bits of its op byte; the low six bits name
// the text that follows it in the table, 63: none or an inline text).
enum Kind : std::uint8_t { Text = 0, Whole = 1, Negative = 2, Real = 3 };

// The general decimal form of the reports: 15 significant digits, E+XX,
// no zero before the decimal point, 0 for zero.
char* formatReal(char* out, double v)
{
    if (v == 0 || std::isnan(v)) {
        *out = '0';
        return out + 1;
    }
    char buf[40];
    char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15).ptr;
    const char* from = buf;
    if (buf[0] == '0' && buf[1] == '.')
        from = buf + 1;
    if (buf[0] == '-' && buf[1] == '0' && buf[2] == '.') {
        *out++ = '-';
        from = buf + 2;
    }
    for (const char* p = from; p < end; ++p)
        *out++ = *p == 'e' ? 'E' : *p;
    return out;
}

char* formatWhole(char* out, std::uint64_t v) { return std::to_chars(out, out + 24, v).ptr; }

void putVarint(std::string& out, std::uint64_t v)
{
    while (v >= 0x80) {
        out += static_cast<char>(0x80 | (v & 0x7F));
        v >>= 7;
    }
    out += static_cast<char>(v);
}

std::uint64_t getVarint(const std::uint8_t*& p)
{
    std::uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t b = *p++;
        v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if (b < 0x80)
            return v;
    }
}

std::string readWhole(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        throw std::runtime_error("cannot open " + path);
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    const bool whole = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    if (size < 0 || !whole)
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

void writeWhole(const std::string& path, const char* bytes, std::size_t size)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes, 1, size, f) != size || std::fclose(f) != 0)
        throw std::runtime_error("cannot write " + path);
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// The longest run from `at` that looks like a number of the reports.
std::size_t numberLength(std::string_view s, std::size_t at)
{
    std::size_t k = at;
    if (k < s.size() && s[k] == '-')
        ++k;
    const std::size_t intStart = k;
    while (k < s.size() && digit(s[k]))
        ++k;
    bool digits = k > intStart;
    if (k + 1 < s.size() && s[k] == '.' && digit(s[k + 1])) {
        ++k;
        while (k < s.size() && digit(s[k]))
            ++k;
        digits = true;
    }
    if (!digits)
        return 0;
    if (k + 2 < s.size() && s[k] == 'E' && (s[k + 1] == '+' || s[k + 1] == '-') && digit(s[k + 2])) {
        k += 2;
        while (k < s.size() && digit(s[k]))
            ++k;
    }
    return k - at;
}

struct Piece {
    explicit Piece(Kind k, std::uint64_t w = 0) : kind(k), whole(w) {}
    Kind kind;
    std::uint64_t whole = 0;
    double real = 0;
    std::string text; // the text after the number (or the text alone)
};

// The file cut into pieces: each number with the text that follows it.
std::vector<Piece> cut(std::string_view s)
{
    std::vector<Piece> pieces;
    Piece current(Text);
    char buf[64];
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t len = numberLength(s, at);
        const bool startsWord = at > 0 && (std::isalnum(static_cast<unsigned char>(s[at - 1])) || s[at - 1] == '.');
        if (len > 0 && !startsWord) {
            const std::string_view token = s.substr(at, len);
            const bool negative = token[0] == '-';
            const bool integral = token.find_first_of(".E") == std::string_view::npos;
            std::uint64_t w = 0;
            bool taken = false;
            if (integral && token.size() - negative <= 18) {
                std::from_chars(token.data() + negative, token.data() + token.size(), w);
                const char* end = formatWhole(buf, w);
                taken = std::string_view(buf, static_cast<std::size_t>(end - buf)) == token.substr(negative) &&
                        !(negative && w == 0);
                if (taken) {
                    pieces.push_back(std::move(current));
                    current = Piece(negative ? Negative : Whole, w);
                }
            }
            if (!taken) {
                double v = 0;
                // from_chars wants the zero before the decimal point.
                const std::string_view digits = token.substr(negative);
                std::string t(negative ? "-" : "");
                if (digits[0] == '.')
                    t += '0';
                t.append(digits);
                std::from_chars(t.data(), t.data() + t.size(), v);
                const char* end = formatReal(buf, v);
                taken = std::string_view(buf, static_cast<std::size_t>(end - buf)) == token;
                if (taken) {
                    pieces.push_back(std::move(current));
                    current = Piece(Real);
                    current.real = v;
                }
            }
            if (taken) {
                at += len;
                continue;
            }
        }
        current.text += s[at++];
    }
    pieces.push_back(std::move(current));
    return pieces;
}

int prepare(const std::string& templatePath, const std::vector<std::string>& files)
{
    std::vector<std::pair<std::string, std::vector<Piece>>> cutFiles;
    std::map<std::string, std::size_t> frequency;
    for (const std::string& path : files) {
        const std::string bytes = readWhole(path);
        const std::size_t slash = path.find_last_of('/');
        cutFiles.emplace_back(slash == std::string::npos ? path : path.substr(slash + 1), cut(bytes));
        for (const Piece& p : cutFiles.back().second)
            if (!p.text.empty() && p.text.size() <= 8)
                ++frequency[p.text];
    }
    std::vector<std::pair<std::size_t, std::string>> byCount;
    for (const auto& [text, count] : frequency)
        byCount.emplace_back(count, text);
    std::sort(byCount.rbegin(), byCount.rend());
    std::vector<std::string> table;
    for (std::size_t k = 0; k < byCount.size() && k < kNoLiteral; ++k)
        table.push_back(byCount[k].second);

    std::string out(kMagic, sizeof kMagic);
    putVarint(out, table.size());
    for (const std::string& t : table) {
        putVarint(out, t.size());
        out += t;
    }
    putVarint(out, cutFiles.size());
    for (const auto& [name, pieces] : cutFiles) {
        std::string ops;
        std::size_t size = 0;
        char buf[64];
        for (const Piece& p : pieces) {
            const auto found = std::find(table.begin(), table.end(), p.text);
            const int literal = p.text.empty() || found == table.end() ? kNoLiteral : static_cast<int>(found - table.begin());
            ops += static_cast<char>(p.kind << 6 | literal);
            if (p.kind == Whole || p.kind == Negative) {
                putVarint(ops, p.whole);
                size += static_cast<std::size_t>(formatWhole(buf, p.whole) - buf) + (p.kind == Negative);
            } else if (p.kind == Real) {
                char raw[8];
                std::memcpy(raw, &p.real, 8);
                ops.append(raw, 8);
                size += static_cast<std::size_t>(formatReal(buf, p.real) - buf);
            }
            if (literal == kNoLiteral) {
                putVarint(ops, p.text.size());
                ops += p.text;
            }
            size += p.text.size();
        }
        putVarint(out, name.size());
        out += name;
        putVarint(out, size);
        putVarint(out, ops.size());
        out += ops;
    }
    writeWhole(templatePath, out.data(), out.size());
    std::printf("%zu files, template %zu bytes\n", cutFiles.size(), out.size());
    return 0;
}

// The template mapped into memory, read only as it is used.
class Mapped {
public:
    explicit Mapped(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0)
            throw std::runtime_error("cannot open " + path);
        size_ = static_cast<std::size_t>(st.st_size);
        void* p = size_ > 0 ? ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0) : nullptr;
        ::close(fd);
        if (p == MAP_FAILED)
            throw std::runtime_error("cannot map " + path);
        data_ = static_cast<const char*>(p);
        ::madvise(const_cast<char*>(data_), size_, MADV_SEQUENTIAL);
    }
    ~Mapped()
    {
        if (data_)
            ::munmap(const_cast<char*>(data_), size_);
    }
    Mapped(const Mapped&) = delete;
    Mapped& operator=(const Mapped&) = delete;
    std::string_view bytes() const { return {data_, size_}; }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

// A file written through a buffer of 1 MB, emptied whenever less than
// `room` bytes are left.
class Writer {
public:
    static constexpr std::size_t kBuffer = 1 << 20, kRoom = 1 << 12;
    Writer() : buffer_(kBuffer) {}
    void open(const std::string& path)
    {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd_ < 0)
            throw std::runtime_error("cannot write " + path);
        path_ = path;
        out_ = buffer_.data();
    }
    char*& out() { return out_; }
    void roomFor(std::size_t bytes)
    {
        if (out_ + std::max(bytes, kRoom) > buffer_.data() + buffer_.size())
            flush();
        if (bytes > buffer_.size())
            throw std::runtime_error("a text of " + std::to_string(bytes) + " bytes in " + path_);
    }
    std::size_t close()
    {
        flush();
        if (::close(fd_) != 0)
            throw std::runtime_error("cannot write " + path_);
        const std::size_t total = written_;
        written_ = 0;
        return total;
    }

private:
    void flush()
    {
        const auto bytes = static_cast<std::size_t>(out_ - buffer_.data());
        if (bytes > 0 && ::write(fd_, buffer_.data(), bytes) != static_cast<ssize_t>(bytes))
            throw std::runtime_error("cannot write " + path_);
        written_ += bytes;
        out_ = buffer_.data();
    }
    std::vector<char> buffer_;
    char* out_ = nullptr;
    int fd_ = -1;
    std::string path_;
    std::size_t written_ = 0;
};

int write(const std::string& templatePath, const std::string& folder)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const Mapped mapped(templatePath);
    const std::string_view t = mapped.bytes();
    if (t.size() < sizeof kMagic || std::memcmp(t.data(), kMagic, sizeof kMagic) != 0)
        throw std::runtime_error(templatePath + " is not a template of kolmar-floor");
    const auto read = Clock::now();
    const auto* p = reinterpret_cast<const std::uint8_t*>(t.data()) + sizeof kMagic;
    std::vector<std::string_view> table(getVarint(p));
    for (std::string_view& s : table) {
        const std::size_t len = getVarint(p);
        s = std::string_view(reinterpret_cast<const char*>(p), len);
        p += len;
    }
    const std::size_t files = getVarint(p);
    Writer file;
    std::size_t total = 0;
    for (std::size_t f = 0; f < files; ++f) {
        const std::size_t nameLen = getVarint(p);
        const std::string name(reinterpret_cast<const char*>(p), nameLen);
        p += nameLen;
        const std::size_t size = getVarint(p);
        const std::size_t opsLen = getVarint(p);
        const std::uint8_t* end = p + opsLen;
        file.open(folder + "/" + name);
        while (p < end) {
            file.roomFor(0);
            char*& out = file.out();
            const std::uint8_t op = *p++;
            switch (op >> 6) {
            case Whole:
                out = formatWhole(out, getVarint(p));
                break;
            case Negative:
                *out++ = '-';
                out = formatWhole(out, getVarint(p));
                break;
            case Real: {
                double v;
                std::memcpy(&v, p, 8);
                p += 8;
                out = formatReal(out, v);
                break;
            }
            default:
                break;
            }
            const int literal = op & 0x3F;
            if (literal != kNoLiteral) {
                const std::string_view s = table[static_cast<std::size_t>(literal)];
                std::memcpy(out, s.data(), s.size());
                out += s.size();
            } else {
                const std::size_t len = getVarint(p);
                file.roomFor(len);
                std::memcpy(file.out(), p, len);
                file.out() += len;
                p += len;
            }
        }
        const std::size_t bytes = file.close();
        if (bytes != size)
            throw std::runtime_error("the template of " + name + " is damaged");
        total += bytes;
    }
    const auto done = Clock::now();
    std::printf("%zu files, %zu bytes: template read %.3f s, formatted and written %.3f s\n", files, total,
                std::chrono::duration<double>(read - start).count(), std::chrono::duration<double>(done - read).count());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() >= 3 && args[0] == "prepare")
            return prepare(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
        if (args.size() == 3 && args[0] == "write")
            return write(args[1], args[2]);
        std::fprintf(stderr, "usage: kolmar-floor prepare TEMPLATE FILE...\n"
                             "       kolmar-floor write TEMPLATE FOLDER\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kolmar-floor: %s\n", e.what());
        return 1;
    }
}
