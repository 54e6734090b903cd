// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/spec_boot_sample.h"

#include <climits>
#include <cmath>

#include "input/item_reader.h"
#include "input/read_data_file.h"
#include "store/print_layout.h"
#include "store/errors.h"

namespace kolmar {

namespace {

[[noreturn]] void recordError(const std::string& problem, const std::string& where = {})
{
    throw ProgramEnds(kSampleRecordErrorTitle,
                      problem + "\nPlease choose the bootstrap sample record of this data file.", where);
}

class RecordItems {
public:
    RecordItems(std::string text, std::string fileName) : reader_(std::move(text)), fileName_(std::move(fileName))
    {
        if (const auto problem = notPlainText(reader_.text()))
            recordError(*problem, fileName_);
    }

    std::string text(const std::string& what)
    {
        auto item = reader_.next();
        if (!item)
            fail("The record ends where " + what + " should follow.");
        return *item;
    }

    // A problem at the item read last.
    [[noreturn]] void fail(const std::string& problem) const { failAt(problem, reader_.place()); }
    [[noreturn]] void failAt(const std::string& problem, const ItemPlace& at) const
    {
        recordError(problem, at.describe(fileName_));
    }
    ItemPlace place() const { return reader_.place(); }

    double number(const std::string& what)
    {
        const std::string item = text(what);
        const auto v = parseNumberItem(item);
        if (!v)
            fail("\"" + item + "\" stands where " + what + " should be a number.");
        return *v;
    }

    // A whole number within low..high.
    int whole(const std::string& what, double low, double high)
    {
        const double v = number("the " + what);
        if (v != std::trunc(v) || v < low || v > high)
            fail("The " + what + " (" + generalNumber(v) + ") is not a whole number from " +
                        generalNumber(low) + " to " + generalNumber(high) + ".");
        return static_cast<int>(v);
    }

private:
    ItemReader reader_;
    std::string fileName_;
};

// Every individual of the new cohort must name an individual of the data file.
void requireSampleFits(const SpecBootSample& sample, int cohortSize)
{
    const int listed = static_cast<int>(sample.SpecSample.size()) - 1;
    if (listed < cohortSize)
        recordError("The record lists " + plainForm(listed) + " individuals, fewer than the " +
                    plainForm(cohortSize) + " of the data file.");
    for (int i = 1; i <= cohortSize; ++i) {
        const int k = sample.SpecSample[i];
        if (k < 1 || k > cohortSize)
            recordError("Drawing " + plainForm(i) + " of the sample names individual no. " + plainForm(k) +
                        "; the data file holds individuals 1 to " + plainForm(cohortSize) + ".");
    }
}

// A text item written without quotes where it reads back as itself.
std::string bareText(const std::string& t) { return textItem(t); }

} // namespace

SpecBootSample readSpecBootSampleText(const std::string& text, int cohortSize, const std::string& fileName)
{
    RecordItems items(text, fileName);
    SpecBootSample sample;
    sample.SpecText1 = items.text("the first text");
    sample.SpecText2 = items.text("the second text");
    sample.SpecText3 = items.text("the third text");
    items.text("the label of the first number");
    items.number("the first number");
    items.text("the label of the sample size");
    sample.SpecSampleSize = items.whole("sample size", 0, INT_MAX);
    const ItemPlace sizePlace = items.place();
    items.text("the label of the sample number");
    sample.SpecSampleNo = items.whole("sample number", INT_MIN + 1.0, INT_MAX);

    // Serial numbers in drawing order. More than the cohort: the first
    // CohortSize are used; only those must name an individual of the file.
    const int n = sample.SpecSampleSize;
    if (n < cohortSize)
        items.failAt("The record lists " + plainForm(n) + " individuals, fewer than the " + plainForm(cohortSize) +
                         " of the data file.",
                     sizePlace);
    sample.SpecSample.push_back(0);
    for (int i = 1; i <= n; ++i) {
        const double k = items.number("individual " + plainForm(i) + " of the sample");
        if (i <= cohortSize && (k != std::trunc(k) || k < 1 || k > cohortSize))
            items.fail("Drawing " + plainForm(i) + " of the sample names individual no. " + generalNumber(k) +
                        "; the data file holds individuals 1 to " + plainForm(cohortSize) + ".");
        sample.SpecSample.push_back(i <= cohortSize ? static_cast<int>(k) : 0);
    }
    // Items 8 and 9 (two labelled numbers) are not used.
    return sample;
}

SpecBootSample InputSpecBootSample(const CohortStore& s, const std::string& path)
{
    return readSpecBootSampleText(readWholeFile(path), s.CohortSize, fileNameOf(path));
}

std::string specBootSampleBytes(const CohortStore& s, const SpecBootSample& sample)
{
    requireSampleFits(sample, s.CohortSize);
    const int m = s.StageCount;
    Printer p;
    p.record({sample.SpecText1 + ": " + plainForm(sample.SpecSampleNo)});
    p.record({sample.SpecText3});
    p.record({sample.SpecText2});
    p.record({s.CohortSize});
    p.record({s.TypeCount, s.StageCount});
    for (int t = 1; t <= s.TypeCount; ++t) {
        p.text(bareText(s.TypeCode[t]));
        for (int j = 1; j <= m; ++j)
            p.text(",").text(bareText(s.StageName(t, j)));
        p.endl();
    }
    p.record({s.SpecialGroup[1], s.SpecialGroup[2]});

    for (int i = 1; i <= s.CohortSize; ++i) {
        const int k = sample.SpecSample[i];
        const std::string& code = s.SexCode[k];
        p.num(i).text(",").text(code).text(",");
        // Durations up to the adult stage, or up to the (negative) stage of death.
        for (int j = 1; j <= m; ++j) {
            const double d = s.StageDuration(k, j);
            p.num(d);
            if (d <= 0 || j == m)
                break;
            p.text(",");
        }
        p.endl();
        // One line per stage list, each value followed by "," up to the closing -1.
        for (int j = 1; j <= m; ++j) {
            const double d = s.StageDuration(k, j);
            if (d == 0)
                break;
            const std::vector<double>& list = s.rawConsumption(k, j);
            for (std::size_t v = 0; v < list.size(); ++v) {
                p.num(list[v]);
                if (list[v] == -1 || v + 1 == list.size())
                    break; // a list of d+1 values has no closing -1
                p.text(",");
            }
            p.endl();
            if (d < 0)
                break; // the record ends with the stage of death
        }
    }
    return p.take();
}

std::string WriteSpecBootSampleFile(CohortStore& s, const SpecBootSample& sample)
{
    InputDataA(s);
    const std::string bytes = specBootSampleBytes(s, sample);
    const std::string path = s.OutputBase + kSpecSampleSuffix + plainForm(sample.SpecSampleNo) + ".txt";
    writeOutputFile(path, bytes);
    return path;
}

} // namespace kolmar
