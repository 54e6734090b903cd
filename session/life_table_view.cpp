// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/life_table_view.h"

#include <cmath>

#include "population/life_table_parameter_table.h"
#include "population/life_table_views.h"
#include "reports/view_decimals.h"

namespace kolmar {

namespace {

void setStatistic(TextTable& out, int r, int c, double v, NumberForm form)
{
    if (std::isfinite(v))
        out.setNumber(r, c, v, form);
    else
        out.at(r, c) = "-";
}

void setInterval(TextTable& out, int r, int c, const Limits& limits, NumberForm form)
{
    if (!limits.exist() || !std::isfinite(limits.lower) || !std::isfinite(limits.upper)) {
        out.at(r, c) = "-";
        return;
    }
    const auto shown = [&](double v) { return shownText(v, form); };
    out.set(r, c, shown(limits.lower) + " to " + shown(limits.upper),
            generalText(limits.lower) + " to " + generalText(limits.upper));
}

} // namespace

TextTable lifeTableParameterTable(const LifeTable& t, const std::vector<ParameterInterval>& intervals)
{
    TextTable base = lifeTableParameterTable(t);
    if (intervals.empty())
        return base;
    TextTable out(base.rows(), 7);
    const auto copy = [&](int r, int from, int to) { out.set(r, to, base.at(r, from), base.full(r, from)); };
    for (int r = 0; r < base.rows(); ++r) {
        copy(r, 0, 0);
        copy(r, 1, 1);
        copy(r, 2, 2);
        copy(r, 3, 6);
    }
    out.at(0, 3) = "Bootstrap mean";
    out.at(0, 4) = "Percentile 95%";
    out.at(0, 5) = "BCa 95%";
    for (int r = 1; r < base.rows(); ++r) {
        // A parameter's bootstrap figures keep the parameter's own decimals.
        const LifeTableParameterInfo* p = lifeTableParameter(base.at(r, 0));
        const NumberForm form = p ? decimalsForm(p->decimals) : viewForm(ViewValue::BootStatistic);
        for (const ParameterInterval& v : intervals) {
            if (v.name != base.at(r, 0))
                continue;
            setStatistic(out, r, 2, v.se, form);
            setStatistic(out, r, 3, v.mean, form);
            setInterval(out, r, 4, v.percentile, form);
            setInterval(out, r, 5, v.bca, form);
        }
    }
    return out;
}

} // namespace kolmar
