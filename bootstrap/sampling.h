// SPDX-License-Identifier: GPL-3.0-or-later
// The samples of the replicates. Own samples: the k-th individual of
// replicate d is a = nint(r·P + 0.5) (a tie to the even integer) for the next
// uniform r in [0, 1), drawn again when a lies outside 1..P (P = PoolSize).
// The uniforms of replicate d are a counter-based stream: the k-th is the
// SplitMix64 output of key(seed, d) + k·γ, so a replicate's sample depends on
// the seed and its number only. Same samples: replicate d is sample d of
// file no. 11. The sample record lists the own samples in replicate order.
#pragma once

#include <cstdint>
#include <string>

#include "bootstrap/boot_file11.h"

namespace kolmar {

// The uniform numbers of one replicate.
class BootRandom {
public:
    BootRandom(std::uint64_t seed, int d);
    double next(); // in [0, 1), 53 random bits

private:
    std::uint64_t state_;
};

// Draws own sample d of n individuals from a pool of poolSize into sample[1..n].
void Bootstrap(std::uint64_t seed, int d, int poolSize, int n, int* sample);

// The lines of sample d in the sample record: the record "Bootstrap no." & d,
// then the n serial numbers in Str form, 20 to a line, each followed by ","
// except the 20th of a line and the last one.
void appendSampleRecord(std::string& out, int d, const int* sample, int n);

// Sample d of file no. 11 into sample[1..n].
void BootstrapSameAsLifeTable(const BootFile11& file, int d, int* sample);

// A seed from the clock, for a run without a given seed.
std::uint64_t seedFromClock();

} // namespace kolmar
