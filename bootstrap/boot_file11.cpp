#include "bootstrap/boot_file11.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "input/item_reader.h"
#include "reports/print_layout.h"
#include "store/errors.h"

namespace kolmar {

namespace {

constexpr const char* kChooseAgain = "\nPlease open file no. 11 of the life table analysis of this data file.";

[[noreturn]] void fileError(const std::string& problem) { throw BootFileError(problem + kChooseAgain); }

// The items of the file, with the item rules of the data file (an item ends
// at a comma or a line end, blanks around it are dropped, a text may be
// quoted, a comma that ends a line opens no item), taken as views of the
// text. what(), which names the item for a message, is called only when the
// item is missing or not a number.
class File11Items {
public:
    explicit File11Items(std::string text) : text_(std::move(text)) {}

    template <class What>
    std::string_view text(const What& what)
    {
        auto item = next();
        if (!item)
            fileError("File no. 11 ends where " + std::string(what()) + " should follow.");
        return *item;
    }

    template <class What>
    double number(const What& what)
    {
        const std::string_view item = text(what);
        const auto v = parseLeadingNumber(item);
        if (!v)
            fileError("\"" + std::string(item) + "\" stands where " + std::string(what()) + " should be a number.");
        return *v;
    }

private:
    static bool blank(char c) { return c == ' ' || c == '\t'; }
    static bool lineEnd(char c) { return c == '\n' || c == '\r'; }

    std::optional<std::string_view> next()
    {
        const std::size_t size = text_.size();
        for (;;) {
            while (pos_ < size && blank(text_[pos_]))
                ++pos_;
            if (pos_ < size && lineEnd(text_[pos_])) {
                ++pos_;
                continue;
            }
            break;
        }
        if (pos_ >= size)
            return std::nullopt;
        std::string_view item;
        if (text_[pos_] == '"') {
            const std::size_t from = ++pos_;
            while (pos_ < size && text_[pos_] != '"' && !lineEnd(text_[pos_]))
                ++pos_;
            item = std::string_view(text_).substr(from, pos_ - from);
            if (pos_ < size && text_[pos_] == '"')
                ++pos_;
            while (pos_ < size && text_[pos_] != ',' && !lineEnd(text_[pos_]))
                ++pos_;
        } else {
            const std::size_t from = pos_;
            while (pos_ < size && text_[pos_] != ',' && !lineEnd(text_[pos_]))
                ++pos_;
            std::size_t to = pos_;
            while (to > from && blank(text_[to - 1]))
                --to;
            item = std::string_view(text_).substr(from, to - from);
        }
        if (pos_ < size && text_[pos_] == ',') {
            ++pos_;
            std::size_t look = pos_;
            while (look < size && blank(text_[look]))
                ++look;
            if (look >= size || lineEnd(text_[look]))
                pos_ = look;
        }
        return item;
    }

    std::string text_;
    std::size_t pos_ = 0;
};

auto named(const char* what)
{
    return [what] { return std::string(what); };
}

std::string sampleName(int b) { return "bootstrap no. " + plainForm(b); }

} // namespace

std::string bootR0ZeroMessage(int b)
{
    return "Bootstrap no. " + plainForm(b) +
           ".  R0 = 0.  Please reanalyze your life table and make sure all bootstrap samples are effective.";
}

BootFile11 readBootFile11Text(std::string text, int cohortSize)
{
    File11Items items(std::move(text));
    BootFile11 f;
    items.text(named("the first heading"));
    items.text(named("the second heading"));
    f.mode = std::string(items.text(named("the sampling mode")));
    bool known = false;
    for (const char* mode : kFile11Modes)
        known = known || f.mode == mode;
    if (!known)
        fileError("The sampling mode \"" + f.mode + "\" is none of \"" + kFile11Modes[0] + "\", \"" + kFile11Modes[1] +
                  "\", \"" + kFile11Modes[2] + "\" and \"" + kFile11Modes[3] + "\".");

    items.text(named("the label of the number of bootstrap samples"));
    const double B = items.number(named("the number of bootstrap samples"));
    if (B != std::trunc(B) || B < 2 || B > kMaxBootCount)
        fileError("The number of bootstrap samples is " + generalNumber(B) +
                  "; it must be a whole number from 2 to 100000.");
    items.text(named("the label of the sample size"));
    const double n = items.number(named("the sample size"));
    if (n != cohortSize)
        fileError("The sample size of file no. 11 is " + generalNumber(n) + ", but the data file holds " +
                  plainForm(cohortSize) + " individuals.");
    f.B = static_cast<int>(B);
    f.n = cohortSize;

    f.FileSample.assign(static_cast<std::size_t>(f.B) * f.n, 0);
    f.BootR0.assign(static_cast<std::size_t>(f.B) + 1, 0.0);
    f.BootLambda.assign(static_cast<std::size_t>(f.B) + 1, 0.0);
    for (int b = 1; b <= f.B; ++b) {
        auto about = [b](const char* what) { return [b, what] { return what + sampleName(b); }; };
        items.text(about("the label of "));
        std::uint16_t* row = f.FileSample.data() + static_cast<std::size_t>(b - 1) * f.n;
        for (int k = 1; k <= f.n; ++k) {
            const double a = items.number([b, k] { return "individual " + plainForm(k) + " of " + sampleName(b); });
            if (a != std::trunc(a) || a < 1 || a > cohortSize)
                fileError("Bootstrap no. " + plainForm(b) + " names individual no. " + generalNumber(a) +
                          " at position " + plainForm(k) + "; the data file holds individuals 1 to " +
                          plainForm(cohortSize) + ".");
            row[k - 1] = static_cast<std::uint16_t>(a);
        }
        items.text(about("the label of R0 of "));
        f.BootR0[static_cast<std::size_t>(b)] = items.number(about("R0 of "));
        if (f.BootR0[static_cast<std::size_t>(b)] == 0)
            throw ProgramEnds(kBootR0ZeroTitle, bootR0ZeroMessage(b));
        items.text(about("the label of lambda of "));
        const double lambda = items.number(about("lambda of "));
        if (!(lambda > 0))
            fileError("Bootstrap no. " + plainForm(b) + " has lambda = " + generalNumber(lambda) +
                      "; lambda must be greater than 0.");
        f.BootLambda[static_cast<std::size_t>(b)] = lambda;
    }

    double* closing[] = {&f.R0Mean,     &f.R0Variance,     &f.R0SE,     &f.R0Original,
                         &f.LambdaMean, &f.LambdaVariance, &f.LambdaSE, &f.LambdaOriginal};
    const char* names[] = {"the mean of R0",     "the variance of R0",     "the SE of R0",     "R0 of all individuals",
                           "the mean of lambda", "the variance of lambda", "the SE of lambda", "lambda of all individuals"};
    for (int k = 0; k < 8; ++k) {
        items.text([&] { return std::string("the label of ") + names[k]; });
        *closing[k] = items.number(named(names[k]));
    }
    return f;
}

BootFile11 readBootFile11(const std::string& path, int cohortSize)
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
    return readBootFile11Text(std::move(text), cohortSize);
}

} // namespace kolmar
