// SPDX-License-Identifier: GPL-3.0-or-later
// One bootstrap replicate: n individuals drawn from the pool, taken as a
// cohort of n, and the values recomputed on it:
//   stage means of duration, development time and consumption (life01's groups),
//   D(p) = T(p)/days(p), the stage daily consumption (p = m+2 both adult
//   columns, m+3 the pre-adult stages), with the pre-adult consumption of the
//   F and M individuals, z(j) = Σ_x s(x,j)c(x,j), C0 = Σ_x l(x)c(x), and, with
//   the companion's λ of the sample, the projection
//     N(0,1) = 1,  N(x,j) = (d(x-1,j-1)N(x-1,j-1) + g(x-1,j)N(x-1,j)) / q,  q = λ^u
//   (males from column m-1 through d(x-1,m)), ψ = Σ_x Σ_j c(x,j)N(x,j)/ΣN and ω = qψ
//   (λ per day as file no. 11 gives it, u days per time unit: ω per time unit, as ψ).
// As g(x,j)n(x,j) and d(x,j)n(x,j) are the replicate's own individuals that
// stay in and pass out of column j, the projection is its own n(x,j) seen
// through q: N(x,j) = n(x,j)/(n·q^x). So
//     ΣN = Σ_i Σ_{x < L(i)} q^-x / n,   ψ = Σ_i Σ_x q^-x v_i(x) / (n·ΣN)
// over the sample's individuals i, their life spans L(i) and their
// consumption values v_i(x) (those in cells with individuals), with no
// matrix at all.
// Each worker thread has its own ReplicateWork; a replicate writes only its
// own row of BootReplicates.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <limits>
#include <vector>

#include "bootstrap/boot_pool.h"

namespace kolmar {

// A replicate value that does not exist (an empty group, a ratio by 0).
inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
inline bool exists(double v) { return !std::isnan(v); }

// Qp = C0 / R0, the transformation rate of one sample (or of the whole
// cohort): none unless both exist and R0 is not 0.
inline double transformationRate(double c0, double r0)
{
    return exists(c0) && exists(r0) && r0 != 0 ? c0 / r0 : kNoValue;
}

// Qp of the whole cohort with the life table's R0 of file no. 11 (QpOriginal,
// which the store keeps as 0 where R0 is 0): none when R0 is 0.
inline double cohortTransformationRate(const CohortStore& s) { return s.R0Original != 0 ? s.QpOriginal : kNoValue; }

// The values of replicates b = 0..B in the stage columns first..last; only
// those columns are stored. The rows can be sized with their cells unset
// and set later part by part, on several threads.
class ReplicateColumns {
public:
    ReplicateColumns() = default;
    ReplicateColumns(const ReplicateColumns& other) { *this = other; }
    ReplicateColumns(ReplicateColumns&&) noexcept = default;
    ReplicateColumns& operator=(const ReplicateColumns& other)
    {
        if (this != &other) {
            allocate(static_cast<int>(other.rows_), other.first_, other.first_ + static_cast<int>(other.cols_) - 1);
            std::copy(other.cells_.get(), other.cells_.get() + rows_ * cols_, cells_.get());
        }
        return *this;
    }
    ReplicateColumns& operator=(ReplicateColumns&&) noexcept = default;

