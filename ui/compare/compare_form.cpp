// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/compare/compare_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "session/answers.h"
#include "session/session.h"
#include "session/views.h"

namespace kolmar::ui {

namespace {

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<CompareFormRow> trimmedRows(const CompareForm& form)
{
    std::vector<CompareFormRow> rows;
    for (const CompareFormRow& r : form.rows)
        rows.push_back({trimmed(r.dataFile), trimmed(r.file11), trimmed(r.sasd10a)});
    return rows;
}

} // namespace

CompareFormCheck compareOptionsFromForm(const CompareForm& form)
{
    const auto fail = [](std::string message) { return CompareFormCheck{std::nullopt, std::move(message)}; };
    const std::vector<CompareFormRow> rows = trimmedRows(form);
    CompareOptions o;
    std::size_t with11 = 0, with10a = 0, withEggs = 0;
    for (const CompareFormRow& r : rows) {
        if (r.dataFile.empty())
            return fail("Every treatment needs its data file.");
        o.dataFiles.push_back(r.dataFile);
        with11 += !r.file11.empty();
        with10a += !r.sasd10a.empty();
    }
    std::vector<std::string> eggs;
    for (std::size_t k = 0; k < rows.size(); ++k)
        eggs.push_back(k < form.fecundity.size() ? trimmed(form.fecundity[k]) : std::string());
    for (const std::string& e : eggs)
        withEggs += !e.empty();
    if (rows.size() < 2)
        return fail("Add at least two data files, one per treatment.");
    if (with11 != 0 && with11 != rows.size())
        return fail("Give a file no. 11 for every data file, or for none.");
    if (with10a != 0 && with10a != rows.size())
        return fail("Give a file 10A for every data file, or for none.");
    if (with10a != 0 && with11 == 0)
        return fail("Files 10A need the life table's samples: give the files no. 11 too.");
    if (withEggs != 0 && withEggs != rows.size())
        return fail("Give a fecundity file for every data file, or for none.");
    if (withEggs != 0 && with11 != 0)
        return fail("The fecundity files give each treatment its own life table and samples: give no files no. 11 "
                    "or 10A with them.");
    if (withEggs != 0)
        o.fecundity = eggs;
    for (const CompareFormRow& r : rows) {
        if (with11 != 0)
            o.file11.push_back(r.file11);
        if (with10a != 0)
            o.sasd10a.push_back(r.sasd10a);
    }

    const std::string b = trimmed(form.replicates);
    if (!b.empty()) {
        if (const auto fault = session::replicatesFault(b))
            return fail(*fault);
        o.replicates = session::replicatesAnswer(b);
    }
    const std::string seed = trimmed(form.seed);
    if (!seed.empty()) {
        CompareOptions seeded = o;
        seeded.seed = 0;
        if (seedWithFiles11(seeded))
            return fail("The seed is for own samples; with files no. 11 the life table's samples are used. "
                        "Leave the seed empty.");
        if (const auto fault = session::seedFault(seed))
            return fail(*fault);
        o.seed = *session::seedValue(seed);
    }
    if (const auto fault = session::timeUnitFault(trimmed(form.timeUnit)))
        return fail(*fault);
    o.timeUnit = *session::typedTimeUnit(trimmed(form.timeUnit));
    o.outBase = trimmed(form.outBase);
    o.threads = form.threads;
    return {std::move(o), {}};
}

std::string defaultOutBase(const CompareForm& form)
{
    std::vector<std::string> files;
    for (const CompareFormRow& r : trimmedRows(form))
        if (!r.dataFile.empty())
            files.push_back(r.dataFile);
    return files.empty() ? std::string() : defaultCompareBase(files);
}

std::string tableNumber(double value)
{
    if (!std::isfinite(value))
        return "-";
    // Not printf: the window's locale must not turn the point into a comma.
    char text[32];
    const auto res = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, res.ptr);
}

TableRows letterRows(const CompareResult& result)
{
    TableRows rows;
    for (const TreatmentLetters& l : result.letters)
        rows.push_back({l.parameter, l.treatment, tableNumber(l.estimate), tableNumber(l.se), l.letters});
    return rows;
}

TableRows pairRows(const CompareResult& result)
{
    TableRows rows;
    for (const PairComparison& c : result.pairs)
        rows.push_back({c.parameter, c.treatmentA, c.treatmentB, tableNumber(c.estimateA), tableNumber(c.estimateB),
                        tableNumber(c.difference), tableNumber(c.meanD), tableNumber(c.seD), tableNumber(c.lower),
                        tableNumber(c.upper), tableNumber(c.p), c.significant ? "yes" : "no"});
    return rows;
}

} // namespace kolmar::ui
