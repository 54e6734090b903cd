// SPDX-License-Identifier: GPL-3.0-or-later
// A cohort of 10 with the stage statistics that the two tables of mean daily
// consumption are built from: Egg, Larva, Pupa and the adults (m = 4).
// 9 finish the egg (3 days, eating nothing), 8 the larva (8 days, eating 40),
// 6 the pupa (4 days, eating 2); 3 females live 20 days as adults eating 150,
// 3 males 15 days eating 100. s(x,j) at three ages.
#pragma once

#include <utility>

#include "input/read_data_file.h"
#include "reports/age_stage_matrix_report.h"
#include "store/cohort_store.h"

namespace kolmar::test {

inline CohortStore ladybirdStore()
{
    CohortStore s;
    readDataText(s, "Ladybird\nA. User\n2026-01-05\n1\n3,4\n"
                    "F,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,N\nLarva,Pupa\n"
                    "1,F,3,8,4,20,-1,5,5,-1,-1,7,-1\n");
    shortenStageNames(s);
    s.CohortSize = 10;
    s.PageNo = 10;
    s.TableNo = 12;
    s.DurStat[1].N = 9;
    s.DurStat[1].Mean = 3;
    s.ConsStat[1].Mean = 0;
    s.DurStat[2].N = 8;
    s.DurStat[2].Mean = 8;
    s.ConsStat[2].Mean = 40;
    s.DurStat[3].N = 6;
    s.DurStat[3].Mean = 4;
    s.ConsStat[3].Mean = 2;
    s.TypeDurStat(1, 4).Mean = 20;
    s.TypeConsStat(1, 4).N = 3;
    s.TypeConsStat(1, 4).Mean = 150;
    s.TypeDurStat(2, 4).Mean = 15;
    s.TypeConsStat(2, 4).N = 3;
    s.TypeConsStat(2, 4).Mean = 100;
    s.MaxAge = 2;
    s.Sxj(0, 1) = 1;
    s.Sxj(1, 2) = 0.75;
    s.Sxj(2, 3) = 0.5;
    s.Sxj(2, 4) = 0.25;
    s.Sxj(2, 5) = 0.5;
    return s;
}

// The same cohort with the stage-name lines in the order M, F, N (column m
// stays the females', m+1 the males'), 2 males, and D(j) given.
inline CohortStore ladybirdStoreMalesFirst()
{
    CohortStore s = ladybirdStore();
    s.TypeCode[1] = "M";
    s.TypeCode[2] = "F";
    std::swap(s.TypeDurStat(1, 4), s.TypeDurStat(2, 4));
    std::swap(s.TypeConsStat(1, 4), s.TypeConsStat(2, 4));
    s.TypeConsStat(1, 4).N = 2; // the males
    s.Dj = {0, 0, 4, 0.5, 8, 6};
    return s;
}

} // namespace kolmar::test
