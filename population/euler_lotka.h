// SPDX-License-Identifier: GPL-3.0-or-later
// The life-table parameters of a cohort of n individuals from the eggs E(x)
// laid at each age x (in time units, x = 0..X) and the number N(x) alive:
//   l(x)m(x) = E(x)/n,   m(x) = E(x)/N(x)  (0 where N(x) = 0)
//   R0  = Σ_x E(x) / n                  (net reproductive rate)
//   GRR = Σ_x m(x)                      (gross reproductive rate)
//   r   from Σ_x e^{-r(x+1)} l(x)m(x) = 1  (intrinsic rate of increase)
//   λ   = e^r                           (finite rate of increase)
//   T   = ln R0 / r                     (mean generation time; none at r = 0)
// With q = 1/λ_u = e^{-r_u} (r_u per time unit; `inverseLambdaU`) the Euler-Lotka sum is the
// polynomial P(q) = Σ_x E(x) q^{x+1} / n, increasing and convex for q > 0,
// so P(q) = 1 has one root. It is found inside a bracket that is narrowed
// until no double lies between its ends: Newton steps on ln P(e^s) (nearly
// straight in s = ln q, so a few steps from any start) while far away, then
// Newton steps on P itself, and the neighbouring double of the last point
// to close the bracket. P and P' are evaluated by Horner's rule in q^4 on
// four interleaved sums (E(x) and (x+1)E(x) by x mod 4). Each operation of
// that rule is monotone on non-negative values, so the computed P does not
// decrease as q grows either, and the bracket ends at the one place where
// P - n changes sign, whatever the path; a shorter search that evaluates P
// at the neighbouring doubles beside its points stops as soon as it sees
// that place, and leaves to the bracket the rare P = n at several doubles
// (where the path decides). r and T
// are given per day: r = r_u/u and T = u ln R0 / r_u for a time unit of u
// days, λ = e^r per day (1/q when u = 1). A cohort without eggs has no r,
// λ or T.
#pragma once

#include <optional>
#include <vector>

namespace kolmar {

struct LifeTableParameters {
    double R0 = 0;
    double GRR = 0;
    std::optional<double> inverseLambdaU; // 1/λ_u = e^{-r_u} per time unit, the root of the Euler-Lotka sum
    std::optional<double> r;      // per day
    std::optional<double> lambda; // per day
    std::optional<double> T;      // days; none when r = 0
};

// λ_u = 1/q, the finite rate of increase per time unit of the data (λ itself
// when a time unit is one day); the table must have a root.
inline double lambdaPerTimeUnit(const LifeTableParameters& p) { return 1 / *p.inverseLambdaU; }

// The root q > 0 of Σ_{x=0..X} E(x) q^{x+1} = n (every E(x) >= 0, some > 0),
// searched from guess (a root near it is found in fewer steps); scratch is
// the caller's work space.
// start, when given, is a nearer estimate of the root where the search
// begins (the result is the same, found in fewer sums when it is near).
double eulerLotkaRoot(const double* eggsAtAge, int ages, double n, double guess, std::vector<double>& scratch,
                      std::optional<double> start = std::nullopt);
// The same root by the bracket search alone, which eulerLotkaRoot shortens
// where the sums show the result ahead (the same double).
double eulerLotkaRootByBracket(const double* eggsAtAge, int ages, double n, double guess, std::vector<double>& scratch);

// The parameters from E(x) and N(x), x = 0..ages-1, of a cohort of n; the
// root is searched from guessInverseLambdaU (a sample's from its cohort's 1/λ_u).
LifeTableParameters lifeTableParameters(const double* eggsAtAge, const int* alive, int ages, int n, double timeUnit,
                                        std::vector<double>& scratch, double guessInverseLambdaU = 1,
                                        std::optional<double> start = std::nullopt);

} // namespace kolmar
