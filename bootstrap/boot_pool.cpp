// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/boot_pool.h"

#include <algorithm>
#include <cmath>

#include "input/item_reader.h"
#include "input/read_data_file.h"
#include "consumption/stage_statistics.h"
#include "store/print_layout.h"
#include "store/errors.h"

namespace kolmar {

SlotLayout SlotLayout::make(int m)
{
    SlotLayout L;
    L.m = m;
    const int used = 5 * m + 3;
    L.W = (used + 3) / 4 * 4;
    return L;
}

namespace {

// The individual's stage columns day by day, as the age-stage walk places it:
// stage j on |d(i,j)| consecutive ages, a male's adult days in column m+1.
std::vector<StageInterval> stageIntervals(const CohortStore& p, int a)
{
    const int m = p.StageCount;
    const bool female = p.SexCode[a] == "F";
    std::vector<StageInterval> out;
    int start = 0;
    for (int j = 1; j <= m; ++j) {
        const double d = p.StageDuration(a, j);
        if (d == 0)
            break;
        StageInterval iv;
        iv.col = stageColumn(j, m, p.SexCode[a] == "M");
        iv.start = start;
        iv.len = static_cast<int>(std::fabs(d));
        if (d > 0 && j < m)
            iv.devCol = (j == m - 1 && !female) ? m : j;
        out.push_back(iv);
        start += iv.len;
        if (d < 0)
            break;
    }
    return out;
}

bool covers(const std::vector<StageInterval>& ivs, int x, int col)
{
    for (const StageInterval& iv : ivs)
        if (iv.col == col && x >= iv.start && x < iv.start + iv.len)
            return true;
    return false;
}

void fillRow(const CohortStore& s, const CohortStore& p, const SlotLayout& L, int a, double* val)
{
    const int m = p.StageCount;
    const double u = s.TimeUnit;
    double cum = 0;
    for (int j = 1; j <= m; ++j) {
        const double d = p.StageDuration(a, j);
        val[L.dur(j)] = u * d;
        cum += d;
        if (j >= 2)
            val[L.cum(j)] = u * cum;
        val[L.isc(j)] = p.IndStageConsumption(a, j);
    }
    val[L.entPre()] = enteredPreadultConsumption(p, a);
    double pre = 0;
    for (int k = 1; k < m; ++k)
        pre += p.IndStageConsumption(a, k);
    val[L.survPre()] = pre;
}

PoolClass poolClass(const CohortStore& p, int a)
{
    PoolClass c;
    c.sex = p.SexCode[a];
    while (c.completed < p.StageCount && p.StageDuration(a, c.completed + 1) > 0)
        ++c.completed;
    c.died = c.completed < p.StageCount && p.StageDuration(a, c.completed + 1) < 0;
    return c;
}

// The consumption values of individual a at the ages and columns where the
// data file reader adds them to T(x,j).
void consumptionRuns(const CohortStore& p, int a, BootPool& pool)
{
    const int m = p.StageCount;
    const std::string& code = p.SexCode[a];
    int cursor = 0;
    for (int j = 1; j <= m; ++j) {
        const double duration = p.StageDuration(a, j);
        if (duration == 0)
            break;
        const bool dies = duration < 0;
        const int d = static_cast<int>(std::fabs(duration));
        ConsumptionRun run;
        run.col = stageColumn(j, m, code == "M");
        run.start = cursor;
        run.offset = static_cast<int>(pool.runValues.size());
        const std::vector<double>& raw = p.rawConsumption(a, j);
        for (std::size_t k = 1; k <= raw.size(); ++k) {
            const double v = raw[k - 1];
            if (v == -1) {
                cursor += d - static_cast<int>(k) + 1;
                break;
            }
            pool.runValues.push_back(v);
            ++run.len;
            ++cursor;
        }
        if (run.len > 0)
            pool.runs[a].push_back(run);
        if (dies)
            break;
    }
}

} // namespace

BootPool makeBootPool(const CohortStore& s, const CohortStore& p)
{
    BootPool pool;
    const int n = p.CohortSize;
    const int m = p.StageCount;
    pool.PoolSize = n;
    pool.PoolMaxAge = p.MaxReadAge;
    pool.m = m;
    pool.slotLayout = SlotLayout::make(m);
    const SlotLayout& L = pool.slotLayout;
    pool.rows.assign(static_cast<std::size_t>(n + 1) * L.W, 0.0);
    pool.classOf.assign(n + 1, 0);
    pool.lifeSpan.assign(n + 1, 0.0);
    pool.intervals.assign(n + 1, {});
    pool.runs.assign(n + 1, {});
    pool.strays.assign(n + 1, {});

    for (int a = 1; a <= n; ++a) {
        double* val = pool.rows.data() + static_cast<std::size_t>(a) * L.W;
        fillRow(s, p, L, a, val);
        const PoolClass c = poolClass(p, a);
        int k = 0;
        while (k < static_cast<int>(pool.classes.size()) &&
               !(pool.classes[k].sex == c.sex && pool.classes[k].completed == c.completed && pool.classes[k].died == c.died))
            ++k;
        if (k == static_cast<int>(pool.classes.size()))
            pool.classes.push_back(c);
        pool.classOf[a] = k;
        pool.lifeSpan[a] = p.LifeSpan[a];
        pool.intervals[a] = stageIntervals(p, a);
        for (const StageInterval& iv : pool.intervals[a])
            val[L.days(iv.col)] += iv.len;

        consumptionRuns(p, a, pool);
        for (const ConsumptionRun& run : pool.runs[a]) {
            for (int k = 0; k < run.len; ++k) {
                const double v = pool.runValues[static_cast<std::size_t>(run.offset + k)];
                const int x = run.start + k;
                if (v == 0)
                    continue;
                if (covers(pool.intervals[a], x, run.col)) {
                    val[L.colT(run.col)] += v;
                } else {
                    pool.strays[a].push_back({x, run.col, v});
                    pool.runValues[static_cast<std::size_t>(run.offset + k)] = 0;
                }
            }
        }
    }

    pool.ProjectText = p.ProjectText;
    pool.UserText = p.UserText;
    pool.DateText = p.DateText;
    pool.TypeCount = p.TypeCount;
    pool.StageCount = p.StageCount;
    pool.TypeCode = p.TypeCode;
    pool.StageName = p.StageName;
    pool.SpecialGroup = p.SpecialGroup;
    return pool;
}

void InputDataForBootstrap(const CohortStore& s, BootPool& pool)
{
    CohortStore p;
    readDataText(p, readWholeFile(s.DataFilePath));
    if (p.CohortSize != s.CohortSize || p.StageCount != s.StageCount || p.TypeCount != s.TypeCount)
        throw ProgramEnds(kDataFileErrorTitle,
                          "The data file " + s.DataFilePath +
                              " has changed since the Basic Run (its cohort size, sex types or stages differ)." +
                              kPleaseCorrect);
    pool = makeBootPool(s, p);
}

void adoptPoolHeader(CohortStore& s, const BootPool& pool)
{
    s.ProjectText = pool.ProjectText;
    s.UserText = pool.UserText;
    s.DateText = pool.DateText;
    s.TypeCount = pool.TypeCount;
    s.StageCount = pool.StageCount;
    for (int t = 1; t <= pool.TypeCount; ++t) {
        s.TypeCode[t] = pool.TypeCode[t];
        for (int j = 1; j <= pool.StageCount; ++j)
            s.StageName(t, j) = pool.StageName(t, j);
    }
    s.SpecialGroup = pool.SpecialGroup;
    s.PoolSize = pool.PoolSize;
}

} // namespace kolmar
