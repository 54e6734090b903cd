#include "bootstrap/boot_file11.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "input/item_reader.h"
#include "reports/print_layout.h"
#include "store/errors.h"

namespace kolmar {

namespace {

constexpr const char* kChooseAgain = "\nPlease open file no. 11 of the life table analysis of this data file.";

[[noreturn]] void fileError(const std::string& problem) { throw BootFileError(problem + kChooseAgain); }

bool blank(char c) { return c == ' ' || c == '\t'; }
bool lineEnd(char c) { return c == '\n' || c == '\r'; }

// The next item of text from pos, with the item rules of the data file: an
// item ends at a comma or a line end, blanks around it are dropped, a text
// may be quoted, a comma that ends a line opens no item. Items never cross a
// line end, so a text cut at line ends can be read piece by piece.
std::optional<std::string_view> nextItem(std::string_view text, std::size_t& pos)
{
    const std::size_t size = text.size();
    for (;;) {
        while (pos < size && blank(text[pos]))
            ++pos;
        if (pos < size && lineEnd(text[pos])) {
            ++pos;
            continue;
        }
        break;
    }
    if (pos >= size)
        return std::nullopt;
    std::string_view item;
    if (text[pos] == '"') {
        const std::size_t from = ++pos;
        while (pos < size && text[pos] != '"' && !lineEnd(text[pos]))
            ++pos;
        item = text.substr(from, pos - from);
        if (pos < size && text[pos] == '"')
            ++pos;
        while (pos < size && text[pos] != ',' && !lineEnd(text[pos]))
            ++pos;
    } else {
        const std::size_t from = pos;
        while (pos < size && text[pos] != ',' && !lineEnd(text[pos]))
            ++pos;
        std::size_t to = pos;
        while (to > from && blank(text[to - 1]))
            --to;
        item = text.substr(from, to - from);
    }
    if (pos < size && text[pos] == ',') {
        ++pos;
        std::size_t look = pos;
        while (look < size && blank(text[look]))
            ++look;
        if (look >= size || lineEnd(text[look]))
            pos = look;
    }
    return item;
}

// The numeric value of an item: its leading decimal number.
std::optional<double> itemNumber(std::string_view item)
{
    if (!item.empty() && item.size() <= 9) {
        int v = 0;
        std::size_t k = 0;
        while (k < item.size() && item[k] >= '0' && item[k] <= '9')
            v = v * 10 + (item[k++] - '0');
        if (k == item.size())
            return static_cast<double>(v);
    }
    return parseLeadingNumber(item);
}

std::string sampleName(int b) { return "bootstrap no. " + plainForm(b); }

const char* const kClosingNames[] = {"the mean of R0",     "the variance of R0",     "the SE of R0",
                                     "R0 of all individuals", "the mean of lambda", "the variance of lambda",
                                     "the SE of lambda",   "lambda of all individuals"};

// The items after n: for b = 1..B a label, n serial numbers, a label and
// R0(b), a label and λ(b) (n + 5 items), then 8 labelled numbers. Item g of
// them is placed in f; the first item that cannot be used is a problem.
struct Body {
    BootFile11& f;
    int cohortSize;
    std::size_t per, samples, needed;

    Body(BootFile11& file, int size)
        : f(file), cohortSize(size), per(static_cast<std::size_t>(file.n) + 5),
          samples(static_cast<std::size_t>(file.B) * per), needed(samples + 16)
    {
    }

    std::string describe(std::size_t g) const
    {
        if (g >= samples) {
            const std::size_t c = g - samples;
            return (c % 2 == 0 ? "the label of " : "") + std::string(kClosingNames[c / 2]);
        }
        const int b = static_cast<int>(g / per) + 1;
        const std::size_t pos = g % per, n = per - 5;
        if (pos == 0)
            return "the label of " + sampleName(b);
        if (pos <= n)
            return "individual " + plainForm(static_cast<double>(pos)) + " of " + sampleName(b);
        if (pos == n + 1)
            return "the label of R0 of " + sampleName(b);
        if (pos == n + 2)
            return "R0 of " + sampleName(b);
        if (pos == n + 3)
            return "the label of lambda of " + sampleName(b);
        return "lambda of " + sampleName(b);
    }

