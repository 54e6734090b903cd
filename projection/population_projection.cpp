// SPDX-License-Identifier: GPL-3.0-or-later
#include "projection/population_projection.h"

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
    stageTotals.assign(static_cast<std::size_t>(tables.m) + 2, 0.0);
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
        const double* n = now_.data() + static_cast<std::size_t>(j) * A;
        const double* c = T.c.data() + static_cast<std::size_t>(j) * A;
        double alive = 0, eaten = 0;
        for (std::size_t x = 0; x < A; ++x) {
            alive += n[x];
            eaten += n[x] * c[x];
        }
        stageTotals[static_cast<std::size_t>(j)] = alive;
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

    double eggs = 0;
    {
        const double* females = column(now_, m);
        for (std::size_t x = 0; x < A; ++x)
            eggs += T.f[x] * females[x];
    }
    for (int j = 1; j <= m + 1; ++j) {
        double* out = column(next_, j);
        const double* in = column(now_, j);
        const double* g = table(T.g, j);
        out[0] = 0;
        if (j == 1) {
            for (std::size_t x = 0; x + 1 < A; ++x)
                out[x + 1] = g[x] * in[x];
            out[0] = eggs;
            continue;
        }
        const int from = j == m + 1 ? m - 1 : j - 1;
        const double* d = table(T.d, j == m + 1 ? m : j - 1);
        const double* src = column(now_, from);
        for (std::size_t x = 0; x + 1 < A; ++x)
            out[x + 1] = g[x] * in[x] + d[x] * src[x];
    }
    std::swap(now_, next_);
    ++t;
    sums();
}

bool Projector::finite(double timeUnit) const
{
    return std::isfinite(N) && std::isfinite(C) && std::isfinite(cumulative) && std::isfinite(C / timeUnit);
}

} // namespace kolmar
