// SPDX-License-Identifier: GPL-3.0-or-later
// Bootstrap statistics over the B replicates and the bootstrap report.
//   Mean = S/N,  Variance = (Q - S²/N) / (N - 1),  SE = √Variance
// over the replicate values v that exist (every replicate for C0, Qp, ψ and
// ω), with S = Σv and Q = Σv² summed in replicate order, computed as
// store/sample_statistic.h says (exact to the last digits). Qp(b) = C0(b)/R0(b).
// The C0 classes: width w = (max - min)/20, class k begins at min + k·w, and
// a C0 that is not 0 counts in class k-1 for the first k with C0 < min + k·w.
// The statistics are computed into a BootSummary; the report prints it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "bootstrap/replicate.h"
#include "store/cohort_store.h"

namespace kolmar {

// The statistic of value(1..B), leaving out the values that do not exist.
BootStat bootStatistic(int B, const std::function<double(int)>& value);
// The same of values[0..), in their order.
BootStat bootStatistic(const std::vector<double>& values);

// The 20 classes of the replicates' C0 (cells up to 23 hold the class
// bounds past the largest value).
struct C0Classes {
    double min = 0, max = 0, width = 0;
    std::array<double, 24> begin{}, center{};
    std::array<int, 101> freq{};
};

C0Classes c0Classes(const BootReplicates& r);

// C0Min, C0Max, ClassWidth, ClassBegin, ClassCenter and ClassFreq from BootC0.
void classifyC0(CohortStore& s, const BootReplicates& r);

// What the bootstrap report shows of the replicates.
struct BootSummary {
    BootStat c0;
    C0Classes classes;
    // Same samples only: Qp, ψ and ω over the replicates, and the SE of the
    // stage consumption of those that completed the stage, of all and per
    // sex type (types 1 and 2).
    BootStat qp, psi, omega;
    StageRow stageConsSE{};
    Grid<double> typeConsSE{kTypeCells, kStageCols};
};

// Own samples: the statistic of C0 and its classes.
BootSummary ownSamplesSummary(const BootReplicates& r);

// Qp(b) = C0(b)/R0(b) of every replicate ("-" without R0).
void fillBootQp(BootReplicates& r);

// Same samples (BootQp filled): C0, Qp, ψ, ω, the stage consumption SE of
// stages 1..m and the C0 classes.
BootSummary sameSamplesSummary(const BootReplicates& r, int m);

// The report OutputBase & "_0B_Boot_Output.txt", table number s.TableNo.
// Own samples: every replicate's C0 with its statistic and the original C0.
std::string ownSamplesReport(const CohortStore& s, const BootReplicates& r, const BootSummary& sum,
                             const std::string& analyzedOn);
// Same samples: C0, R0, Qp, ψ, ω and λ, original, mean, variance and SE, and
// with detailed results every replicate's values.
std::string sameSamplesReport(const CohortStore& s, const BootReplicates& r, const BootSummary& sum,
                              const std::string& analyzedOn);

// The writing of a report left for later (see Boot01).
using ReportJobs = std::vector<std::function<void()>>;

// Own samples: C0Stat, BootC0Mean, BootC0SE, the C0 classes, and the report.
// Given jobs, the report is written by a job added to them, which reads s
// and r as they are when it runs.
void Boot01(CohortStore& s, const BootReplicates& r, const std::string& analyzedOn, ReportJobs* jobs = nullptr);

// Same samples: BootQp, C0Stat, QpStat, PsiStat, OmegaStat, StageConsSE,
// TypeConsSE, the C0 classes, and the report (written by a job as above).
void Boot01Same(CohortStore& s, BootReplicates& r, const std::string& analyzedOn, ReportJobs* jobs = nullptr);

// Writes its flow line only.
void Boot1StageMean(CohortStore& s);

} // namespace kolmar