    struct Problem {
        std::size_t g = std::string::npos;
        bool r0 = false;
        std::string text;
    };

    // Places item g; false with the problem when it cannot be used.
    bool take(std::size_t g, std::string_view item, Problem& problem) const
    {
        const std::size_t n = per - 5;
        const std::size_t pos = g < samples ? g % per : (g - samples) % 2 + 1;
        const bool label = g < samples ? (pos == 0 || pos == n + 1 || pos == n + 3) : (g - samples) % 2 == 0;
        if (label)
            return true;
        const auto v = itemNumber(item);
        if (!v) {
            problem = {g, false, "\"" + std::string(item) + "\" stands where " + describe(g) + " should be a number."};
            return false;
        }
        if (g >= samples) {
            double* closing[] = {&f.R0Mean,     &f.R0Variance,     &f.R0SE,     &f.R0Original,
                                 &f.LambdaMean, &f.LambdaVariance, &f.LambdaSE, &f.LambdaOriginal};
            *closing[(g - samples) / 2] = *v;
            return true;
        }
        const int b = static_cast<int>(g / per) + 1;
        const double a = *v;
        if (pos <= n) {
            if (a != std::trunc(a) || a < 1 || a > cohortSize) {
                problem = {g, false,
                           "Bootstrap no. " + plainForm(b) + " names individual no. " + generalNumber(a) +
                               " at position " + plainForm(static_cast<double>(pos)) +
                               "; the data file holds individuals 1 to " + plainForm(cohortSize) + "."};
                return false;
            }
            f.FileSample[static_cast<std::size_t>(b - 1) * n + pos - 1] = static_cast<std::uint16_t>(a);
        } else if (pos == n + 2) {
            if (a == 0) {
                problem = {g, true, bootR0ZeroMessage(b)};
                return false;
            }
            f.BootR0[static_cast<std::size_t>(b)] = a;
        } else {
            if (!(a > 0)) {
                problem = {g, false,
                           "Bootstrap no. " + plainForm(b) + " has lambda = " + generalNumber(a) +
                               "; lambda must be greater than 0."};
                return false;
            }
            f.BootLambda[static_cast<std::size_t>(b)] = a;
        }
        return true;
    }
};

// Runs task(0..count-1) on count threads (the calling one included).
template <class Task>
void onThreads(int count, const Task& task)
{
    std::vector<std::thread> others;
    for (int t = 1; t < count; ++t)
        others.emplace_back([&task, t] { task(t); });
    task(0);
    for (std::thread& t : others)
        t.join();
}

} // namespace

std::string bootR0ZeroMessage(int b)
{
    return "Bootstrap no. " + plainForm(b) +
           ".  R0 = 0.  Please reanalyze your life table and make sure all bootstrap samples are effective.";
}

BootFile11 readBootFile11Text(std::string text, int cohortSize, int threads)
{
    const std::string_view all(text);
    std::size_t pos = 0;
    auto item = [&](const char* what) {
        auto it = nextItem(all, pos);
        if (!it)
            fileError(std::string("File no. 11 ends where ") + what + " should follow.");
        return *it;
    };
    auto number = [&](const char* what) {
        const std::string_view it = item(what);
        const auto v = itemNumber(it);
        if (!v)
            fileError("\"" + std::string(it) + "\" stands where " + what + " should be a number.");
        return *v;
    };

    BootFile11 f;
    item("the first heading");
    item("the second heading");
    f.mode = std::string(item("the sampling mode"));
    bool known = false;
    for (const char* mode : kFile11Modes)
        known = known || f.mode == mode;
    if (!known)
        fileError("The sampling mode \"" + f.mode + "\" is none of \"" + kFile11Modes[0] + "\", \"" + kFile11Modes[1] +
                  "\", \"" + kFile11Modes[2] + "\" and \"" + kFile11Modes[3] + "\".");
    item("the label of the number of bootstrap samples");
    const double B = number("the number of bootstrap samples");
    if (B != std::trunc(B) || B < 2 || B > kMaxBootCount)
        fileError("The number of bootstrap samples is " + generalNumber(B) +
                  "; it must be a whole number from 2 to 100000.");
    item("the label of the sample size");
    const double n = number("the sample size");
    if (n != cohortSize)
        fileError("The sample size of file no. 11 is " + generalNumber(n) + ", but the data file holds " +
                  plainForm(cohortSize) + " individuals.");
    f.B = static_cast<int>(B);
    f.n = cohortSize;
    f.FileSample.assign(static_cast<std::size_t>(f.B) * f.n, 0);
    f.BootR0.assign(static_cast<std::size_t>(f.B) + 1, 0.0);
    f.BootLambda.assign(static_cast<std::size_t>(f.B) + 1, 0.0);

    // The rest in pieces cut at line ends, one per thread: count the items of
    // each, then place every item by its number.
    const Body body(f, cohortSize);
    const std::size_t rest = all.size() - pos;
    const int pieces = std::max(1, std::min(threads, static_cast<int>(rest / (1u << 20)) + 1));
    std::vector<std::size_t> cut(static_cast<std::size_t>(pieces) + 1, all.size());
    cut[0] = pos;
    for (int t = 1; t < pieces; ++t) {
        std::size_t at = std::max(cut[static_cast<std::size_t>(t - 1)], pos + rest / pieces * t);
        at = all.find('\n', at);
        cut[static_cast<std::size_t>(t)] = at == std::string_view::npos ? all.size() : at + 1;
    }
    std::vector<std::size_t> counts(static_cast<std::size_t>(pieces), 0);
    onThreads(pieces, [&](int t) {
        const std::string_view piece = all.substr(cut[static_cast<std::size_t>(t)],
                                                  cut[static_cast<std::size_t>(t) + 1] - cut[static_cast<std::size_t>(t)]);
        std::size_t at = 0, count = 0;
        while (nextItem(piece, at))
            ++count;
        counts[static_cast<std::size_t>(t)] = count;
    });
    std::vector<Body::Problem> problems(static_cast<std::size_t>(pieces));
    onThreads(pieces, [&](int t) {
        const auto i = static_cast<std::size_t>(t);
        const std::string_view piece = all.substr(cut[i], cut[i + 1] - cut[i]);
        std::size_t g = 0;
        for (std::size_t k = 0; k < i; ++k)
            g += counts[k];
        std::size_t at = 0;
        while (g < body.needed) {
            const auto it = nextItem(piece, at);
            if (!it || !body.take(g, *it, problems[i]))
                break;
            ++g;
        }
    });

    // The first problem in the order of the file decides.
    Body::Problem first;
    for (const Body::Problem& p : problems)
        if (p.g < first.g)
            first = p;
    std::size_t total = 0;
    for (std::size_t c : counts)
        total += c;
    if (total < body.needed && total < first.g)
        first = {total, false, "File no. 11 ends where " + body.describe(total) + " should follow."};
    if (first.g != std::string::npos) {
        if (first.r0)
            throw ProgramEnds(kBootR0ZeroTitle, first.text);
        fileError(first.text);
    }
    return f;
}

BootFile11 readBootFile11(const std::string& path, int cohortSize, int threads)
{
    // A file of 100000 samples holds some 150 MB: read it in one piece.
    std::string text;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!f || ec)
        fileError("File no. 11 (" + path + ") cannot be opened.");
    text.resize(static_cast<std::size_t>(size));
    if (std::fread(text.data(), 1, text.size(), f.get()) != text.size())
        fileError("File no. 11 (" + path + ") cannot be read.");
    return readBootFile11Text(std::move(text), cohortSize, threads);
}

} // namespace kolmar
