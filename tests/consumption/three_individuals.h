// SPDX-License-Identifier: GPL-3.0-or-later
// A cohort of three placed on the age-stage grid by hand (stage columns
// 1 egg, 2 larva, 3 pupa, 4 female adult, 5 male adult):
//   female  durations 1,2,1,2: egg at 0, larva 1-2, pupa 3, adult 4-5; eats 2, 3 as a larva, 4, 5 as an adult
//   male    durations 1,1,2,1: egg at 0, larva 1, pupa 2-3, adult 4;    eats 3 as a larva, 6 as an adult
//   N       durations 1,-1:    egg at 0, larva 1 and dies;               eats 1 as a larva
//
//   n(x,j)  j: 1  2  3  4  5        T(x,j)  j: 2  4  5
//   x = 0      3                    x = 1      6
//       1         3                     2      3
//       2         1  1                  4         4  6
//       3            2                  5         5
//       4               1  1
//       5               1
//
// c(x,j) = T/n: c(1,2) = 2, c(2,2) = 3, c(4,4) = 4, c(4,5) = 6, c(5,4) = 5.
// s(x,j) = n/3; s(j) = 1, 4/3, 1, 2/3, 1/3 (their sum 13/3, the mean lifespan).
// Worked by hand from these:
//   b(x,j) = s·c: b(1,2) = 2, b(2,2) = 1, b(4,4) = 4/3, b(4,5) = 2, b(5,4) = 5/3
//   z(j) = 0, 3, 0, 3, 2;  C0 = 8;  D(j) = z/s = 0, 2.25, 0, 4.5, 6
//   l(x) = 1, 1, 2/3, 2/3, 2/3, 1/3;  l(x)c(x) = 0, 2, 1, 0, 10/3, 5/3;  c(x) = 0, 2, 1.5, 0, 5, 5
//   T by age 0, 6, 3, 0, 10, 5; by column 0, 9, 0, 9, 6; adults 15, pre-adults 9; total 24
#pragma once

#include "input/read_data_file.h"
#include "store/cohort_store.h"

namespace kolmar::test {

inline CohortStore threeIndividualsByHand()
{
    CohortStore s;
    readDataText(s, "Matrix test\nA. User\n2026-01-05\n3\n3,4\n"
                    "F,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,N\nLarva,Pupa\n"
                    "1,F,1,2,1,2,-1,2,3,-1,-1,4,5,-1\n"
                    "2,M,1,1,2,1,-1,3,-1,-1,6,-1\n"
                    "3,N,1,-1,-1,1,-1\n");
    s.MaxAge = 5;
    struct Cell {
        int x, j, n;
        double c;
    };
    const Cell cells[] = {{0, 1, 3, 0}, {1, 2, 3, 2}, {2, 2, 1, 3}, {2, 3, 1, 0}, {3, 3, 2, 0},
                          {4, 4, 1, 4}, {4, 5, 1, 6}, {5, 4, 1, 5}};
    for (const Cell& c : cells) {
        s.Nxj(c.x, c.j) = c.n;
        s.Txj(c.x, c.j) = c.n * c.c;
        s.Cxj(c.x, c.j) = c.c;
        s.Sxj(c.x, c.j) = c.n / 3.0;
    }
    const double sj[] = {0, 1, 4.0 / 3, 1, 2.0 / 3, 1.0 / 3};
    const int range[6][2] = {{0, 0}, {0, 0}, {1, 2}, {2, 3}, {4, 5}, {4, 4}};
    for (int j = 1; j <= 5; ++j) {
        s.Sj[j] = sj[j];
        s.StageAgeRange(j, 1) = range[j][0];
        s.StageAgeRange(j, 2) = range[j][1];
    }
    return s;
}

} // namespace kolmar::test
