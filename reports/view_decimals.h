// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows and the page round what they show: one form per value,
// kept once here and read by every view (and by the life table's report for
// its parameters). The life table's parameters r, λ, R0, T, GRR, F, Fr,
// APOP, TPOP and Od are rounded to the decimals of their one table
// (population/life_table_parameter_table.h); l(x), m(x), l(x)m(x),
// R(x), f(x,j), e(x,j) and v(x,j) show 4 decimals, a(x,j) 4 significant
// digits; ψ, ω and ln ω 4 decimals as the bootstrap report prints ψ; the
// bootstrap's statistics (means, SEs, interval limits) 4 decimals. A view
// shows the rounded text and gives the full value in its tooltip, Copy and
// CSV (TextTable).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "reports/result_tables.h"

namespace kolmar {

enum class ViewValue {
    Lx, Mx, LxMx, Rx,                             // the life table by age
    Fxj, Exj, Vxj, Axj,                           // the life table by age and stage
    Psi, Omega, LnOmega,                          // the stable and finite predation rate
    BootStatistic,                                // a bootstrap mean, SE or interval limit
};

struct ViewDecimals {
    ViewValue value;
    const char* name; // as the views name the value: "lambda", "l(x)", "a(x,j)", "ln omega"
    NumberForm form;
};

// Every value of ViewValue once, in its order.
std::span<const ViewDecimals> viewDecimalsTable();

NumberForm viewForm(ViewValue v);
// The form of the value named so in the table; none for another name.
const ViewDecimals* viewDecimalsNamed(std::string_view name);

// v as the views show it ("-" when it does not exist).
std::string viewText(double v, ViewValue which);

// A text shown and the full value behind it (tooltip, Copy).
struct ShownNumber {
    std::string shown, full;
};
ShownNumber shownNumber(double v, ViewValue which);

} // namespace kolmar
