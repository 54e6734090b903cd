#include "bootstrap/boot_file11.h"

#include <algorithm>
#include <atomic>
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

    // Where item g lies: sample b (1..B) and position pos in its record, or
    // b = B+1 and pos = the number of the closing item.
    struct Place {
        std::size_t g = 0, pos = 0;
        int b = 1;
    };

    Place place(std::size_t g) const
    {
        if (g >= samples)
            return {g, g - samples, static_cast<int>(samples / per) + 1};
        return {g, g % per, static_cast<int>(g / per) + 1};
    }

    void advance(Place& at) const
    {
        ++at.g;
        if (++at.pos == per && at.g <= samples) {
            at.pos = 0;
            ++at.b;
        }
        if (at.g == samples)
            at = {samples, 0, static_cast<int>(samples / per) + 1};
    }

    // Places the item; false with the problem when it cannot be used.
    bool take(const Place& at, std::string_view item, Problem& problem) const
    {
        const std::size_t n = per - 5, pos = at.pos;
        const bool closing = at.g >= samples;
        const bool label = closing ? pos % 2 == 0 : (pos == 0 || pos == n + 1 || pos == n + 3);
        if (label)
            return true;
        const auto v = itemNumber(item);
        if (!v) {
            problem = {at.g, false, "\"" + std::string(item) + "\" stands where " + describe(at.g) + " should be a number."};
            return false;
        }
        if (closing) {
            double* values[] = {&f.R0Mean,     &f.R0Variance,     &f.R0SE,     &f.R0Original,
                                &f.LambdaMean, &f.LambdaVariance, &f.LambdaSE, &f.LambdaOriginal};
            *values[pos / 2] = *v;
            return true;
        }
        const int b = at.b;
        const double a = *v;
        if (pos <= n) {
            if (a != std::trunc(a) || a < 1 || a > cohortSize) {
                problem = {at.g, false,
                           "Bootstrap no. " + plainForm(b) + " names individual no. " + generalNumber(a) +
                               " at position " + plainForm(static_cast<double>(pos)) +
                               "; the data file holds individuals 1 to " + plainForm(cohortSize) + "."};
                return false;
            }
            f.FileSample[static_cast<std::size_t>(b - 1) * n + pos - 1] = static_cast<std::uint16_t>(a);
        } else if (pos == n + 2) {
            if (a == 0) {
                problem = {at.g, true, bootR0ZeroMessage(b)};
                return false;
            }
            f.BootR0[static_cast<std::size_t>(b)] = a;
        } else {
            if (!(a > 0)) {
                problem = {at.g, false,
                           "Bootstrap no. " + plainForm(b) + " has lambda = " + generalNumber(a) +
                               "; lambda must be greater than 0."};
                return false;
            }
            f.BootLambda[static_cast<std::size_t>(b)] = a;
        }
        return true;
    }
};

// Runs task(0..tasks-1) on `threads` threads (the calling one included).
template <class Task>
void onThreads(int threads, int tasks, const Task& task)
{
    std::atomic<int> next{0};
    auto work = [&] {
        for (int k; (k = next.fetch_add(1)) < tasks;)
            task(k);
    };
    std::vector<std::thread> others;
    for (int t = 1; t < threads; ++t)
        others.emplace_back(work);
    work();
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

    // The rest in pieces cut at line ends, read on the threads: count the
    // items of every piece but the last, then place every item by its number.
    const Body body(f, cohortSize);
    const std::size_t rest = all.size() - pos;
    const int pieces = threads > 1 ? std::max(1, std::min(4 * threads, static_cast<int>(rest >> 20) + 1)) : 1;
    std::vector<std::size_t> cut(static_cast<std::size_t>(pieces) + 1, all.size());
    cut[0] = pos;
    for (int t = 1; t < pieces; ++t) {
        const std::size_t at = all.find('\n', std::max(cut[static_cast<std::size_t>(t - 1)], pos + rest / pieces * t));
        cut[static_cast<std::size_t>(t)] = at == std::string_view::npos ? all.size() : at + 1;
    }
    auto piece = [&](int t) {
        const auto i = static_cast<std::size_t>(t);
        return all.substr(cut[i], cut[i + 1] - cut[i]);
    };
    std::vector<std::size_t> first(static_cast<std::size_t>(pieces) + 1, 0);
    onThreads(threads, pieces - 1, [&](int t) {
        const std::string_view text = piece(t);
        std::size_t at = 0, count = 0;
        while (nextItem(text, at))
            ++count;
        first[static_cast<std::size_t>(t) + 1] = count;
    });
    for (std::size_t t = 1; t < first.size(); ++t)
        first[t] += first[t - 1];
    std::vector<Body::Problem> problems(static_cast<std::size_t>(pieces));
    std::size_t lastEnd = body.needed; // where the items run out, when they do
    onThreads(threads, pieces, [&](int t) {
        const std::string_view text = piece(t);
        Body::Place at = body.place(first[static_cast<std::size_t>(t)]);
        std::size_t cursor = 0;
        while (at.g < body.needed) {
            const auto item = nextItem(text, cursor);
            if (!item) {
                if (t == pieces - 1)
                    lastEnd = at.g;
                return;
            }
            if (!body.take(at, *item, problems[static_cast<std::size_t>(t)]))
                return;
            body.advance(at);
        }
    });

    // The first problem in the order of the file decides.
    Body::Problem earliest;
    for (const Body::Problem& p : problems)
        if (p.g < earliest.g)
            earliest = p;
    if (lastEnd < body.needed && lastEnd < earliest.g)
        earliest = {lastEnd, false, "File no. 11 ends where " + body.describe(lastEnd) + " should follow."};
    if (earliest.g != std::string::npos) {
        if (earliest.r0)
            throw ProgramEnds(kBootR0ZeroTitle, earliest.text);
        fileError(earliest.text);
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
