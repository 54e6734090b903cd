// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/fecundity_file.h"

#include <cmath>

#include "input/item_reader.h"
#include "input/open_data_file.h"
#include "input/read_data_file.h"
#include "store/errors.h"
#include "store/print_layout.h"

namespace kolmar {

namespace {

// Turns the text of a fecundity file into one egg vector per individual, checked against a cohort
// already held in the store, and prints the blank form of such a file. The parser takes the title
// off, then reads the rest as one stream of items, record after record; a fault throws
// ProgramEnds, so a result comes back only when each female has exactly one complete record.
// Parser and template both take a record's length from adultDuration, so the zeros printed match
// the values accepted.
constexpr const char* kPleaseCorrectEggs = "\nPlease correct the fecundity file and rerun this program.";

// The items of a fecundity file after its title line, each fault a message
// at the place of the item read last (or of the end of the file).
class EggItems {
public:
    EggItems(std::string text, std::string fileName) : reader_(std::move(text)), fileName_(std::move(fileName)) {}

    std::optional<std::string> next() { return reader_.next(); }
    [[noreturn]] void fail(const std::string& who, const std::string& problem) const
    {
        throw ProgramEnds(kFecundityErrorTitle, who + "\n" + problem + kPleaseCorrectEggs,
                          reader_.place().describe(fileName_));
    }
    // A number written whole as one (no text after it), finite: the rule of
    // every item of every file.
    static std::optional<double> number(const std::string& item) { return parseNumberItem(item); }
    int line() const { return reader_.place().line; }

private:
    ItemReader reader_;
    std::string fileName_;
};

std::string female(int i) { return "Check the eggs of female no. " + plainForm(i) + "."; }

// The title line and the rest of the text with the title's line left empty,
// so that the reader's line numbers stay those of the file. The title is the
// line's first item when it is quoted (a spreadsheet's cell A1, whose
// empty cells after it are no part of it), else the whole line without the
// empty cells at its end.
std::pair<std::string, std::string> splitTitle(std::string text)
{
    // The mark goes before the title is looked at: left in place it would be the line's first
    // character and hide the opening quote of a quoted title.
    if (text.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0)
        text.erase(0, kUtf8Bom.size());
    const std::size_t end = text.find_first_of("\r\n");
    std::string line = text.substr(0, end);
    std::string rest = end == std::string::npos ? std::string() : text.substr(end);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] == '"') {
        std::optional<std::string> item = ItemReader(line).next();
        return {item ? *item : std::string(), rest};
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == ','))
        line.pop_back();
    return {first == std::string::npos ? std::string() : line.substr(first), rest};
}

} // namespace

// Adds the magnitudes of stages 1 to StageCount-1 and cuts the sum to a whole number once, at the
// end: with StageCount 4 and durations 3, 5 and -4 the result is 12.
int adultStartAge(const CohortStore& s, int i)
{
    double age = 0;
    for (int j = 1; j < s.StageCount; ++j)
        age += std::fabs(s.StageDuration(i, j));
    return static_cast<int>(age);
}

// Keeps the sign of the last stage's duration, unlike the sum above. The parser sizes a female's
// vector with it, so for a female it has to be zero or more.
int adultDuration(const CohortStore& s, int i) { return static_cast<int>(s.StageDuration(i, s.StageCount)); }

