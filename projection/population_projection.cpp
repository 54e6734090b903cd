// SPDX-License-Identifier: GPL-3.0-or-later
#include "projection/population_projection.h"

#include <algorithm>
#include <cmath>

namespace kolmar {

long long projectionSteps(double horizonDays, double timeUnit)
{
    double T = std::floor(horizonDays / timeUnit);
    while ((T + 1) * timeUnit <= horizonDays)
        T += 1;
    while (T > 0 && T * timeUnit > horizonDays)
        T -= 1;
    return T > 9e15 ? static_cast<long long>(9e15) : static_cast<long long>(T);
}

void Projector::start(const ProjectionTables& tables, const std::vector<double>& population)
{
    tables_ = &tables;
    now_ = population;
    next_.assign(now_.size(), 0.0);
    const int m = tables.m;
    stageTotals.assign(static_cast<std::size_t>(m) + 2, 0.0);
    // The ages x whose n(x,j,t) feeds n(x+1,j,t+1): those with individuals in
    // column j or in the column it develops from (none but j for j = 1).
    from_.assign(static_cast<std::size_t>(m) + 2, 0);
    to_.assign(from_.size(), -1);
    for (int j = 1; j <= m + 1; ++j) {
        const auto J = static_cast<std::size_t>(j);
        int lo = tables.first[J], hi = tables.last[J];
        if (j > 1) {
            const auto src = static_cast<std::size_t>(j == m + 1 ? m - 1 : j - 1);
            lo = std::min(lo, tables.first[src]);
            hi = std::max(hi, tables.last[src]);
        }
        from_[J] = lo;
        to_[J] = std::min(hi, tables.ages - 2);
    }
    t = 0;
    cumulative = 0;
    sums();
}

void Projector::sums()
{
    const ProjectionTables& T = *tables_;
    const int m = T.m;
    const auto A = static_cast<std::size_t>(T.ages);
    N = 0;
    C = 0;
    for (int j = 1; j <= m + 1; ++j) {
        const auto J = static_cast<std::size_t>(j);
        const double* n = now_.data() + J * A;
        const double* c = T.c.data() + J * A;
        // After the start only ages 1 + from..to (and the eggs of age 0) can hold anyone.
        std::size_t lo = 0, hi = A;
        if (t > 0) {
            lo = j == 1 ? 0 : static_cast<std::size_t>(from_[J] + 1);
            hi = to_[J] >= from_[J] ? static_cast<std::size_t>(to_[J] + 2) : (j == 1 ? 1 : lo);
        }
        double alive = 0, eaten = 0;
        for (std::size_t x = lo; x < hi; ++x) {
            alive += n[x];
            eaten += n[x] * c[x];
        }
        stageTotals[J] = alive;
        N += alive;
        C += eaten;
    }
    cumulative += C;
}

void Projector::step()
{
    const ProjectionTables& T = *tables_;
    const int m = T.m;
    const auto A = static_cast<std::size_t>(T.ages);
    auto column = [A](std::vector<double>& v, int j) { return v.data() + static_cast<std::size_t>(j) * A; };
    auto table = [A](const std::vector<double>& v, int j) { return v.data() + static_cast<std::size_t>(j) * A; };

    // From t = 1 on next_ holds the start, which may lie anywhere: cleared once.
    if (t == 1)
        std::fill(next_.begin(), next_.end(), 0.0);
    double eggs = 0;
    {
        const double* females = column(now_, m);
        const auto M = static_cast<std::size_t>(m);
        for (auto x = static_cast<std::size_t>(std::max(T.first[M], 0)); static_cast<int>(x) <= T.last[M]; ++x)
            eggs += T.f[x] * females[x];
    }
    // n(x,j,t+1) and, in the same sweep and the order of sums(), N_j and C.
    N = 0;
    C = 0;
    for (int j = 1; j <= m + 1; ++j) {
        const auto J = static_cast<std::size_t>(j);
        double* out = column(next_, j);
        const double* in = column(now_, j);
        const double* g = table(T.g, j);
        const double* c = table(T.c, j);
        const auto lo = static_cast<std::size_t>(std::max(from_[J], 0));
        const int hi = to_[J];
        double alive = 0, eaten = 0;
        if (j == 1) {
            out[0] = eggs;
            alive += eggs;
            eaten += eggs * c[0];
            for (std::size_t x = lo; static_cast<int>(x) <= hi; ++x) {
                const double v = g[x] * in[x];
                out[x + 1] = v;
                alive += v;
                eaten += v * c[x + 1];
            }
        } else {
            const double* d = table(T.d, j == m + 1 ? m : j - 1);
            const double* src = column(now_, j == m + 1 ? m - 1 : j - 1);
            for (std::size_t x = lo; static_cast<int>(x) <= hi; ++x) {
                const double v = g[x] * in[x] + d[x] * src[x];
                out[x + 1] = v;
                alive += v;
                eaten += v * c[x + 1];
            }
        }
        stageTotals[J] = alive;
        N += alive;
        C += eaten;
    }
    cumulative += C;
    std::swap(now_, next_);
    ++t;
}

bool Projector::finite(double timeUnit) const
{
    return std::isfinite(N) && std::isfinite(C) && std::isfinite(cumulative) && std::isfinite(C / timeUnit);
}

} // namespace kolmar