    // Rows 0..rows-1 of columns first..last, their cells unset until fillRows
    // (the memory of the same size before is kept).
    void allocate(int rows, int first, int last)
    {
        const std::size_t size = rows_ * cols_;
        first_ = first;
        rows_ = static_cast<std::size_t>(rows);
        cols_ = static_cast<std::size_t>(last >= first ? last - first + 1 : 0);
        if (!cells_ || rows_ * cols_ != size)
            cells_.reset(new double[rows_ * cols_]);
    }
    // Every cell of rows from..to-1 set to fill.
    void fillRows(int from, int to, double fill)
    {
        std::fill(cells_.get() + static_cast<std::size_t>(from) * cols_, cells_.get() + static_cast<std::size_t>(to) * cols_,
                  fill);
    }
    double& operator()(int b, int j) { return cells_[static_cast<std::size_t>(b) * cols_ + static_cast<std::size_t>(j - first_)]; }
    double operator()(int b, int j) const
    {
        return cells_[static_cast<std::size_t>(b) * cols_ + static_cast<std::size_t>(j - first_)];
    }

private:
    int first_ = 0;
    std::size_t rows_ = 0, cols_ = 0;
    std::unique_ptr<double[]> cells_;
};

// The values of every replicate b = 1..B (row 0 unused), kNoValue where the
// value does not exist.
struct BootReplicates {
    int B = 0, m = 0, types = 0;
    ReplicateColumns BootDurMean;      // (b, j), j = 1..m
    ReplicateColumns BootCumDurMean;   // (b, j), j = 2..m
    ReplicateColumns BootConsMean;     // (b, p), p = 1..m+3
    ReplicateColumns BootEntConsMean;  // (b, p), p = 1..m+3
    ReplicateColumns BootTypeConsMean; // (b, typeColumn(t, j)), t = 1..types, j = 1..m
    ReplicateColumns BootStageDaily;   // (b, p), p = 1..m+3
    ReplicateColumns BootZj;           // (b, j), j = 1..m+1
    std::vector<double> BootZPreadult, BootZAdult, BootPreadultCons, BootC0;
    std::vector<int> BootPreadultCount;
    std::vector<double> BootSumN, BootPsi, BootOmega; // same samples after step 3 or 3a
    std::vector<double> BootR0, BootLambda, BootQp;   // same samples

    // Rows 0..B, every value kNoValue (every count 0).
    void resize(int B, int m, int types);
    // The same in two steps: the rows sized with nothing set, then each of
    // the parts 0..parts()-1 set, in any order, each on any thread.
    void allocate(int B, int m, int types);
    static constexpr int parts() { return kVectorParts + kRowParts; }
    void setPart(int part) { setPart(part, 0, B); }
    // The same with only the rows first..last of the columns set (a share of
    // the replicates: the other rows are never touched, nor their memory mapped).
    void setPart(int part, int first, int last);
    int typeColumn(int t, int j) const { return (t - 1) * m + j - 1; }
    double& typeConsMean(int b, int t, int j) { return BootTypeConsMean(b, typeColumn(t, j)); }
    double typeConsMean(int b, int t, int j) const { return BootTypeConsMean(b, typeColumn(t, j)); }

private:
    static constexpr int kVectorParts = 11, kRowParts = 8;
};

// What every replicate shares.
struct ReplicateContext {
    const BootPool* pool = nullptr;
    int types = 0;      // TypeCount
    std::array<std::string, kTypeCells> typeCode{};
    int n = 0;          // individuals per replicate (CohortSize of the replicates)
    double timeUnit = 1;
    int maxAge = -1;    // own samples: the Basic Run's MaxAge; -1: each replicate's own oldest age
    bool psi = false;   // compute the stable projection (same samples after step 3 or 3a)
};

// The context of the replicates of the cohort in s drawn from pool: n
// individuals each; own samples keep the Basic Run's MaxAge, the same samples
// take each replicate's oldest age, and with psi the projection.
ReplicateContext replicateContext(const CohortStore& s, const BootPool& pool, int n, bool same, bool psi);

class ReplicateWork {
public:
    explicit ReplicateWork(const ReplicateContext& ctx);

    // Slots k = 1..n: the pool individual copied into slot k.
    int* sample() { return sample_.data(); }
    const int* sample() const { return sample_.data(); }

    // Recomputes replicate b on the sample in place (λ: the replicate's
    // finite rate of increase, read when psi is computed).
    void compute(int b, double lambda, BootReplicates& out);

    // With psi: the λ of up to four replicates to come; their q^-x and
    // running sums are computed side by side now, and compute() takes them
    // for a replicate of the same λ (each value the same as computed alone).
    void lookAhead(const double* lambdas, int count);

