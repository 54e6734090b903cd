// SPDX-License-Identifier: GPL-3.0-or-later
// The bootstrap column files: one per parameter and per stage, each
//   the title (the date line and a suffix), a text announcing n, n, a text
//   announcing B, B, the whole cohort's record (label, count, value), and
//   the B replicate values in replicate order ("-" where a value does not exist).
// Parameters: C0, and after step 3 or 3a ψ, ω, Qp, Pc = 1/Qp and the total of
// the projected stable numbers. Stages: mean duration (U), consumption of
// those that completed (X1) and entered (Uj) the stage, per sex type (Y),
// development time from the first stage (V), daily consumption D(j) (Q) and
// net consumption z(j) (W). Stage names in file names are made safe.
#pragma once

#include <functional>
#include <vector>

#include "bootstrap/replicate.h"
#include "store/cohort_store.h"

namespace kolmar {

// Single families, written at once: Qp and its copy with serial numbers, Pc
// and its copy, and the stage means.
void WriteBootstrapQpInColumn(const CohortStore& s, const BootReplicates& r);
void WriteBootstrapPc(const CohortStore& s, const BootReplicates& r);
void WriteBootstageMeaninColumn(const CohortStore& s, const BootReplicates& r);

// A file to write: builds its bytes and writes it whole.
using FileJob = std::function<void()>;

// Every data file above (the ψ, ω, Qp, Pc and ΣN files only after step 3 or
// 3a), with Boot1StageMean before the stage families, and the further jobs
// given: the files are written on `threads` threads, each file by one.
void writeBootstrapDataFiles(CohortStore& s, const BootReplicates& r, int threads = 1, std::vector<FileJob> jobs = {});

} // namespace kolmar
