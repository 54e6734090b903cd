// SPDX-License-Identifier: GPL-3.0-or-later
#include "consumption/age_stage_matrices.h"

#include <algorithm>
#include <cmath>

namespace kolmar {

namespace {

// Counts per age and stage column, kept as differences along the age axis:
// a run of ages a..b in column j is +1 at (a, j) and -1 at (b+1, j).
struct AgeStageCounts {
    int present[kAgeRows + 1][kStageCols]; // in (x, j)
    int stays[kAgeRows + 1][kStageCols];   // in (x, j) and still in j at x+1
    int passes[kAgeRows][kStageCols];      // in the stage before j at x, in j at x+1 (not differenced)
};

void clearRows(AgeStageCounts& c, int lastAge)
{
    std::fill_n(&c.present[0][0], (lastAge + 2) * kStageCols, 0);
    std::fill_n(&c.stays[0][0], (lastAge + 2) * kStageCols, 0);
    std::fill_n(&c.passes[0][0], (lastAge + 1) * kStageCols, 0);
}

void clearMatrices(CohortStore& s, int m)
{
    for (int x = 0; x <= s.MaxAge; ++x) {
        std::fill_n(s.Nxj.row(x), kStageCols, 0);
        std::fill_n(s.Gxj.row(x), kStageCols, 0.0);
        std::fill_n(s.Dxj.row(x), kStageCols, 0.0);
        std::fill_n(s.Sxj.row(x), kStageCols, 0.0);
        std::fill_n(s.Cxj.row(x), kStageCols, 0.0);
    }
    s.Sj.fill(0);
    s.StageAgeRange.fill(0);
    for (int j = 1; j <= m + 1; ++j) {
        s.StageAgeRange(j, 1) = -1;
        s.StageAgeRange(j, 2) = -1;
    }
}

// Ages a..b (clipped to 0..last) of column j.
inline void addRun(int (*diff)[kStageCols], int a, int b, int j, int last)
{
    b = std::min(b, last);
    if (a > b)
        return;
    ++diff[a][j];
    --diff[b + 1][j];
}

// Each individual's record, stage by stage: it is in stage j on |d(i,j)|
// consecutive ages, stays in j from each of them to the next but the last,
// and on the last age of a completed pre-adult stage passes into the next
// stage (a male into the adult column m+1, recorded as d(x,m)).
void countRecords(const CohortStore& s, AgeStageCounts& c)
{
    const int m = s.StageCount;
    const int last = s.MaxAge;
    for (int i = 1; i <= s.CohortSize; ++i) {
        const bool female = s.SexCode[i] == "F";
        const bool male = s.SexCode[i] == "M";
        const double* duration = s.StageDuration.row(i);
        int age = 0;
        for (int j = 1; j <= m && age <= last; ++j) {
            const double d = duration[j];
            if (d == 0)
                break;
            const int days = static_cast<int>(std::fabs(d));
            const int column = stageColumn(j, m, male);
            const int end = age + days - 1;
            addRun(c.present, age, end, column, last);
            addRun(c.stays, age, std::min(end - 1, last - 1), column, last);
            if (d < 0)
                break;
            if (j < m && end < last)
                ++c.passes[end][(j == m - 1 && !female) ? m : j];
            age = end + 1;
        }
    }
}

} // namespace

void life03(CohortStore& s)
{
    s.flow("life03");
    const int n = s.CohortSize;
    const int m = s.StageCount;
    const int last = s.MaxAge;
    clearMatrices(s, m);

    AgeStageCounts counts; // about 110 kB on the stack; only rows 0..MaxAge+1 are used
    clearRows(counts, last);
    countRecords(s, counts);

    int present[kStageCols] = {};
    int stays[kStageCols] = {};
    for (int x = 0; x <= last; ++x) {
        int* nx = s.Nxj.row(x);
        for (int j = 1; j <= m + 1; ++j) {
            present[j] += counts.present[x][j];
            stays[j] += counts.stays[x][j];
            nx[j] = present[j];
        }
        const double* tx = s.Txj.row(x);
        double* g = s.Gxj.row(x);
        double* d = s.Dxj.row(x);
        double* sx = s.Sxj.row(x);
        double* cx = s.Cxj.row(x);
        for (int j = 1; j <= m + 1; ++j) {
            const int passes = counts.passes[x][j];
            if (passes != 0)
                d[j] = static_cast<double>(passes) / nx[j == m ? m - 1 : j];
            if (nx[j] == 0)
                continue;
            g[j] = static_cast<double>(stays[j]) / nx[j];
            cx[j] = tx[j] / nx[j];
            sx[j] = static_cast<double>(nx[j]) / n;
            s.Sj[j] += sx[j];
            if (s.StageAgeRange(j, 1) < 0)
                s.StageAgeRange(j, 1) = x;
            s.StageAgeRange(j, 2) = x;
        }
    }
    for (int j = 1; j <= m + 1; ++j)
        if (s.StageAgeRange(j, 1) < 0)
            s.StageAgeRange(j, 1) = 0;
}

} // namespace kolmar
