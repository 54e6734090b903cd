// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/view_decimals.h"

#include <array>

namespace kolmar {

namespace {

constexpr NumberForm d4 = decimalsForm(4), s4 = significantForm(4);

constexpr std::array<ViewDecimals, 12> kTable = {{
    {ViewValue::Lx, "l(x)", d4},
    {ViewValue::Mx, "m(x)", d4},
    {ViewValue::LxMx, "l(x)m(x)", d4},
    {ViewValue::Rx, "R(x)", d4},
    {ViewValue::Fxj, "f(x,j)", d4},
    {ViewValue::Exj, "e(x,j)", d4},
    {ViewValue::Vxj, "v(x,j)", d4},
    {ViewValue::Axj, "a(x,j)", s4},
    {ViewValue::Psi, "psi", d4},
    {ViewValue::Omega, "omega", d4},
    {ViewValue::LnOmega, "ln omega", d4},
    {ViewValue::BootStatistic, "bootstrap", d4},
}};

constexpr bool inOrder()
{
    for (std::size_t k = 0; k < kTable.size(); ++k)
        if (static_cast<std::size_t>(kTable[k].value) != k)
            return false;
    return static_cast<std::size_t>(ViewValue::BootStatistic) + 1 == kTable.size();
}
static_assert(inOrder(), "one row per value, in the order of ViewValue");

} // namespace

std::span<const ViewDecimals> viewDecimalsTable() { return kTable; }

NumberForm viewForm(ViewValue v) { return kTable[static_cast<std::size_t>(v)].form; }

const ViewDecimals* viewDecimalsNamed(std::string_view name)
{
    for (const ViewDecimals& d : kTable)
        if (name == d.name)
            return &d;
    return nullptr;
}

std::string viewText(double v, ViewValue which) { return shownText(v, viewForm(which)); }

ShownNumber shownNumber(double v, ViewValue which) { return {viewText(v, which), generalText(v)}; }

} // namespace kolmar
