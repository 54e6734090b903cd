// SPDX-License-Identifier: GPL-3.0-or-later
// The egg schedule of every individual of a cohort: the age L(a) at which it
// died (its life span in time units) and, for a female, the eggs e_a(x) she
// laid at each age x of her adult stage. A sample of n individuals a_1..a_n
// (with repeats) of the cohort is a cohort of its own with
//   E(x) = Σ_k e_{a_k}(x),   N(x) = #{k : L(a_k) > x}
// whose life-table parameters follow from E and N (population/euler_lotka.h);
// the whole cohort is the sample 1..n.
#pragma once

#include <cstdint>
#include <vector>

#include "population/euler_lotka.h"
#include "population/fecundity_file.h"
#include "store/cohort_store.h"

namespace kolmar {

struct EggSchedule {
    int size = 0;   // individuals a = 1..size
    int ages = 0;   // ages 0..ages-1 cover every life span
    double timeUnit = 1;
    std::vector<int> lifeSpan;       // [a]
    std::vector<int> firstEggAge;    // [a]: the age of eggs[a][0]
    std::vector<std::vector<double>> eggs; // [a]: from her first to her last age with eggs (empty: none)
    std::vector<double> fecundity;   // [a]: Σ_x e_a(x)
    // When every value is a whole number and no sum of n of them can leave
    // the 16-bit (or else the 32-bit) integers, the samples add the eggs as
    // such integers: exactly the sums of the doubles, with a quarter (a half)
    // of their memory and four (two) times as many to a vector register,
    // each laying female once with the times she was drawn (whose products
    // stay within the sums' bound too).
    // The values of the laying females stand in rows one after another, row r
    // from wholeFirst[r] to wholeFirst[r+1]; each row begins at an age
    // rowAge[r] that is a multiple of kEggRowAlign and holds a multiple of
    // kEggRowAlign values (the ages without eggs 0), so that the rows add
    // whole vectors to the sums at the same places.
    static constexpr int kEggRowAlign = 16;
    int wholeBits = 0; // 16, 32, or 0: the doubles are added
    std::vector<std::int16_t> shortEggs;
    std::vector<std::uint8_t> byteEggs; // the same rows as bytes when each value is at most 255: half the memory to read
    std::vector<std::int32_t> wholeEggs;
    std::vector<std::size_t> wholeFirst; // [r], r = 0..rows
    std::vector<int> rowAge;             // [r]
    std::vector<int> rowSlot;            // [r]: her slot (below)
    int rowAges = 0;                     // ages rounded up to kEggRowAlign
    // A sample counts the times each individual was drawn in its slot, the
    // individuals in the order of their life spans: the individuals of slots
    // spanEnd[g-1]..spanEnd[g]-1 died at age spanAge[g] (ascending), so that
    // the deaths at each age are sums over neighbouring slots.
    std::vector<int> slot;    // [a]
    std::vector<int> spanAge; // [g]
    std::vector<int> spanEnd; // [g]

    bool anyEggs() const;
};

// The schedule of the cohort read into s (sex codes, durations, life spans)
// with the eggs of the fecundity file.
EggSchedule makeEggSchedule(const CohortStore& s, const FecundityFile& f);

// An estimate of a sample's root from the eggs of the females it drew: with
// s = ln q about s0 = ln q0 (q0 the cohort's root, c the cohort's mean age of
// the eggs weighted by q0^{x+1}),
//   P(q0 e^h) = e^{hc} Σ_r t_r Σ_k h^k M_{r,k},  M_{r,k} = Σ_x e_r(x) q0^{x+1} (x+1-c)^k / k!
// for female r drawn t_r times; a few Newton steps on its logarithm give
// where the search of the root begins.
struct SampleRootStart {
    static constexpr int kTerms = 8;
    double q0 = 0, c = 0;
    std::vector<double> moments; // [r·kTerms + k]
};
// The estimate for schedule e about its root q0 (the cohort's 1/λ_u).
SampleRootStart sampleRootStart(const EggSchedule& e, double q0);

// Work space of one thread for samples of a schedule.
struct SampleWork {
    const SampleRootStart* start = nullptr; // when set, the root of a sample searched from q0 begins at its estimate
    std::vector<double> eggsAtAge;
    std::vector<std::int16_t> shortAtAge;
    std::vector<std::int32_t> wholeAtAge;
    std::vector<int> deaths, alive, drawn, rows;
    std::vector<double> scratch;
};

// The parameters of the sample sample[0..n-1] (individuals 1..size), its
// root searched from guessInverseLambdaU (the cohort's 1/λ_u).
LifeTableParameters sampleParameters(const EggSchedule& e, const int* sample, int n, SampleWork& w, double guessInverseLambdaU = 1);

// E(x) and N(x) of the sample, x = 0..ages-1, into w.
void sampleEggsAndAlive(const EggSchedule& e, const int* sample, int n, SampleWork& w);

} // namespace kolmar
