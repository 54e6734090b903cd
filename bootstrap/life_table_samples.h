// SPDX-License-Identifier: GPL-3.0-or-later
// The bootstrap samples of Kolmar's own life table, for the same-samples
// bootstrap: sample b is drawn as the own-samples bootstrap draws replicate
// b (n individuals with replacement, seeded, the same whatever the threads),
// and its life table computed from the very same individuals: R0(b), r(b),
// λ(b), T(b), GRR(b) (population/egg_schedule.h). A sample without eggs has
// no r: it is drawn again with the next seed of its attempt, seed + k·γ for
// attempt k = 1, 2, ..., until it has eggs, so every sample is an effective
// one ("EffectBoot-Yes and TaverinM-No"). The samples with R0 and λ form a
// file no. 11 held in memory, with the bootstrap mean, variance and SE
// (Mean = S/B, Variance = (Q - S²/B)/(B - 1), SE = √Variance, the bootstrap
// statistic of bootstrap/boot_statistics.h) and the whole
// cohort's value of R0 and λ; its text is written with the other bootstrap
// files and reads back as the same samples and numbers.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bootstrap/boot_file11.h"
#include "population/egg_schedule.h"
#include "population/life_table.h"
#include "population/life_table_parameter_table.h"

namespace kolmar {

inline constexpr const char* kLifeTableSampleMode = "EffectBoot-Yes and TaverinM-No";
// The most attempts at one sample with eggs before the bootstrap gives up.
inline constexpr int kMaxSampleAttempts = 100000;

struct LifeTableSamples {
    BootFile11 file;                    // the samples with R0(b), λ(b) and their statistics
    std::vector<double> r, T, GRR;      // b = 1..B (cell 0 unused); T kNoValue where r = 0
    long long redrawn = 0;              // samples drawn again for having no eggs
};

// B samples of the cohort of the schedule (whose table t has eggs); nothing
// when cancel is set meanwhile. Throws ProgramEnds titled "Life table" when a
// sample with eggs is not found in kMaxSampleAttempts attempts.
std::optional<LifeTableSamples> drawLifeTableSamples(const EggSchedule& e, const LifeTable& t, int B,
                                                     std::uint64_t seed, int threads,
                                                     const std::atomic<bool>* cancel = nullptr);

// The values b = 1..B (cell 0 unused) of a parameter the bootstrap gives
// intervals of (r, λ, R0, T, GRR; kLifeTableParameterTable's bootstrapped).
const std::vector<double>& samplesOf(const LifeTableSamples& s, LifeTableParameter id);

// The text of file no. 11 of the samples, titled with the data file's date line.
std::string lifeTableFile11(const BootFile11& f, const std::string& dateText);
// The same written block by block to path.
void writeLifeTableFile11(const std::string& path, const BootFile11& f, const std::string& dateText);
// The pieces of that text, which joined in order are the whole: the head,
// the records of samples from..to (appended to out), the closing statistics.
std::string lifeTableFile11Head(const BootFile11& f, const std::string& dateText);
void appendLifeTableFile11Samples(std::string& out, const BootFile11& f, int from, int to);
std::string lifeTableFile11Tail(const BootFile11& f);

// The life-table parameters of the cohort without individual i, i = 1..n
// (cell i - 1), for the acceleration of the BCa intervals: r, λ, R0, T, GRR.
struct LifeTableJackknife {
    std::vector<double> r, lambda, R0, T, GRR;
};
// q: the whole cohort's root, where each search begins.
LifeTableJackknife lifeTableJackknife(const EggSchedule& e, double q);
// The jackknife values of a bootstrapped parameter.
const std::vector<double>& jackknifeOf(const LifeTableJackknife& j, LifeTableParameter id);

} // namespace kolmar