    // ---- Working state of the routines below ----------------------------
    const ReplicateContext& ctx;
    const BootPool& pool;
    const SlotLayout& L;
    int m;
    std::vector<int> sample_;
    // Per class of the pool: the sums of its sampled individuals' rows and
    // their number; totals: the sums over every class.
    std::vector<double> classSums;
    std::vector<int> classCount;
    // The sample's individuals class by class, in sample order within each:
    // class c's are members[c·n .. c·n + classCount[c]).
    std::vector<int> members;
    bool poolStrays = false; // some individual of the pool has stray values
    std::vector<double> totals;
    std::vector<char> classFemale, classMale;
    // The stage means of Life01Boot: each the mean of one pool slot over the
    // sampled individuals of a group of classes, written to one cell of the
    // replicate's row; the group's classes, ascending, are
    // groupClasses[first..last).
    struct StageMean {
        ReplicateColumns BootReplicates::*column;
        int col, slot, first, last;
    };
    std::vector<StageMean> stageMeans;
    std::vector<int> groupClasses;
    double LastAgeValue = 0;
    int MaxAge = 0;
    std::vector<const StrayValue*> sampledStrays;
    std::vector<double> strayT, strayZ; // per column: stray values within MaxAge, and in occupied cells
    std::vector<double> StageIndDays, Tj, Zj; // columns 1..m+3

    // The projection: how often each pool individual is in the sample, and
    // q^-x and its running sums Σ_{y<x} q^-y for x = 0..MaxAge+1.
    std::vector<int> mult, distinct; // distinct[0..distinctCount): each sampled individual once, in sample order
    int distinctCount = 0;
    std::vector<double> discount, discountSum;
    // Those of lookAhead: lane l (λ aheadLambda[l]) at l·(kAgeRows + 2),
    // computed for x up to aheadTop (the oldest MaxAge a replicate can have).
    std::vector<double> aheadDiscount, aheadSum;
    std::array<double, 4> aheadLambda{};
    int aheadLanes = 0, aheadTop = 0;
    // Each pool individual's consumption values as the projection reads
    // them: the runs cut into blocks of four ages (values, first age of each
    // block) and the ages left over at the end of each run; individual a's
    // blocks are quadFirst[a]..quadFirst[a+1]-1, its leftovers likewise.
    std::vector<double> quadValues, tailValues;
    std::vector<int> quadAge, quadFirst, tailAge, tailFirst;
    std::vector<int> byLength; // the pool's individuals, most blocks first
    std::vector<int> sampledByLength; // those of byLength in the sample, then four 0s
    std::vector<double> own;   // [a]: Σ_x q^-x v(x) of individual a in this replicate

    double sum(int slot) const { return totals[static_cast<std::size_t>(slot)]; }
};

// Adds up the sampled individuals' per-individual quantities, finds the
// oldest age of the sample and gathers its stray values.
void addSampledIndividuals(ReplicateWork& w);

// Stage means (durations, development times, stage consumption completed and
// entered, per sex type) and MaxAge: the Basic Run's in own samples, the
// sample's oldest age in same samples.
void Life01Boot(ReplicateWork& w, BootReplicates& r, int b);

// Where the sample's individuals are: the stray values counted within
// MaxAge (T) and in cells that hold individuals (z).
void life03Boot(ReplicateWork& w);

// D(p) = T(p)/days(p) for p = 1..m+3 and the mean pre-adult consumption of
// the F and M individuals (BootConsMean(b, m+3)).
void CalStageDailyConsumpBoot(ReplicateWork& w, BootReplicates& r, int b);

// z(j), the pre-adult and adult sums of z(j).
void Life04Boot(ReplicateWork& w, BootReplicates& r, int b);

// C0 = Σ_x l(x)c(x).
void Life05Boot(ReplicateWork& w, BootReplicates& r, int b);

// The stable projection of the replicate with λ (per day): ΣN, ψ and ω = λ^u ψ.
void CalculateSASD2(ReplicateWork& w, BootReplicates& r, int b, double lambda);

} // namespace kolmar
