// SPDX-License-Identifier: GPL-3.0-or-later
// Stage statistics of development and consumption, and MaxAge.
//
// With d(i,j) the duration of stage j of individual i (time units; -d for a
// death after d units) and u = TimeUnit (days per time unit):
//   DurStat(j)           u·d(i,j) over the individuals that completed j
//   TypeDurStat(t,j)     the same per sex type
//   CumDurStat(j)        u·Σ_{k<=j} d(i,k) over those that completed 1..j, j = 2..m
//   TypeCumDurStat(t,j)  the same per sex type
//   ConsStat(p)          consumption of those that completed stage p (slots m+1 F, m+2 M adults,
//                        m+3 pre-adult consumption of every individual, 0 for an N individual)
//   EntConsStat(p)       consumption of those that entered stage p (slot m+3: pre-adult
//                        consumption of every individual, up to its stage of death)
//   TypeConsStat(t,j)    consumption in stage j per sex type, over those that completed it
//   PreadultDuration(i)  u·Σ_{k<m} d(i,k) for an individual that completed stages 1..m-1
//                        (u·d(i,1) for every individual when m = 2)
//   AdultEntrants, FemaleEntrants, MaleEntrants   N of EntConsStat(m), (m+1), (m+2)
//   MaxAge               LastAgeValue rounded to the nearest integer (a tie to the even one)
//
// Every family is cleared first. Mean is set when N > 0 and the spread when
// N > 1; a group that is empty, or a group of one, leaves those fields 0.
// A variance is never below 0. Per sex type the stages stop at the first one
// that no individual of the type completed: the later stages stay 0.
#pragma once

#include "store/cohort_store.h"

namespace kolmar {

void life01(CohortStore& s);

// Pre-adult consumption of individual i up to and including its stage of
// death (stages 1..m-1), the value EntConsStat(m+3) is built from.
double enteredPreadultConsumption(const CohortStore& s, int i);

} // namespace kolmar
