// SPDX-License-Identifier: GPL-3.0-or-later
#include "consumption/net_consumption.h"

#include <algorithm>

namespace kolmar {

// Weights consumption c(x,j) by survival s(x,j) and sums the products by age, by stage and over
// the cohort, next to plain totals of T(x,j). The columns run to m+1 because female and male
// adults are kept apart. life04 goes first: life05 accumulates its LxCx, and CalStageDailyConsump
// divides its stage totals by individual-days. The same net total is reached by several routes,
// which agree up to rounding.
void countStageEntrants(CohortStore& s)
{
    s.StageEntrants.fill(0);
    s.StageEntrantTotal.fill(0);
    for (int j = 1; j <= s.StageCount; ++j) {
        for (int i = 1; i <= s.CohortSize; ++i) {
            // Zero means the stage was never entered; a negative duration, a death in the stage,
            // still counts. Durations 5, -3, 0 count in stages 1 and 2 only.
            if (s.StageDuration(i, j) == 0)
                continue;
            const std::string& code = s.SexCode[i];
            if (code == "F")
                ++s.StageEntrants(j, 0);
            else if (code == "M")
                ++s.StageEntrants(j, 1);
            else if (code == "N")
                ++s.StageEntrants(j, 2);
        }
        s.StageEntrantTotal[j] = s.StageEntrants(j, 0) + s.StageEntrants(j, 1) + s.StageEntrants(j, 2);
    }
}

void computeAgeNetConsumption(CohortStore& s)
{
    const int cols = s.StageCount + 1;
    std::fill(s.Lx.begin(), s.Lx.end(), 0.0);
    std::fill(s.LxCx.begin(), s.LxCx.end(), 0.0);
    std::fill(s.Cx.begin(), s.Cx.end(), 0.0);
    s.SumLxCx = 0;
    for (int x = 0; x <= s.MaxAge; ++x) {
        double lx = 0, lxcx = 0;
        for (int j = 1; j <= cols; ++j) {
            lx += s.Sxj(x, j);
            lxcx += s.Cxj(x, j) * s.Sxj(x, j);
        }
        s.Lx[x] = lx;
        s.LxCx[x] = lxcx;
        // The mean is weighted by survival: s of 0.6 and 0.2 with c of 2 and 6 give 2.4 / 0.8 = 3.
        // An age with no survivors gets 0.
        s.Cx[x] = lx > 0 ? lxcx / lx : 0.0;
        s.SumLxCx += lxcx;
    }
}

void computeStageNetConsumption(CohortStore& s)
{
    const int m = s.StageCount;
    s.Bxj.fill(0);
    s.Zj.fill(0);
    for (int x = 0; x <= s.MaxAge; ++x)
        for (int j = 1; j <= m + 1; ++j) {
            const double b = s.Cxj(x, j) * s.Sxj(x, j);
            s.Bxj(x, j) = b;
            s.Zj[j] += b;
        }
    s.ZPreadult = 0;
    for (int j = 1; j <= m - 1; ++j)
        s.ZPreadult += s.Zj[j];
    s.ZAdult = s.Zj[m] + s.Zj[m + 1];

    // C0 is summed afresh from b(x,j), age after age, so its last digits can differ from the sum
    // of z(j).
    s.C0 = 0;
    for (int x = 0; x <= s.MaxAge; ++x)
        for (int j = 1; j <= m + 1; ++j)
            s.C0 += s.Bxj(x, j);
    s.Dj.fill(0);
    // A column with s(j) = 0 keeps the cleared 0.
    for (int j = 1; j <= m + 1; ++j)
        if (s.Sj[j] != 0)
            s.Dj[j] = s.Zj[j] / s.Sj[j];
    s.SumSj = 0;
    s.SumDjSj = 0;
    for (int j = 1; j <= m + 1; ++j) {
        s.SumSj += s.Sj[j];
        // Multiplying back undoes the division above, so the sum returns to C0 apart from
        // rounding.
        s.SumDjSj += s.Dj[j] * s.Sj[j];
    }
    // Copied only once z(j) is final; a later change to Zj does not reach ZjChart.
    s.ZjChart = s.Zj;
}

void computeTotalConsumption(CohortStore& s)
{
    const int m = s.StageCount;
    s.StageTotalConsumption.fill(0);
    std::fill(s.AgeTotalConsumption.begin(), s.AgeTotalConsumption.end(), 0.0);
    s.TotalCohortConsumption = 0;
    for (int x = 0; x <= s.MaxAge; ++x) {
        for (int j = 1; j <= m + 1; ++j) {
            s.StageTotalConsumption[j] += s.Txj(x, j);
            s.AgeTotalConsumption[x] += s.Txj(x, j);
        }
        // The age's own total is complete only after the stage loop, so it is added here.
        s.TotalCohortConsumption += s.AgeTotalConsumption[x];
    }
    // Slots m+2 and m+3 repeat amounts already held in columns 1..m+1, so adding up the whole
    // array would count them twice.
    for (int x = 0; x <= s.MaxAge; ++x) {
        for (int j = 1; j <= m - 1; ++j)
            s.StageTotalConsumption[m + 3] += s.Txj(x, j);
        s.StageTotalConsumption[m + 2] += s.Txj(x, m) + s.Txj(x, m + 1);
    }
}

void life04(CohortStore& s)
{
    s.flow("life04");
    countStageEntrants(s);
    computeAgeNetConsumption(s);
    computeStageNetConsumption(s);
    computeTotalConsumption(s);
}

void life05(CohortStore& s)
{
    s.flow("life05");
    std::fill(s.AgeAxis.begin(), s.AgeAxis.end(), 0.0);
    std::fill(s.CumLxCx.begin(), s.CumLxCx.end(), 0.0);
    for (int x = 0; x <= s.MaxAge; ++x) {
        s.AgeAxis[x] = x;
        // Age 0 has no predecessor; the test keeps the index from becoming -1.
        s.CumLxCx[x] = (x == 0 ? 0.0 : s.CumLxCx[x - 1]) + s.LxCx[x];
    }
}

namespace {

void setDailyRate(CohortStore& s, int j)
{
    // Needs both Tj and StageIndDays of the column to be final. A column in which nobody spent
    // time gets rate 0.
    const double rate = s.StageIndDays[j] != 0 ? s.Tj[j] / s.StageIndDays[j] : 0.0;
    s.StageDailyConsumption[j] = rate;
    s.StageDailyConsumptionKept[j] = rate;
}

} // namespace

void CalStageDailyConsump(CohortStore& s)
{
    s.flow("CalStageDailyConsump");
    const int m = s.StageCount;
    // The slots are built with +=, so leftovers from an earlier run would be added in.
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
        for (int j = 1; j <= m + 1; ++j)
            s.StageIndDays[j] += n[j];
        // Both adult columns, age by age.
        s.StageIndDays[m + 2] += n[m] + n[m + 1];
    }
    // The stages and both adult columns: the column totals of T(x,j) that
    // life04 formed.
    for (int j = 1; j <= m + 2; ++j)
        s.Tj[j] = s.StageTotalConsumption[j];

    // Only Mean is replaced; the other fields of this slot still describe life01's sample, in
    // which individuals that are neither F nor M count with 0. Running life01 again brings its own
    // mean back.
    if (s.StageIndDays[m + 3] != 0)
        s.ConsStat[m + 3].Mean = s.Tj[m + 3] / s.CohortSize;
    // Comes last because the rates for the combined slots m+2 and m+3 also depend on the sums
    // above.
    for (int j = 1; j <= m + 3; ++j)
        setDailyRate(s, j);
}

} // namespace kolmar
