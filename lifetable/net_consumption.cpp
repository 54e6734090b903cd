#include "lifetable/net_consumption.h"

namespace kolmar {

void life05(CohortStore& s)
{
    s.flow("life05");
    const int m = s.StageCount;
    s.SumLxCx = 0;
    for (int x = 0; x <= s.MaxAge; ++x) {
        const double* c = s.Cxj.row(x);
        const double* sx = s.Sxj.row(x);
        double lxcx = 0;
        for (int j = 1; j <= m + 1; ++j)
            lxcx += c[j] * sx[j];
        s.AgeAxis[x] = x;
        s.LxCx[x] = lxcx;
        s.Cx[x] = s.Lx[x] > 0 ? lxcx / s.Lx[x] : 0.0;
        s.SumLxCx += lxcx;
    }
}

namespace {

void setDailyRate(CohortStore& s, int j)
{
    const double rate = s.StageIndDays[j] != 0 ? s.Tj[j] / s.StageIndDays[j] : 0.0;
    s.StageDailyConsumption[j] = rate;
    s.StageDailyConsumptionKept[j] = rate;
}

} // namespace

void CalStageDailyConsump(CohortStore& s)
{
    s.flow("CalStageDailyConsump");
    const int m = s.StageCount;
    s.StageIndDays.fill(0);
    s.Tj.fill(0);
    // The pre-adult stages together: one running sum, stage after stage, each
    // stage over its ages.
    for (int j = 1; j < m; ++j)
        for (int x = 0; x <= s.MaxAge; ++x) {
            s.StageIndDays[m + 3] += s.Nxj(x, j);
            s.Tj[m + 3] += s.Txj(x, j);
        }
    for (int x = 0; x <= s.MaxAge; ++x) {
        const int* n = s.Nxj.row(x);
        const double* t = s.Txj.row(x);
        for (int j = 1; j <= m + 1; ++j) {
            s.StageIndDays[j] += n[j];
            s.Tj[j] += t[j];
        }
        // Both adult columns, age by age.
        s.StageIndDays[m + 2] += n[m] + n[m + 1];
        s.Tj[m + 2] += t[m] + t[m + 1];
    }

    if (s.StageIndDays[m + 3] != 0)
        s.ConsStat[m + 3].Mean = s.Tj[m + 3] / s.CohortSize;
    for (int j = 1; j <= m + 3; ++j)
        setDailyRate(s, j);
}

} // namespace kolmar
