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
#include <string>
#include <string_view>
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

// The part of every column file that a run makes when the replicates are
// shared out among instances of the core (the page's workers): share k of
// count holds the records of replicates 1 + ⌊kB/count⌋ .. ⌊(k+1)B/count⌋,
// the first share the lines before them, the last the lines after them, so
// that the shares joined in order are the whole file. put takes each file's
// part in place of writing it, on the thread that makes the file (none:
// the part is written as the file);
// empty: no record at all (the run that writes the files of the shares'
// parts joined).
struct ColumnShare {
    int k = 0, count = 1;
    bool empty = false;
    std::function<void(const std::string& path, std::string_view bytes)> put;

    int first(int B) const { return empty ? B + 1 : shareStart(B, k, count); }
    int last(int B) const { return empty ? B : shareStart(B, k + 1, count) - 1; }
    bool head() const { return !empty && k == 0; }
    bool tail() const { return !empty && k == count - 1; }
    // The first replicate of share k of count among B (share count: B + 1).
    static int shareStart(int B, int k, int count)
    {
        return 1 + static_cast<int>(static_cast<long long>(B) * k / count);
    }
};

// Every data file above (the ψ, ω, Qp, Pc and ΣN files only after step 3 or
// 3a), with Boot1StageMean before the stage families, and the further jobs
// given: the files are written on `threads` threads, each file by one; of
// each file the part `share`.
void writeBootstrapDataFiles(CohortStore& s, const BootReplicates& r, int threads = 1, std::vector<FileJob> jobs = {},
                             const ColumnShare& share = {});

} // namespace kolmar
