// SPDX-License-Identifier: GPL-3.0-or-later
// The pool of a bootstrap: the cohort of the data file read once more, from
// which every replicate draws its n individuals with replacement.
//
// Everything a replicate recomputes except psi is a sum, over its individuals
// a(1..n), of per-individual quantities taken here once from the pool:
//   a stage mean        Σ_k v(a_k)·[a_k in the group] / Σ_k [a_k in the group]
//                       (summed per class of individuals alike in every group)
//   T(j), days(j)       Σ_k consumption and time units of a_k in stage column j
//   z(j) = T(j)/n,  C0 = Σ_j z(j),  D(j) = T(j)/days(j)
// because every consumption value of an individual lies in an age-stage cell
// (x, j) where that individual itself is counted in n(x,j), so b(x,j) =
// s(x,j)c(x,j) = T(x,j)/n there. The values a data file places outside the
// individual's own cells (a stage list one value longer than its stage shifts
// the later stages by one time unit) are kept apart as stray values: they
// count only where the replicate has individuals in that cell. psi weighs
// each value by the age at which it lies (see bootstrap/replicate.h).
#pragma once

#include <string>
#include <vector>

#include "store/cohort_store.h"

namespace kolmar {

// Positions of the per-individual quantities in a pool row (u: TimeUnit).
struct SlotLayout {
    int m = 0;
    int W = 0; // values per row (a multiple of four, the last ones 0)

    int dur(int j) const { return j - 1; }                  // j = 1..m: u·d(i,j)
    int cum(int j) const { return m + j - 2; }              // j = 2..m: u·Σ_{k<=j} d(i,k)
    int isc(int j) const { return 2 * m - 1 + j - 1; }      // j = 1..m: consumption in stage j
    int entPre() const { return 3 * m - 1; }                // pre-adult consumption up to the stage of death
    int survPre() const { return 3 * m; }                   // pre-adult consumption
    int days(int c) const { return 3 * m + 1 + c - 1; }     // c = 1..m+1: time units in column c
    int colT(int c) const { return 4 * m + 2 + c - 1; }     // c = 1..m+1: consumption in column c

    static SlotLayout make(int m);
};

// Individuals alike in every group of the stage means: the same sex code,
// the same number of stages completed, and whether they died in the next.
// Stage j completed: j <= completed; entered: j <= completed + died.
struct PoolClass {
    std::string sex;
    int completed = 0;
    bool died = false;
};

// The ages one individual spends in stage column col: start..start+len-1.
// devCol: the column of d(x,·) that records its development at the last of
// these ages (the male passage into adulthood in column m), 0 when it does
// not develop (it dies, or it is adult).
struct StageInterval {
    int col = 0, start = 0, len = 0, devCol = 0;
};

// One stage list's consumption values, at consecutive ages of one column
// (a stray value is 0 here and kept in BootPool::strays).
struct ConsumptionRun {
    int col = 0, start = 0, len = 0;
    int offset = 0; // into BootPool::runValues
};

// A consumption value outside the individual's own age-stage cells.
struct StrayValue {
    int x = 0, col = 0;
    double v = 0;
};

struct BootPool {
    int PoolSize = 0;
    double PoolMaxAge = 0;
    int m = 0;
    SlotLayout slotLayout;

    // Row a (a = 1..PoolSize) holds the W values of individual a.
    std::vector<double> rows;
    const double* row(int a) const { return rows.data() + static_cast<std::size_t>(a) * slotLayout.W; }
    std::vector<PoolClass> classes;
    std::vector<int> classOf; // individual a -> its class

    std::vector<double> lifeSpan; // time units lived
    std::vector<std::vector<StageInterval>> intervals;
    std::vector<std::vector<ConsumptionRun>> runs;
    std::vector<double> runValues;
    std::vector<std::vector<StrayValue>> strays;

    // The header of the data file as read again (texts, full stage names).
    std::string ProjectText, UserText, DateText;
    int TypeCount = 0, StageCount = 0;
    std::array<std::string, kTypeCells> TypeCode{};
    Grid<std::string> StageName{kTypeCells, kStageCols};
    std::array<std::string, 3> SpecialGroup{};
};

// Reads DataFilePath once more into a pool. The reader's data checks end the
// program with their message, and so does a file whose cohort size, sex
// types or stages are no longer those of the Basic Run. The store is not
// changed: adoptPoolHeader copies the header when the bootstrap completes.
void InputDataForBootstrap(const CohortStore& s, BootPool& pool);

// The pool of a cohort read by the data file reader (poolStore), with the
// time unit and sex types of s.
BootPool makeBootPool(const CohortStore& s, const CohortStore& poolStore);

// The header of the data file as re-read: project, user and date lines, the
// type and stage counts, the stage-name lines (full names) and the special
// grouping.
void adoptPoolHeader(CohortStore& s, const BootPool& pool);

} // namespace kolmar
