// SPDX-License-Identifier: GPL-3.0-or-later
// The page's projection: step 1, the Basic Run and the life table from the
// fecundity file again (the core keeps nothing between commands), then the
// projection with the answers of the page's form, read by the session as
// the desktop's dialog reads them, and its three files, as `kolmar-cli run
// --fecundity ... --project` writes them. The bands' B samples are drawn
// from the seed the page gives (its bootstrap's), so they are the
// bootstrap's samples; their progress goes to the page's function
// (done, total), whose true answer cancels. Returns
//   {ok, projection: {start, horizon, files, figures, tables, charts}} or the
// failure, as the other commands do.
#include <atomic>
#include <cmath>
#include <string>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "session/analysis.h"
#include "session/answers.h"
#include "session/projection.h"
#include "session/projection_form.h"
#include "session/projection_views.h"
#include "session/refusals.h"
#include "session/session.h"
#include "store/errors.h"
#include "wasm/kolmar_wasm_page.h"

using emscripten::val;

namespace kolmar::wasm {

namespace {

std::string text(const val& o, const char* key, const std::string& otherwise = {})
{
    const val v = o[key];
    if (v.isUndefined() || v.isNull())
        return otherwise;
    return v.isString() ? v.as<std::string>() : v.call<std::string>("toString");
}

val numbers(const std::vector<double>& v)
{
    val a = val::array();
    for (const double x : v)
        a.call<void>("push", shown(x));
    return a;
}

// One table: the rounded cells shown, the full ones in the tooltips, Copy and CSV.
val projectionTable(const session::ProjectionTable& t)
{
    val v = tableOf(t.caption, t.shown);
    const val full = tableOf(t.caption, t.full);
    v.set("full", full["rows"]);
    v.set("tsv", full["tsv"]);
    v.set("csv", full["csv"]);
    return v;
}

// The series of the charts by the day t·u: N_j(t) (and log10 N_j(t), none
// where N_j(t) = 0), N(t), C(t) and the cumulative consumption, each with
// its 2.5%, 50% and 97.5% percentiles after the bootstrap.
val chartSeries(const CohortStore& s, const ProjectionReport& r)
{
    const ProjectionSeries& S = *r.series;
    const int m = S.m;
    val c = val::object();
    std::vector<double> days;
    for (long long t = 0; t <= S.steps; ++t)
        days.push_back(static_cast<double>(t) * S.timeUnit);
    c.set("days", numbers(days));
    val names = val::array(), stages = val::array(), logs = val::array();
    const std::vector<std::string> stageNames = projectionStageNames(s);
    for (int j = 1; j <= m + 1; ++j) {
        names.call<void>("push", pageText(stageNames[static_cast<std::size_t>(j - 1)]));
        std::vector<double> n, lg;
        for (long long t = 0; t <= S.steps; ++t) {
            n.push_back(S.stage(t, j));
            lg.push_back(n.back() > 0 ? std::log10(n.back()) : std::nan(""));
        }
        stages.call<void>("push", numbers(n));
        logs.call<void>("push", numbers(lg));
    }
    c.set("stages", names);
    c.set("Nj", stages);
    c.set("logNj", logs);
    const std::pair<const char*, const std::vector<double>*> figures[] = {
        {"N", &S.N}, {"C", &S.C}, {"cumulative", &S.cumulative}};
    for (int f = 0; f < 3; ++f) {
        val figure = val::object();
        figure.set("values", numbers(*figures[f].second));
        if (r.bands) {
            val bands = val::array();
            for (int k = 0; k < 3; ++k) {
                std::vector<double> p;
                for (long long t = 0; t <= S.steps; ++t)
                    p.push_back(r.bands->at(t, m + 2 + f, k));
                bands.call<void>("push", numbers(p));
            }
            figure.set("bands", bands);
        }
        c.set(figures[f].first, figure);
    }
    return c;
}

val projectionValues(const CohortStore& s, const session::ProjectionResult& result)
{
    const ProjectionReport r = result.projection.report();
    val v = val::object();
    v.set("start", pageText(result.start));
    v.set("day", result.day);
    val files = val::array();
    for (const std::string& f : result.files)
        files.call<void>("push", pageText(f));
    v.set("files", files);
    if (r.bands) {
        v.set("B", r.bands->B);
        v.set("seed", std::to_string(*r.seed));
    }
    val figures = val::array();
    for (const session::ProjectionFigure& f : session::projectionFigures(r)) {
        val one = val::object();
        one.set("label", f.label);
        one.set("value", f.value);
        one.set("full", f.full);
        one.set("band", f.band);
        one.set("bandFull", f.bandFull);
        figures.call<void>("push", one);
    }
    v.set("figures", figures);
    val tables = val::array();
    for (const session::ProjectionTable& t : session::projectionTables(s, r))
        tables.call<void>("push", projectionTable(t));
    v.set("tables", tables);
    v.set("charts", chartSeries(s, r));
    return v;
}

// The form's texts from the page: {horizon, start, size, females, males,
// bands (true after the bootstrap), samples, seed}.
session::ProjectionTexts textsOf(const val& p)
{
    session::ProjectionTexts t;
    t.horizon = text(p, "horizon", t.horizon);
    t.start = text(p, "start", t.start);
    t.size = text(p, "size", t.size);
    t.females = text(p, "females");
    t.males = text(p, "males");
    t.bands = p["bands"].isTrue();
    t.samples = text(p, "samples", t.samples);
    t.seed = text(p, "seed");
    return t;
}

val project(val o, val progress)
{
    RecordingDialogs dialogs({"no answer was given to the question ", "no answer was given to "});
    return outcome([&](val& r) {
        session::AnalysisOptions a;
        a.flow = o["flow"].isTrue();
        const std::optional<double> unit = session::timeUnitValue(text(o, "timeUnit", "1"));
        if (!unit)
            throw session::RefusedAnswer(session::Fault::TimeUnit);
        a.timeUnit = *unit;
        a.dataFile = text(o, "dataFile");
        a.fecundity = text(o, "fecundity");
        if (a.fecundity.empty())
            throw session::NotCarriedOut("The projection runs on the life table: choose the fecundity file.");
        const val p = o["projection"];
        const session::ProjectionTexts texts = textsOf(p);
        const session::ProjectionOffer offer{true, texts.bands};
        const session::ProjectionForm form = session::readProjectionForm(texts, a.timeUnit, offer);
        if (!form.answers)
            throw session::NotCarriedOut(form.fault);
        if (form.answers->bands > 0 && !form.seed)
            throw session::NotCarriedOut("The bands need the seed of the bootstrap's samples.");
        std::atomic<bool> cancel{false};
        BootstrapControl control;
        control.threads = 1;
        session::AnalysisEvents events;
        events.lifeTableDone = [&](CohortStore& s, const LifeTableAnalysis& lifeTable) {
            session::ProjectionRunControl c;
            c.threads = 1;
            c.seed = form.seed;
            c.cancel = &cancel;
            if (!progress.isUndefined() && !progress.isNull())
                c.progress = [&progress, &cancel](int done, int total) {
                    if (progress(done, total, 0, 0).isTrue())
                        cancel = true;
                };
            r.set("projection", projectionValues(s, session::runProjection(s, lifeTable.table, lifeTable.eggs,
                                                                            *form.answers, c)));
        };
        try {
            session::runAnalysis(a, dialogs, control, events);
        } catch (const Cancelled&) {
            r.set("cancelled", true);
            throw;
        }
    });
}

} // namespace

} // namespace kolmar::wasm

EMSCRIPTEN_BINDINGS(kolmar_projection)
{
    emscripten::function("project", &kolmar::wasm::project);
}
