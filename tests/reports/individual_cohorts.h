// SPDX-License-Identifier: GPL-3.0-or-later
// Small cohorts for the tables of individuals, read from their data files,
// with the statistics those tables print filled in by hand from the records
// (the statistics of the life table give the same tables: individual_tables_test).
#pragma once

#include <cmath>
#include <initializer_list>

#include "input/read_data_file.h"
#include "store/cohort_store.h"

namespace kolmar::test {

// N, Sum, SumSq, Mean, Var, SD, SE, Min, Max and SqrtN of a list of values.
inline StageStat statOf(std::initializer_list<double> values)
{
    StageStat st;
    for (double v : values) {
        if (st.N == 0 || v > st.Max)
            st.Max = v;
        if (st.N == 0 || v < st.Min)
            st.Min = v;
        ++st.N;
        st.Sum += v;
        st.SumSq += v * v;
    }
    if (st.N > 0)
        st.Mean = st.Sum / st.N;
    if (st.N > 1) {
        st.Var = (st.SumSq - st.Sum * st.Sum / st.N) / (st.N - 1);
        st.SD = std::sqrt(st.Var);
        st.SE = st.SD / std::sqrt(st.N);
        st.SqrtN = std::sqrt(st.N);
    }
    return st;
}

// m = 4, TimeUnit 1, four individuals:
//   1 F  egg 2, larva 3 (eats 2, 5, 5), pupa 6, adult 2 (eats 1, 1)       lives 13
//   2 M  egg 2, larva 3 (eats 3, 4, 4.5), pupa 5, adult 3 (eats 2, 2, 2)  lives 13
//   3 N  egg 3, larva 2 (eats 3, 5), died after 4 units as a pupa         lives 9
//   4 N  egg 2, died after 3 units as a larva having eaten 3 and 4        lives 5
inline const char* kLadybirds =
    "Ladybird test\nA. User\nTreatment 25C\n4\n3,4\n"
    "F,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,N\nLarva,Pupa\n"
    "1,F,2,3,6,2,-1,2,5,5,-1,-1,1,1,-1\n"
    "2,M,2,3,5,3,-1,3,4,4.5,-1,-1,2,2,2,-1\n"
    "3,N,3,2,-4,-1,3,5,-1,-1\n"
    "4,N,2,-3,-1,3,4,-1\n";

inline CohortStore ladybirds()
{
    CohortStore s;
    readDataText(s, kLadybirds);
    // Durations.
    s.DurStat[1] = statOf({2, 2, 3, 2});
    s.DurStat[2] = statOf({3, 3, 2});
    s.DurStat[3] = statOf({6, 5});
    s.DurStat[4] = statOf({2, 3});
    s.CumDurStat[3] = statOf({11, 10});
    s.PreadultDuration[1] = 11;
    s.PreadultDuration[2] = 10;
    const double longevity[] = {0, 13, 13, 9, 5};
    for (int i = 1; i <= 4; ++i) {
        s.IndLongevity[i] = longevity[i];
        s.IndLongevityUnits[i] = static_cast<int>(longevity[i]);
    }
    s.LongevityStat = statOf({13, 13, 9, 5});
    const double durMax[] = {0, 3, 3, 6, 3}, durMin[] = {0, 2, 2, 5, 2};
    for (int j = 1; j <= 4; ++j) {
        s.StageDurMax[j] = durMax[j];
        s.StageDurMin[j] = durMin[j];
    }
    s.FemaleAdultDurMax = 2;
    s.MaleAdultDurMax = 3;

    // Consumption of the individuals that completed each stage, and of those that entered it.
    s.ConsStat[1] = statOf({0, 0, 0, 0});
    s.ConsStat[2] = statOf({12, 11.5, 8});
    s.ConsStat[3] = statOf({0, 0});
    s.ConsStat[4] = statOf({2, 6});
    s.EntConsStat[1] = statOf({0, 0, 0, 0});
    s.EntConsStat[2] = statOf({12, 11.5, 8, 7});
    s.EntConsStat[3] = statOf({0, 0, 0});
    s.EntConsStat[4] = statOf({2, 6});
    s.TypeConsStat(1, 4) = statOf({2});
    s.TypeConsStat(2, 4) = statOf({6});
    s.AdultEntrants = 2;
    s.FemaleEntrants = 1;
    s.MaleEntrants = 1;

    // Lifetime totals and their extremes.
    const double total[] = {0, 14, 17.5, 8, 7};
    for (int i = 1; i <= 4; ++i)
        s.TotalConsumption[i] = total[i];
    s.TotalConsStat = statOf({14, 17.5, 8, 7});
    s.TotalConsMax = 17.5;
    s.FemaleTotalMax = s.FemaleTotalMin = 14;
    s.MaleTotalMax = s.MaleTotalMin = 17.5;
    s.FemaleAdultConsMax = s.FemaleAdultConsMin = 2;
    s.MaleAdultConsMax = s.MaleAdultConsMin = 6;
    s.AdultConsMax = 6;
    s.AdultConsMin = 2;
    s.EffectivePredators = 4;
    s.EffectiveSum = 46.5;
    s.MeanEffectivePredation = 46.5 / 4;
    return s;
}

// m = 2 (nymph, adult), TimeUnit 1, three individuals and a daily table of one
// page (MaxReadAge 6):
//   1 F  nymph 2 (eats 1.4, 0), adult 4 (eats nothing)   lives 6
//   2 M  nymph 3 (eats 0, 1.4, 0), adult 2 (eats nothing) lives 5
//   3 N  died after 1 unit as a nymph, eating nothing    lives 1
// The daily sums are 1.4 at ages 0 and 1 and 0 elsewhere; the adults eat
// nothing, so their extremes of adult consumption stay 0.
inline const char* kMites = "Mite test\nB. User\nTreatment 20C\n3\n3,2\n"
                            "F,Nymph,Female\nM,Nymph,Male\nN,Nymph,N\nNymph,Nymph\n"
                            "1,F,2,4,1.4,0,-1,0,0,0,0,-1\n"
                            "2,M,3,2,0,1.4,0,-1,0,0,-1\n"
                            "3,N,-1,-1\n";

inline CohortStore mites()
{
    CohortStore s;
    readDataText(s, kMites);
    s.DurStat[1] = statOf({2, 3});
    s.DurStat[2] = statOf({4, 2});
    s.PreadultDuration[1] = 2;
    s.PreadultDuration[2] = 3;
    s.LongevityStat = statOf({6, 5, 1});
    s.StageDurMax[1] = 3;
    s.StageDurMin[1] = 2;
    s.StageDurMax[2] = 4;
    s.StageDurMin[2] = 2;
    s.FemaleAdultDurMax = 4;
    s.MaleAdultDurMax = 2;
    const int units[] = {0, 6, 5, 1};
    for (int i = 1; i <= 3; ++i) {
        s.IndLongevityUnits[i] = units[i];
        s.IndLongevity[i] = units[i];
    }
    const int alive[] = {3, 2, 2, 2, 2, 1};
    for (int x = 0; x <= 5; ++x)
        s.AliveCount[x] = alive[x];
    s.DailyConsStat[0] = statOf({1.4, 0, 0});
    s.DailyConsStat[1] = statOf({0, 1.4});
    for (int x = 2; x <= 4; ++x)
        s.DailyConsStat[x] = statOf({0, 0});
    s.DailyConsStat[5] = statOf({0});
    // The daily sums leave out individual 3's end mark at age 2.
    s.AgeDailySum[0] = 1.4;
    s.AgeDailySum[1] = 1.4;
    s.AgeDailySumTotal = 1.4 + 1.4;
    s.ConsStat[1] = statOf({1.4, 1.4});
    s.ConsStat[2] = statOf({0, 0});
    s.EntConsStat[1] = statOf({1.4, 1.4, 0});
    s.EntConsStat[2] = statOf({0, 0});
    s.TypeConsStat(1, 2) = statOf({0});
    s.TypeConsStat(2, 2) = statOf({0});
    s.AdultEntrants = 2;
    s.FemaleEntrants = s.MaleEntrants = 1;
    s.TotalConsumption[1] = s.TotalConsumption[2] = 1.4;
    s.TotalConsStat = statOf({1.4, 1.4, 0});
    s.FemaleTotalMax = s.FemaleTotalMin = s.MaleTotalMax = s.MaleTotalMin = 1.4;
    s.TotalConsMax = 1.4;
    s.MaxDailyConsumption = 1.4;
    s.EffectivePredators = 2;
    s.EffectiveSum = 2.8;
    s.MeanEffectivePredation = 1.4;
    return s;
}

// m = 10 (egg, seven larval instars L1..L7, pupa, adult), one female: every
// stage 1 unit, the adult 2; instar Lk eats k, the adult 3 and 3. Its stage
// duration and consumption tables have two parts.
inline const char* kLacewing = "Lacewing test\nC. User\nTreatment 22C\n1\n3,10\n"
                               "F,Egg,L1,L2,L3,L4,L5,L6,L7,Pupa,Female\n"
                               "M,Egg,L1,L2,L3,L4,L5,L6,L7,Pupa,Male\n"
                               "N,Egg,L1,L2,L3,L4,L5,L6,L7,Pupa,N\nL1,L7\n"
                               "1,F,1,1,1,1,1,1,1,1,1,2,-1,1,-1,2,-1,3,-1,4,-1,5,-1,6,-1,7,-1,-1,3,3,-1\n";

inline CohortStore lacewing()
{
    CohortStore s;
    readDataText(s, kLacewing);
    for (int j = 1; j <= 10; ++j) {
        const double d = j == 10 ? 2 : 1;
        const double eaten = j >= 2 && j <= 8 ? j - 1 : j == 10 ? 6 : 0;
        s.DurStat[j] = statOf({d});
        s.StageDurMax[j] = s.StageDurMin[j] = d;
        s.ConsStat[j] = s.EntConsStat[j] = statOf({eaten});
    }
    s.CumDurStat[9] = statOf({9});
    s.PreadultDuration[1] = 9;
    s.IndLongevity[1] = 11;
    s.IndLongevityUnits[1] = 11;
    s.LongevityStat = statOf({11});
    s.FemaleAdultDurMax = 2;
    s.TypeConsStat(1, 10) = statOf({6});
    s.FemaleAdultConsMax = s.FemaleAdultConsMin = 6;
    s.AdultConsMax = s.AdultConsMin = 6;
    s.AdultEntrants = s.FemaleEntrants = 1;
    s.TotalConsumption[1] = 34;
    s.TotalConsStat = statOf({34});
    s.TotalConsMax = 34;
    s.FemaleTotalMax = s.FemaleTotalMin = 34;
    s.EffectivePredators = 1;
    s.EffectiveSum = 34;
    s.MeanEffectivePredation = 34;
    return s;
}

// m = 2, two N individuals that died in stage 1 (after 2 units eating 1, and
// after 3 units eating nothing): no stage completed, no adult.
inline const char* kNoAdults = "Spider mite test\nD. User\nTreatment 30C\n2\n3,2\n"
                               "F,Nymph,Female\nM,Nymph,Male\nN,Nymph,N\nNymph,Nymph\n"
                               "1,N,-2,1,-1\n"
                               "2,N,-3,-1\n";

inline CohortStore noAdults()
{
    CohortStore s;
    readDataText(s, kNoAdults);
    s.IndLongevity[1] = s.IndLongevityUnits[1] = 2;
    s.IndLongevity[2] = s.IndLongevityUnits[2] = 3;
    s.LongevityStat = statOf({2, 3});
    s.EntConsStat[1] = statOf({1, 0});
    s.TotalConsumption[1] = 1;
    s.TotalConsStat = statOf({1, 0});
    s.TotalConsMax = 1;
    s.EffectivePredators = 1;
    s.EffectiveSum = 1;
    s.MeanEffectivePredation = 1;
    return s;
}

} // namespace kolmar::test
