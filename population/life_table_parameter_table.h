// SPDX-License-Identifier: GPL-3.0-or-later
// The parameters of the two-sex life table, once: for each its symbol, its
// meaning and unit, the decimals every report, headline and view rounds it
// to, the report's definition, and how to take its value from a LifeTable:
//   r, λ (per day), R0, T (days), GRR, F, Fr        a value (or none)
//   APOP, TPOP, Od (days)                          a group mean with its SE and n
// The bootstrap of the life table gives intervals of r, λ, R0, T and GRR;
// the comparison of treatments pairs r, λ, R0 and T.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "population/life_table.h"

namespace kolmar {

enum class LifeTableParameter { r, lambda, R0, T, GRR, F, Fr, APOP, TPOP, Od };

struct LifeTableParameterInfo {
    LifeTableParameter id;
    const char* symbol;     // as the reports and files write it
    const char* meaning;    // "Intrinsic rate of increase"
    const char* unit;       // "per day", "days", "offspring", ...
    int decimals;           // rounded to this many decimals wherever it is shown
    const char* definition; // the report's definition, after the meaning
    bool bootstrapped;      // the bootstrap of the life table gives its intervals
    bool compared;          // the comparison of treatments pairs it
};

inline constexpr LifeTableParameterInfo kLifeTableParameterTable[] = {
    {LifeTableParameter::r, "r", "Intrinsic rate of increase", "per day", 4, "sum of e^-r(x+1) l(x)m(x) = 1", true, true},
    {LifeTableParameter::lambda, "lambda", "Finite rate of increase", "per day", 4, "e^r", true, true},
    {LifeTableParameter::R0, "R0", "Net reproductive rate", "offspring", 2, "sum of l(x)m(x)", true, true},
    {LifeTableParameter::T, "T", "Mean generation time", "days", 2, "ln(R0)/r", true, true},
    {LifeTableParameter::GRR, "GRR", "Gross reproductive rate", "offspring", 2, "sum of m(x)", true, false},
    {LifeTableParameter::F, "F", "Mean fecundity of all females", "eggs/female", 2, "", false, false},
    {LifeTableParameter::Fr, "Fr", "Mean fecundity of the reproductive females", "eggs/female", 2, "", false, false},
    {LifeTableParameter::APOP, "APOP", "Adult pre-oviposition period", "days", 2, "", false, false},
    {LifeTableParameter::TPOP, "TPOP", "Total pre-oviposition period", "days", 2, "", false, false},
    {LifeTableParameter::Od, "Od", "Oviposition days", "days with eggs", 2, "", false, false},
};

// The entry of a symbol ("r", "lambda", ...); none for another text.
const LifeTableParameterInfo* lifeTableParameter(std::string_view symbol);
const LifeTableParameterInfo& lifeTableParameter(LifeTableParameter id);

// The value of a parameter of t: none where it does not exist (r, λ and T
// without eggs or at r = 0, F and Fr without females, a group mean of an
// empty group).
std::optional<double> lifeTableValue(const LifeTable& t, LifeTableParameter id);
// The group of a period (APOP, TPOP, Od), null for the others.
const GroupMean* lifeTableGroup(const LifeTable& t, LifeTableParameter id);

// "Intrinsic rate of increase (per day)".
std::string meaningWithUnit(const LifeTableParameterInfo& p);

// A value rounded to the parameter's decimals, "-" for none.
std::string lifeTableValueText(const LifeTableParameterInfo& p, const std::optional<double>& v);

} // namespace kolmar
