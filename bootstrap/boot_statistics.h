// Bootstrap statistics over the B replicates and the bootstrap report.
//   Mean = S/N,  Variance = (Q - S²/N) / (N - 1),  SE = √Variance
// over the replicate values v that exist (every replicate for C0, Qp, ψ and
// ω), with S = Σv and Q = Σv² summed in replicate order. Equal values have
// their value as mean and variance 0; where Q - S²/N is left with too few
// digits of Q (values that hardly differ), the variance is Σ (v - Mean)² /
// (N - 1) instead. Qp(b) = C0(b)/R0(b).
// The C0 classes: width w = (max - min)/20, class k begins at min + k·w, and
// a C0 that is not 0 counts in class k-1 for the first k with C0 < min + k·w.
#pragma once

#include <functional>
#include <string>

#include "bootstrap/replicate.h"
#include "store/cohort_store.h"

namespace kolmar {

// The statistic of value(1..B), leaving out the values that do not exist.
BootStat bootStatistic(int B, const std::function<double(int)>& value);

// C0Min, C0Max, ClassWidth, ClassBegin, ClassCenter and ClassFreq from BootC0.
void classifyC0(CohortStore& s, const BootReplicates& r);

// Own samples: C0Stat, BootC0Mean, BootC0SE, the C0 classes, and the report
// OutputBase & "_0B_Boot_Output.txt" with every replicate's C0.
void Boot01(CohortStore& s, const BootReplicates& r, const std::string& analyzedOn);

// Same samples: BootQp, C0Stat, QpStat, PsiStat, OmegaStat, StageConsSE,
// TypeConsSE, the C0 classes, and the report of C0, R0, Qp, ψ, ω and λ.
void Boot01Same(CohortStore& s, BootReplicates& r, const std::string& analyzedOn);

// Writes its flow line only.
void Boot1StageMean(CohortStore& s);

} // namespace kolmar
