// SPDX-License-Identifier: GPL-3.0-or-later
// The page's functions of the life table: the values of a run's life table
// and the fecundity template of a data file, written by the core's template
// writer as `kolmar-cli fecundity-template` writes it.
#include "wasm/kolmar_wasm_lifetable.h"

#include <stdexcept>

#include <emscripten/bind.h>

#include "session/answers.h"
#include "session/session.h"
#include "session/views.h"
#include "session/life_table_view.h"
#include "store/errors.h"
#include "wasm/kolmar_wasm_page.h"

using emscripten::val;

namespace kolmar::wasm {

namespace {

// Turns a life table analysis into one JavaScript object for the page and binds a separate call
// that writes a fecundity template. lifeTableValues is called from C++ with a store and its
// analysis, reads both and changes neither; table cells pass through tableOf as texts, chart
// series through numbers and columns as numbers. Only fecundityTemplate is bound for JavaScript
// here, and it reports its errors through outcome. No state is kept between calls.
constexpr LifeTableGrid kGrids[] = {LifeTableGrid::Fecundity, LifeTableGrid::Expectancy,
                                    LifeTableGrid::ReproductiveValue, LifeTableGrid::StableDistribution};

// An entry without a value becomes NaN and is not dropped, so each index still matches the one in
// the vector and series stay aligned.
val numbers(const std::vector<double>& v)
{
    val a = val::array();
    for (const double x : v)
        a.call<void>("push", shown(x));
    return a;
}

val columns(const std::vector<std::vector<double>>& c)
{
    val a = val::array();
    for (const std::vector<double>& v : c)
        a.call<void>("push", numbers(v));
    return a;
}

} // namespace

val lifeTableValues(const CohortStore& s, const LifeTableAnalysis& a)
{
    const LifeTable& t = a.table;
    val v = val::object();
    // After the bootstrap: with its mean, SE and intervals (Symbol, Value,
    // SE, Bootstrap mean, Percentile 95%, BCa 95%, Meaning).
    const bool booted = !a.intervals.empty();
    const TextTable parameters = booted ? lifeTableParameterTable(t, a.intervals) : lifeTableParameterTable(t);
    val shownParameters = val::array();
    // Row 0 holds the headings, so the parameters start at row 1.
    for (int r = 1; r < parameters.rows(); ++r) {
        val p = val::object();
        p.set("symbol", parameters.at(r, 0));
        p.set("value", parameters.at(r, 1));
        p.set("fullValue", parameters.full(r, 1));
        p.set("se", parameters.at(r, 2));
        p.set("fullSe", parameters.full(r, 2));
        if (booted) {
            p.set("percentile", parameters.at(r, 4));
            p.set("fullPercentile", parameters.full(r, 4));
        }
        // Meaning is the last column in both forms of the table, so its index is counted from the
        // end: with the seven columns after the bootstrap it is 6.
        p.set("meaning", parameters.at(r, parameters.cols() - 1));
        shownParameters.call<void>("push", p);
    }
    v.set("parameters", shownParameters);
    v.set("females", t.females);
    v.set("reproductiveFemales", t.reproductiveFemales);
    v.set("totalEggs", generalText(t.totalEggs));
    v.set("title", pageText(t.title));

    val tables = val::array();
    tables.call<void>("push", tableOf("Parameters", parameters));
    tables.call<void>("push", tableOf("l(x), m(x), l(x)m(x), R(x)", lifeTableAgeTable(t)));
    // The order of kGrids is the order of the page's tables: the grids follow the two tables
    // above, at indexes 2 to 5.
    for (const LifeTableGrid g : kGrids)
        tables.call<void>("push", tableOf(lifeTableGridCaption(g), lifeTableGridTable(s, t, g)));
    v.set("tables", tables);

    val charts = val::object();
    val stages = val::array();
    // Stage numbers start at 1 and run one past m, as both adult columns are named: m = 5 gives
    // six names.
    for (int j = 1; j <= t.m + 1; ++j)
        stages.call<void>("push", pageText(lifeTableStageName(s, j)));
    charts.set("stages", stages);
    charts.set("maxAge", t.maxAge);
    charts.set("lx", numbers(t.lx));
    charts.set("mx", numbers(t.mx));
    charts.set("lxmx", numbers(t.lxmx));
    charts.set("exj", columns(lifeTableGridSeries(s, t, LifeTableGrid::Expectancy)));
    // Without a stable population the key vxj is left out, so a reader has to test for it first.
    if (t.stable)
        charts.set("vxj", columns(lifeTableGridSeries(s, t, LifeTableGrid::ReproductiveValue)));
    v.set("charts", charts);

    v.set("stable", t.stable);
    // A predation result's message comes first, even when the table is not stable; the no-eggs
    // text stands only without one.
    v.set("message", a.predation ? a.predation->message : std::string(t.stable ? "" : kNoEggsMessage));
    if (!a.intervals.empty()) {
        v.set("intervals", intervalsOf(a.intervals));
        v.set("redrawn", static_cast<double>(a.redrawn));
    }
    return v;
}

namespace {

// The fecundity file to fill in for a data file, next to it.
val fecundityTemplate(val o)
{
    return outcome([&](val& r) {
        const val unit = o["timeUnit"];
        // The unit counts only as a string; a missing key or a JavaScript number gives "1". An
        // exception thrown here leaves ok false and written unset.
        const double timeUnit = session::typedTimeUnitAnswer(unit.isString() ? unit.as<std::string>() : std::string("1"));
        r.set("written", session::Session::fecundityTemplate(o["dataFile"].as<std::string>(), timeUnit));
    });
}

} // namespace

} // namespace kolmar::wasm

EMSCRIPTEN_BINDINGS(kolmar_lifetable)
{
    emscripten::function("fecundityTemplate", &kolmar::wasm::fecundityTemplate);
}
