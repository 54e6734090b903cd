// SPDX-License-Identifier: GPL-3.0-or-later
#include "projection/projection_tables.h"

#include <algorithm>

namespace kolmar {

void ProjectionTables::resize(int stages, int ageCount)
{
    m = stages;
    ages = ageCount;
    const std::size_t cells = static_cast<std::size_t>(m + 2) * static_cast<std::size_t>(ages);
    g.assign(cells, 0.0);
    d.assign(cells, 0.0);
    c.assign(cells, 0.0);
    f.assign(static_cast<std::size_t>(ages), 0.0);
}

ProjectionTables cohortTables(const CohortStore& s, const LifeTable& t)
{
    ProjectionTables out;
    const int m = s.StageCount;
    out.resize(m, s.MaxAge + 1);
    for (int j = 1; j <= m + 1; ++j)
        for (int x = 0; x <= s.MaxAge; ++x) {
            out.g[out.at(x, j)] = s.Gxj(x, j);
            out.d[out.at(x, j)] = s.Dxj(x, j);
            out.c[out.at(x, j)] = s.Cxj(x, j);
        }
    for (int x = 0; x <= s.MaxAge; ++x)
        out.f[static_cast<std::size_t>(x)] = t.fxj(x, m);
    out.findAges([&s](int x, int j) { return s.Nxj(x, j); });
    return out;
}

ProjectionIndividuals projectionIndividuals(const CohortStore& s, const EggSchedule& e)
{
    ProjectionIndividuals p;
    p.m = s.StageCount;
    p.ages = s.MaxAge + 1;
    p.size = s.CohortSize;
    p.pool = makeBootPool(s, s);
    p.eggs = &e;
    return p;
}

void sampleTables(const ProjectionIndividuals& p, const std::uint16_t* sample, int n, SampleTablesWork& w,
                  ProjectionTables& out)
{
    const int m = p.m, ages = p.ages;
    out.resize(m, ages);
    const std::size_t cells = out.g.size();
    w.times.assign(static_cast<std::size_t>(p.size) + 1, 0);
    for (auto* v : {&w.alive, &w.stay, &w.develop, &w.consumed})
        v->assign(cells, 0.0);
    w.eggs.assign(static_cast<std::size_t>(ages), 0.0);
    for (int k = 0; k < n; ++k)
        ++w.times[sample[k]];

    const BootPool& pool = p.pool;
    const EggSchedule& e = *p.eggs;
    for (int a = 1; a <= p.size; ++a) {
        const int times = w.times[static_cast<std::size_t>(a)];
        if (times == 0)
            continue;
        const double k = times;
        for (const StageInterval& iv : pool.intervals[static_cast<std::size_t>(a)]) {
            const std::size_t first = out.at(iv.start, iv.col), last = first + static_cast<std::size_t>(iv.len) - 1;
            for (std::size_t i = first; i <= last; ++i)
                w.alive[i] += k;
            for (std::size_t i = first; i < last; ++i)
                w.stay[i] += k;
            if (iv.devCol != 0)
                w.develop[out.at(iv.start + iv.len - 1, iv.devCol)] += k;
        }
        for (const ConsumptionRun& run : pool.runs[static_cast<std::size_t>(a)]) {
            const double* v = &pool.runValues[static_cast<std::size_t>(run.offset)];
            const std::size_t first = out.at(run.start, run.col);
            for (int x = 0; x < run.len; ++x)
                w.consumed[first + static_cast<std::size_t>(x)] += k * v[x];
        }
        const std::vector<double>& laid = e.eggs[static_cast<std::size_t>(a)];
        const auto firstEgg = static_cast<std::size_t>(e.firstEggAge[static_cast<std::size_t>(a)]);
        for (std::size_t x = 0; x < laid.size() && firstEgg + x < static_cast<std::size_t>(ages); ++x)
            w.eggs[firstEgg + x] += k * laid[x];
    }
    // The values outside their individuals' own cells, where the sample has individuals.
    for (int a = 1; a <= p.size; ++a) {
        const int times = w.times[static_cast<std::size_t>(a)];
        if (times == 0)
            continue;
        for (const StrayValue& v : pool.strays[static_cast<std::size_t>(a)])
            if (v.x < ages && w.alive[out.at(v.x, v.col)] > 0)
                w.consumed[out.at(v.x, v.col)] += times * v.v;
    }
    for (int j = 1; j <= m + 1; ++j)
        for (int x = 0; x < ages; ++x) {
            const std::size_t i = out.at(x, j);
            if (w.alive[i] > 0) {
                out.g[i] = w.stay[i] / w.alive[i];
                out.c[i] = w.consumed[i] / w.alive[i];
            }
            // d(x,m) holds the males leaving m-1.
            const double from = w.alive[out.at(x, j == m ? m - 1 : j)];
            if (w.develop[i] > 0)
                out.d[i] = w.develop[i] / from;
        }
    out.findAges([&](int x, int j) { return w.alive[out.at(x, j)]; });
    for (int x = 0; x < ages; ++x) {
        const double females = w.alive[out.at(x, m)];
        if (females > 0)
            out.f[static_cast<std::size_t>(x)] = w.eggs[static_cast<std::size_t>(x)] / females;
    }
}

} // namespace kolmar
