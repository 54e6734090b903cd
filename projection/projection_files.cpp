// SPDX-License-Identifier: GPL-3.0-or-later
#include "projection/projection_files.h"

#include <cmath>

#include "input/data_items.h"
#include "input/item_reader.h"
#include "store/output_file_names.h"

namespace kolmar {

// Formats a finished projection as a fixed-width report and two comma files, and writes them under
// OutputBase. The report and the comma files read the same ProjectionReport, whose series pointer
// must be set while bands may be null. Percentiles are looked up by the figure number q of
// projection_bands.h, so the q passed along with a series has to be the one of that figure. In the
// comma files addName and addBanded build header and row in step: a column gets its three
// percentile columns in both or in neither.
std::vector<std::string> projectionStageNames(const CohortStore& s)
{
    const int m = s.StageCount;
    // The names are read again from the data file into a separate store, so s keeps its own; the
    // file must still be at DataFilePath.
    CohortStore header;
    DataItems items(readWholeFile(s.DataFilePath));
    readHeader(items, header);
    std::vector<std::string> names;
    // The adults have two columns, m and m + 1, so the file's names stop at m - 1: m = 6 gives
    // five names, then Female at index 5 and Male at index 6.
    for (int j = 1; j < m; ++j)
        names.push_back(header.StageName(1, j));
    names.emplace_back("Female");
    names.emplace_back("Male");
    return names;
}

bool reportedTime(long long t, long long steps, double timeUnit)
{
    if (t == steps)
        return true;
    const double day = static_cast<double>(t) * timeUnit;
    const double tens = std::round(day / 10);
    // The day is a rounded product, hence the tolerance, which grows with the day: 1e-9 up to day
    // 1 and 1e-6 at day 1000. With a unit of 0.25, t = 40 is day 10 and is shown; t = 42 is day
    // 10.5, 0.5 away from 10, and is not, unless it is the end. Day 0 counts as a multiple.
    return std::fabs(day - 10 * tens) <= 1e-9 * std::max(1.0, day);
}

std::string projectionStartText(const ProjectionReport& r, double timeUnit)
{
    const ProjectionStart& st = r.start;
    switch (st.kind) {
    case ProjectionStartKind::Stable:
        return "N0 = " + plainForm(st.size) + " at the stable age-stage distribution a(x,j)";
    case ProjectionStartKind::Release: {
        std::string text = "release of";
        // releaseAt is filled for a release, and startFaultFor refuses a number above 0 for a sex
        // without an adult age, so the test of the number also guards the dereference. The age is
        // in time units and becomes days here.
        if (st.females > 0)
            text += " " + plainForm(st.females) + " female adults of age " +
                    plainForm(*r.releaseAt->female * timeUnit) + " days";
        if (st.females > 0 && st.males > 0)
            text += " and";
        if (st.males > 0)
            text += " " + plainForm(st.males) + " male adults of age " + plainForm(*r.releaseAt->male * timeUnit) +
                    " days";
        return text;
    }
    default:
        return "N0 = " + plainForm(st.size) + " eggs of age 0";
    }
}

namespace {

const char* const kBandNames[] = {" 2.5%", " 50%", " 97.5%"};

// A number of the report, rounded to 2 decimals.
void figure(Printer& p, double v) { p.rounded(v, 2); }

void table(Printer& p, const ProjectionReport& r, int q, const char* title, const std::vector<double>& values)
{
    const ProjectionSeries& S = *r.series;
    p.tab(5).text(title).endl();
    p.tab(5).repeat('=', 90).endl();
    p.tab(5).text("Day").tab(15).text("t").tab(25).text("Value");
    if (r.bands)
        p.tab(45).text("2.5%").tab(65).text("50%").tab(85).text("97.5%");
    p.endl();
    p.tab(5).repeat('-', 90).endl();
    for (long long t = 0; t <= S.steps; ++t) {
        if (!reportedTime(t, S.steps, S.timeUnit))
            continue;
        p.tab(5).num(static_cast<double>(t) * S.timeUnit).tab(15).num(static_cast<double>(t)).tab(25);
        figure(p, values[static_cast<std::size_t>(t)]);
        if (r.bands)
            for (int k = 0; k < 3; ++k) {
                // The stops 45, 65 and 85 match those of the headings above.
                p.tab(45 + 20 * k);
                figure(p, r.bands->at(t, q, k));
            }
        p.endl();
    }
    p.tab(5).repeat('-', 90).endl();
}

// The opening records of a comma file: project, date and user lines.
void heading(Printer& p, const CohortStore& s)
{
    p.record({s.ProjectText});
    p.record({s.DateText});
    p.record({s.UserText});
}

// With null bands q is not read, which lets the per-day column pass 0.
void addBanded(std::string& line, double value, const ProjectionBands* bands, long long t, int q)
{
    line += ',';
    Field(value).appendTo(line);
    if (bands)
        for (int k = 0; k < 3; ++k) {
            line += ',';
            Field(bands->at(t, q, k)).appendTo(line);
        }
}

void addName(std::string& line, const std::string& name, bool bands)
{
    line += ',';
    Field(name).appendTo(line);
    if (bands)
        for (const char* b : kBandNames) {
            line += ',';
            Field(name + b).appendTo(line);
        }
}

} // namespace

void printProjectionReport(Printer& p, const CohortStore& s, const LifeTable& t, const ProjectionReport& r)
{
    const ProjectionSeries& S = *r.series;
    const int m = s.StageCount;
    p.tab(5).text("Project: ").text(s.ProjectText).endl();
    p.tab(5).text("User: ").text(s.UserText).endl();
    p.tab(5).text("Treatment code: ").text(s.DateText).endl();
    p.tab(5).text("Fecundity file: ").text(t.title).endl();
    p.line(" ");
    p.tab(5).text("Projection of the population and its consumption. Cohort size n =").num(t.n)
        .text("; one time unit =").num(S.timeUnit).text("day(s).").endl();
    p.tab(5).text("Start: ").text(projectionStartText(r, S.timeUnit)).text(".").endl();
    p.tab(5).text("Horizon:").num(r.horizonDays).text("days; the last time unit t =").num(static_cast<double>(S.steps))
        .text("(day " + plainForm(static_cast<double>(S.steps) * S.timeUnit) + ").").endl();
    // The parameter is the inverse of λ_u, so a stored 0.8 prints as 1.25; it is an optional,
    // dereferenced under the test of t.stable.
    if (t.stable)
        p.tab(5).text("lambda per time unit =").num(1 / *t.parameters.inverseLambdaU).text(" psi =").num(s.Psi)
            .text("(at the stable distribution N grows by lambda and C/N = psi).").endl();
    if (r.bands) {
        p.tab(5).text("Bands: the 2.5%, 50% and 97.5% percentiles at each time over B =").num(r.bands->B)
            .text("samples of the life table");
        // The seed is printed because the samples are drawn from it: the same cohort, start, B and
        // seed give the same bands.
        if (r.seed)
            p.text(" (random seed ").text(std::to_string(*r.seed)).text(")");
        p.text(".").endl();
        if (r.bands->redrawn > 0)
            p.tab(5).text("Samples without eggs were drawn again:").num(static_cast<double>(r.bands->redrawn))
                .text("times.").endl();
    }
    p.line(" ");
    table(p, r, m + 2, "Population size N(t) = sum of n(x,j,t)", S.N);
    p.line(" ");
    table(p, r, m + 4, "Cumulative consumption: sum of C(s) for s = 0..t (C(t) = sum of n(x,j,t) c(x,j))",
          S.cumulative);
    p.tab(5).text("Day = t times the time unit; the rows are the days that are multiples of 10, and the last.").endl();
    p.tab(5).text("Each time unit: n(x+1,j,t+1) = g(x,j)n(x,j,t) + d(x,j-1)n(x,j-1,t); eggs n(0,1,t+1) = sum of "
                  "f(x,female)n(x,female,t).").endl();
    if (r.bands)
        p.tab(5).text("The percentiles hold at each time on its own: they are not a band that one projection stays "
                      "inside.").endl();
    p.line(" ");
}

namespace {

// A comma file by time: the heading, "Day","t" and header's names, then per
// t the day, t and row's fields.
template <class Header, class Row>
std::string byTime(const CohortStore& s, const ProjectionSeries& S, const Header& header, const Row& row)
{
    Printer p;
    heading(p, s);
    // header appends its names with a leading comma, as row does its fields, so this line ends
    // without one.
    std::string line = "\"Day\",\"t\"";
    header(line);
    p.line(line);
    for (long long t = 0; t <= S.steps; ++t) {
        line.clear();
        appendGeneralNumber(line, static_cast<double>(t) * S.timeUnit);
        line += ',';
        appendGeneralNumber(line, static_cast<double>(t));
        row(line, t);
        p.line(line);
    }
    return p.take();
}

} // namespace

std::string projectionByStage(const CohortStore& s, const std::vector<std::string>& names, const ProjectionReport& r)
{
    const ProjectionSeries& S = *r.series;
    const int m = S.m;
    return byTime(
        s, S,
        [&](std::string& line) {
            for (int j = 1; j <= m + 1; ++j)
                addName(line, names[static_cast<std::size_t>(j - 1)], r.bands);
            addName(line, "N", r.bands);
        },
        [&](std::string& line, long long t) {
            for (int j = 1; j <= m + 1; ++j)
                addBanded(line, S.stage(t, j), r.bands, t, j);
            addBanded(line, S.N[static_cast<std::size_t>(t)], r.bands, t, m + 2);
        });
}

std::string projectionConsumption(const CohortStore& s, const ProjectionReport& r)
{
    const ProjectionSeries& S = *r.series;
    const int m = S.m;
    return byTime(
        s, S,
        [&](std::string& line) {
            addName(line, "C (per time unit)", r.bands);
            // The false here must go with the nullptr in the row below, or the names after it
            // would stand three columns away from their values.
            addName(line, "C per day", false);
            addName(line, "Cumulative consumption", r.bands);
        },
        [&](std::string& line, long long t) {
            const auto i = static_cast<std::size_t>(t);
            addBanded(line, S.C[i], r.bands, t, m + 3);
            // The bands hold C per time unit, so this column goes without percentiles. With a unit
            // of 0.5 day, C = 3 gives 6 per day.
            addBanded(line, S.C[i] / S.timeUnit, nullptr, t, 0);
            addBanded(line, S.cumulative[i], r.bands, t, m + 4);
        });
}

void writeProjectionFiles(const CohortStore& s, const LifeTable& t, const ProjectionReport& r)
{
    Printer p;
    printProjectionReport(p, s, t, r);
    writeOutputFile(s.OutputBase + kProjectionReportSuffix, p.bytes());
    // The stage names are needed for this file alone, and getting them reads the data file.
    writeOutputFile(s.OutputBase + kProjectionStagesSuffix, projectionByStage(s, projectionStageNames(s), r));
    writeOutputFile(s.OutputBase + kProjectionConsumptionSuffix, projectionConsumption(s, r));
}

} // namespace kolmar
