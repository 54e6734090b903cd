// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/egg_schedule.h"

#include <algorithm>
#include <cmath>

namespace kolmar {

bool EggSchedule::anyEggs() const
{
    return std::any_of(fecundity.begin(), fecundity.end(), [](double v) { return v > 0; });
}

EggSchedule makeEggSchedule(const CohortStore& s, const FecundityFile& f)
{
    EggSchedule e;
    const int n = s.CohortSize;
    e.size = n;
    e.timeUnit = s.TimeUnit;
    e.lifeSpan.assign(static_cast<std::size_t>(n) + 1, 0);
    e.firstEggAge.assign(static_cast<std::size_t>(n) + 1, 0);
    e.eggs.assign(static_cast<std::size_t>(n) + 1, {});
    e.fecundity.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int a = 1; a <= n; ++a) {
        e.lifeSpan[a] = static_cast<int>(std::lround(s.LifeSpan[a]));
        e.ages = std::max(e.ages, e.lifeSpan[a]);
        if (a >= static_cast<int>(f.eggs.size()) || f.eggs[a].empty())
            continue;
        const std::vector<double>& laid = f.eggs[a];
        std::size_t first = 0, last = laid.size();
        while (first < last && !(laid[first] > 0))
            ++first;
        while (last > first && !(laid[last - 1] > 0))
            --last;
        if (first == last)
            continue;
        e.firstEggAge[a] = adultStartAge(s, a) + static_cast<int>(first);
        e.eggs[a].assign(laid.begin() + static_cast<std::ptrdiff_t>(first), laid.begin() + static_cast<std::ptrdiff_t>(last));
        for (double v : e.eggs[a])
            e.fecundity[a] += v;
    }
    // Whole numbers whose sums over any n individuals stay within 16 or 32 bits.
    double largest = 0;
    bool whole = true;
    for (int a = 1; a <= n; ++a)
        for (double v : e.eggs[a]) {
            whole = whole && v == std::floor(v);
            largest = std::max(largest, v);
        }
    e.wholeBits = !whole ? 0 : largest * n <= 32767 ? 16 : largest * n <= 2147483647.0 ? 32 : 0;
    if (e.wholeBits != 0) {
        e.wholeFirst.assign(static_cast<std::size_t>(n) + 2, 0);
        for (int a = 1; a <= n; ++a) {
            e.wholeFirst[static_cast<std::size_t>(a)] = e.wholeBits == 16 ? e.shortEggs.size() : e.wholeEggs.size();
            for (double v : e.eggs[a]) {
                if (e.wholeBits == 16)
                    e.shortEggs.push_back(static_cast<std::int16_t>(v));
                else
                    e.wholeEggs.push_back(static_cast<std::int32_t>(v));
            }
        }
        e.wholeFirst[static_cast<std::size_t>(n) + 1] = e.wholeBits == 16 ? e.shortEggs.size() : e.wholeEggs.size();
    }
    return e;
}

namespace {

template <class T>
void addTo(T* __restrict at, const T* __restrict laid, std::size_t count)
{
    for (std::size_t x = 0; x < count; ++x)
        at[x] = static_cast<T>(at[x] + laid[x]);
}

template <class T>
void addTimes(T* __restrict at, const T* __restrict laid, std::size_t count, T times)
{
    for (std::size_t x = 0; x < count; ++x)
        at[x] = static_cast<T>(at[x] + times * laid[x]);
}

// The sample's eggs at each age added as integers, each individual once
// with the number of times it was drawn, then made doubles.
template <class T>
void addWhole(const EggSchedule& e, const int* sample, int n, const std::vector<T>& values, std::vector<T>& sums,
              std::vector<int>& drawn, std::vector<double>& eggsAtAge)
{
    const auto ages = static_cast<std::size_t>(e.ages);
    sums.assign(ages, 0);
    drawn.assign(static_cast<std::size_t>(e.size) + 1, 0);
    for (int k = 0; k < n; ++k)
        ++drawn[static_cast<std::size_t>(sample[k])];
    for (std::size_t a = 1; a <= static_cast<std::size_t>(e.size); ++a) {
        const std::size_t count = e.wholeFirst[a + 1] - e.wholeFirst[a];
        if (drawn[a] == 0 || count == 0)
            continue;
        T* at = sums.data() + e.firstEggAge[a];
        if (drawn[a] == 1)
            addTo(at, values.data() + e.wholeFirst[a], count);
        else
            addTimes(at, values.data() + e.wholeFirst[a], count, static_cast<T>(drawn[a]));
    }
    eggsAtAge.resize(ages);
    for (std::size_t x = 0; x < ages; ++x)
        eggsAtAge[x] = sums[x];
}

} // namespace

void sampleEggsAndAlive(const EggSchedule& e, const int* sample, int n, SampleWork& w)
{
    const auto ages = static_cast<std::size_t>(e.ages);
    w.deaths.assign(ages + 1, 0);
    w.alive.resize(ages);
    for (int k = 0; k < n; ++k)
        ++w.deaths[static_cast<std::size_t>(e.lifeSpan[sample[k]])];
    if (e.wholeBits == 16) {
        addWhole(e, sample, n, e.shortEggs, w.shortAtAge, w.drawn, w.eggsAtAge);
    } else if (e.wholeBits == 32) {
        addWhole(e, sample, n, e.wholeEggs, w.wholeAtAge, w.drawn, w.eggsAtAge);
    } else {
        w.eggsAtAge.assign(ages, 0.0);
        for (int k = 0; k < n; ++k) {
            const int a = sample[k];
            addTo(w.eggsAtAge.data() + e.firstEggAge[a], e.eggs[a].data(), e.eggs[a].size());
        }
    }
    int alive = n;
    for (std::size_t x = 0; x < ages; ++x) {
        alive -= w.deaths[x];
        w.alive[x] = alive;
    }
}

LifeTableParameters sampleParameters(const EggSchedule& e, const int* sample, int n, SampleWork& w, double guessInverseLambdaU)
{
    sampleEggsAndAlive(e, sample, n, w);
    return lifeTableParameters(w.eggsAtAge.data(), w.alive.data(), e.ages, n, e.timeUnit, w.scratch, guessInverseLambdaU);
}

} // namespace kolmar