FecundityFile parseFecundityFile(const std::string& text, const CohortStore& s, const std::string& fileName)
{
    if (const auto problem = notPlainText(text))
        throw ProgramEnds(kFecundityErrorTitle, *problem, fileName);
    auto [title, rest] = splitTitle(text);
    FecundityFile f;
    f.title = std::move(title);
    const int n = s.CohortSize;
    f.eggs.assign(static_cast<std::size_t>(n) + 1, {});
    std::vector<int> seenAt(static_cast<std::size_t>(n) + 1, 0); // line of each female's record
    // Blanks, line breaks and commas count as nothing, so a spreadsheet's rows of empty cells do
    // not pass for records. An empty file is also a title-only one; the two flags differ only in
    // the message they choose.
    const bool empty = f.title.empty() && rest.find_first_not_of(" \t\r\n,") == std::string::npos;
    const bool titleOnly = rest.find_first_not_of(" \t\r\n,") == std::string::npos;
    bool anyFemale = false;
    for (int i = 1; i <= n; ++i)
        anyFemale = anyFemale || s.SexCode[i] == "F";
    if (anyFemale && (empty || titleOnly))
        throw ProgramEnds(kFecundityErrorTitle,
                          std::string(empty ? "The fecundity file is empty."
                                            : "The fecundity file holds its title line and no record of a female.") +
                              "\nLine 1 is its title; then each female of the data file needs her record: her "
                              "serial number, her eggs of each adult time unit and -1 (kolmar-cli fecundity-template "
                              "writes one to fill in)." +
                              kPleaseCorrectEggs,
                          fileName);
    EggItems items(std::move(rest), fileName);

    while (auto item = items.next()) {
        const auto serial = EggItems::number(*item);
        const std::string record = "Check the record that begins with \"" + *item + "\".";
        // This test and the range test precede the cast and the array accesses below: 3.0 is taken
        // as 3, 3.5 is refused, and a stray -1 between records fails as out of range.
        if (!serial || *serial != std::floor(*serial))
            items.fail(record, "\"" + *item + "\" stands where the serial number of a female should be a whole number.");
        if (*serial < 1 || *serial > n)
            items.fail(record, "The data file has no individual no. " + generalNumber(*serial) + ": its serial numbers run from 1 to " +
                                   plainForm(n) + ".");
        const int i = static_cast<int>(*serial);
        if (s.SexCode[i] != "F")
            items.fail(record, "Individual no. " + plainForm(i) + " is not a female (sex code " + s.SexCode[i] +
                                   "): only the females of the data file have a record.");
        if (seenAt[i] != 0)
            items.fail(female(i), "Female no. " + plainForm(i) + " has a second record; her first begins on line " +
                                      plainForm(seenAt[i]) + ".");
        // Taken before the eggs are read, since the reader's line moves on with the items and a
        // record may run over several lines.
        seenAt[i] = items.line();
        const int d = adultDuration(s, i);
        std::vector<double> eggs;
        for (;;) {
            auto value = items.next();
            if (!value)
                items.fail(female(i), "The file ends where the eggs of her adult time unit " + plainForm(eggs.size() + 1) +
                                          " or the closing -1 should follow.");
            const auto v = EggItems::number(*value);
            if (!v)
                items.fail(female(i), "\"" + *value + "\" stands where the eggs of her adult time unit " +
                                          plainForm(eggs.size() + 1) + " should be a number.");
            // Compared before the test for negative values, which would otherwise report the
            // closing mark as a negative number of eggs.
            if (*v == -1)
                break;
            if (*v < 0)
                items.fail(female(i), "The eggs of her adult time unit " + plainForm(eggs.size() + 1) + " are negative (" +
                                          generalNumber(*v) + ").");
            // Tested before the value is stored, so at most d values are kept: with d = 3 the
            // fourth one fails. A forgotten -1 shows up here too, as the next serial number is
            // read as eggs.
            if (static_cast<int>(eggs.size()) == d)
                items.fail(female(i), "Her record holds more values than her " + plainForm(d) +
                                          " adult time units, or its closing -1 is missing.");
            eggs.push_back(*v);
        }
        // Either no value or all d of them: with d = 3, one or two values are refused rather than
        // filled up with zeros. Only a lone -1 is lengthened by the resize below.
        if (!eggs.empty() && static_cast<int>(eggs.size()) != d)
            items.fail(female(i), "Her record holds " + plainForm(eggs.size()) + " values for her " + plainForm(d) +
                                      " adult time units (a lone -1 stands for none laid).");
        eggs.resize(static_cast<std::size_t>(d), 0.0);
        f.eggs[i] = std::move(eggs);
    }
    // Records may stand in any order, so a missing one is known only after the last item. No item
    // marks its place, so the message names the file alone.
    for (int i = 1; i <= n; ++i)
        if (s.SexCode[i] == "F" && seenAt[i] == 0)
            throw ProgramEnds(kFecundityErrorTitle,
                              female(i) + "\nFemale no. " + plainForm(i) +
                                  " of the data file has no record; every female needs one (a lone -1 when she laid nothing)." +
                                  kPleaseCorrectEggs,
                              fileName);
    return f;
}

FecundityFile readFecundityFile(const std::string& path, const CohortStore& s)
{
    return parseFecundityFile(readWholeFile(path), s, fileNameOf(path));
}

std::string fecundityTemplate(const CohortStore& s)
{
    std::string t = quotedItem(s.ProjectText + " - eggs per female and adult time unit") + "\r\n";
    for (int i = 1; i <= s.CohortSize; ++i) {
        if (s.SexCode[i] != "F")
            continue;
        t += plainForm(i);
        const int d = adultDuration(s, i);
        for (int k = 0; k < d; ++k) {
            // The break falls before values 0, 20, 40 and so on, which leaves the serial number on
            // a line of its own: 45 adult time units give rows of 20, 20 and 5, with -1 ending the
            // last.
            t += (k % 20 == 0) ? ",\r\n" : ",";
            t += "0";
        }
        t += ",-1\r\n";
    }
    return t;
}

std::string writeFecundityTemplate(const CohortStore& s)
{
    const std::string path = s.OutputBase + kFecundityTemplateSuffix;
    writeOutputFile(path, fecundityTemplate(s));
    return path;
}

std::string writeFecundityTemplateFor(CohortStore& s, const std::string& dataFile, double timeUnit)
{
    // The template is printed from s alone, so the store has to be filled before the last call.
    runCheckPasses(s, dataFile, timeUnit);
    InputDataA(s);
    return writeFecundityTemplate(s);
}

} // namespace kolmar
