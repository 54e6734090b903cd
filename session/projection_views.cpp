// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/projection_views.h"

#include <functional>

namespace kolmar::session {

namespace {

constexpr int kDecimals = 2;
const char* const kBandHeadings[] = {" 2.5%", " 50%", " 97.5%"};

struct Column {
    std::string heading;
    std::function<double(long long)> value;
};

// A table of the columns at the times t kept, rounded and in full.
ProjectionTable tableOf(const std::string& caption, const std::vector<Column>& columns,
                        const std::vector<long long>& times)
{
    ProjectionTable t{caption, TextTable(static_cast<int>(times.size()) + 1, static_cast<int>(columns.size())),
                      TextTable(static_cast<int>(times.size()) + 1, static_cast<int>(columns.size()))};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int col = static_cast<int>(c);
        t.shown.at(0, col) = t.full.at(0, col) = columns[c].heading;
        for (std::size_t k = 0; k < times.size(); ++k) {
            const double v = columns[c].value(times[k]);
            t.shown.at(static_cast<int>(k) + 1, col) = roundedText(v, kDecimals);
            t.full.at(static_cast<int>(k) + 1, col) = generalText(v);
        }
    }
    return t;
}

// The column of a figure, then its three percentiles after the bootstrap.
void banded(std::vector<Column>& columns, const ProjectionReport& r, const std::string& heading, int q,
            const std::vector<double>& values)
{
    columns.push_back({heading, [&values](long long t) { return values[static_cast<std::size_t>(t)]; }});
    if (r.bands)
        for (int k = 0; k < 3; ++k)
            columns.push_back({heading + kBandHeadings[k], [&r, q, k](long long t) { return r.bands->at(t, q, k); }});
}

} // namespace

std::vector<ProjectionFigure> projectionFigures(const ProjectionReport& r)
{
    const ProjectionSeries& S = *r.series;
    const long long T = S.steps;
    const auto last = static_cast<std::size_t>(T);
    std::vector<ProjectionFigure> out;
    const double day = static_cast<double>(T) * S.timeUnit;
    out.push_back({"Day", generalText(day), generalText(day), {}, {}});
    auto add = [&](const char* label, double v, int q) {
        ProjectionFigure f{label, roundedText(v, kDecimals), generalText(v), {}, {}};
        if (r.bands) {
            const double lo = r.bands->at(T, q, 0), hi = r.bands->at(T, q, 2);
            f.band = roundedText(lo, kDecimals) + " to " + roundedText(hi, kDecimals);
            f.bandFull = generalText(lo) + " to " + generalText(hi);
        }
        out.push_back(f);
    };
    add("N(t)", S.N[last], S.m + 2);
    add("C(t)", S.C[last], S.m + 3);
    add("Cumulative consumption", S.cumulative[last], S.m + 4);
    return out;
}

std::vector<ProjectionTable> projectionTables(const CohortStore& s, const ProjectionReport& r)
{
    const ProjectionSeries& S = *r.series;
    const int m = S.m;
    std::vector<long long> reported, all;
    for (long long t = 0; t <= S.steps; ++t) {
        all.push_back(t);
        if (reportedTime(t, S.steps, S.timeUnit))
            reported.push_back(t);
    }
    const Column day{"Day", [&S](long long t) { return static_cast<double>(t) * S.timeUnit; }};
    const Column step{"t", [](long long t) { return static_cast<double>(t); }};

    std::vector<ProjectionTable> tables;
    std::vector<Column> every{day};
    banded(every, r, "N(t)", m + 2, S.N);
    banded(every, r, "C(t)", m + 3, S.C);
    banded(every, r, "Cumulative C", m + 4, S.cumulative);
    tables.push_back(tableOf("Every 10 days", every, reported));

    std::vector<Column> byStage{day, step};
    const std::vector<std::string> names = projectionStageNames(s);
    for (int j = 1; j <= m + 1; ++j)
        byStage.push_back({names[static_cast<std::size_t>(j - 1)], [&S, j](long long t) { return S.stage(t, j); }});
    byStage.push_back({"N(t)", [&S](long long t) { return S.N[static_cast<std::size_t>(t)]; }});
    tables.push_back(tableOf("By stage", byStage, all));

    std::vector<Column> consumption{day, step};
    consumption.push_back({"C(t)", [&S](long long t) { return S.C[static_cast<std::size_t>(t)]; }});
    consumption.push_back({"C(t) per day", [&S](long long t) { return S.C[static_cast<std::size_t>(t)] / S.timeUnit; }});
    consumption.push_back({"Cumulative C", [&S](long long t) { return S.cumulative[static_cast<std::size_t>(t)]; }});
    tables.push_back(tableOf("Consumption", consumption, all));
    return tables;
}

} // namespace kolmar::session
