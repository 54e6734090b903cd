// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly binding of the core: each command of kolmar-cli as one
// function over Emscripten's in-memory file system. The caller puts the input
// files in a folder, makes it the current folder and passes the file names;
// every file the command writes lands in that folder. Each function takes a
// plain object of options (the answers kolmar-cli takes as its options) and
// returns a plain object:
//   ok        true when the command completed
//   message   {title, text, where}: the data error that ended it, as the
//             desktop's message box shows it (where: the place in the file)
//   failure   the text of any other failure (a file that cannot be read, an
//             answer that cannot be used)
//   notices   the texts of the message boxes shown along the way
// and the command's own values (a run's: the headline values, the charts'
// values, the tables of the desktop's results window, the steps' and the
// bootstrap's results). The bootstrap and the comparison take a
// progress function (done, total, elapsedSeconds, secondsLeft); when it
// returns true the run is cancelled and nothing is kept. They run on the
// calling thread: the core starts no thread when given one.
#include <atomic>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "session/analysis.h"
#include "session/answers.h"
#include "session/chart_series.h"
#include "session/data_check.h"
#include "session/data_tools.h"
#include "session/refusals.h"
#include "session/session.h"
#include "session/store_text.h"
#include "session/views.h"
#include "store/errors.h"
#include "store/print_layout.h"
#include "wasm/kolmar_wasm_lifetable.h"
#include "wasm/kolmar_wasm_page.h"
#include "wasm/kolmar_wasm_shares.h"

using emscripten::val;

namespace kolmar::wasm {

namespace {

// The page gives every answer beforehand, so a question ends the command.
RecordingDialogs pageDialogs()
{
    return RecordingDialogs({"no answer was given to the question ", "no answer was given to "});
}

std::string text(const val& o, const char* key, const std::string& otherwise = {})
{
    const val v = o[key];
    if (v.isUndefined() || v.isNull())
        return otherwise;
    return v.isString() ? v.as<std::string>() : v.call<std::string>("toString");
}

bool flag(const val& o, const char* key) { return o[key].isTrue(); }

std::vector<std::string> texts(const val& o, const char* key)
{
    std::vector<std::string> out;
    const val v = o[key];
    if (v.isUndefined() || v.isNull())
        return out;
    const int n = v["length"].as<int>();
    for (int i = 0; i < n; ++i)
        out.push_back(v[i].as<std::string>());
    return out;
}

val strings(const std::vector<std::string>& v)
{
    val a = val::array();
    for (const std::string& s : v)
        a.call<void>("push", s);
    return a;
}

// A number for the page: NaN where the core has none.

// A plain object of the page from its fields.
val object(std::initializer_list<std::pair<const char*, val>> fields)
{
    val o = val::object();
    for (const auto& [key, value] : fields)
        o.set(key, value);
    return o;
}


// The time unit as typed, read by the session's strict rule (as kolmar-cli reads it).
double timeUnitOf(const val& o)
{
    return session::typedTimeUnitAnswer(text(o, "timeUnit", "1"));
}

// Runs a command, turning each failure into the result's fields.
template <class Command>
val guarded(RecordingDialogs& dialogs, const Command& command)
{
    val r = val::object();
    r.set("ok", false);
    try {
        command(r);
        r.set("ok", true);
    } catch (const TreatmentDataError& e) {
        val m = messageOf(e);
        m.set("file", e.file());
        r.set("message", m);
    } catch (const ProgramEnds& e) {
        r.set("message", messageOf(e));
    } catch (const Cancelled&) {
        r.set("cancelled", true);
    } catch (const std::exception& e) {
        r.set("failure", std::string(e.what()));
    }
    r.set("notices", strings(dialogs.notices()));
    return r;
}

// The values of series at the ages 0..MaxAge, NaN where the core has none.
val agesOf(const session::ChartSeries& series, int maxAge)
{
    val a = val::array();
    for (int x = 0; x <= maxAge; ++x)
        a.call<void>("push", shown(series.points[static_cast<std::size_t>(x)].y));
    return a;
}

// Every point of the series, the closing point too, as the desktop draws them.
val pointsOf(const std::vector<session::ChartSeries>& series)
{
    val all = val::array();
    for (const session::ChartSeries& one : series) {
        val x = val::array(), y = val::array();
        for (const session::ChartPoint& p : one.points) {
            x.call<void>("push", p.x);
            y.call<void>("push", shown(p.y));
        }
        all.call<void>("push", object({{"name", val(pageText(one.name))}, {"x", x}, {"y", y}}));
    }
    return all;
}

// The titles of a chart as the main window shows them.
val titlesOf(const session::ChartTitles& t)
{
    return object({{"title", val(t.title)}, {"yTitle", val(t.yTitle)}, {"xTitle", val(t.xTitle)}});
}

// The values of the main window's charts: per chart the values at the ages
// 0..MaxAge (one array per stage for the age-stage charts), under "series"
// the desktop's series with their closing points, and under "titles" each
// chart's titles (the core's, as the desktop draws them).
val chartValues(const CohortStore& s)
{
    using session::LifeTableCurve;
    const std::pair<const char*, LifeTableCurve> curves[] = {
        {"sxj", LifeTableCurve::Sxj}, {"gxj", LifeTableCurve::Gxj}, {"dxj", LifeTableCurve::Dxj},
        {"cxj", LifeTableCurve::Cxj}, {"lx", LifeTableCurve::Lx},   {"cx", LifeTableCurve::Cx},
        {"lxcx", LifeTableCurve::LxCx}, {"px", LifeTableCurve::Px}};
    val c = val::object(), points = val::object(), titles = val::object();
    std::vector<std::string> stages;
    for (int j = 1; j <= s.StageCount + 1; ++j)
        stages.push_back(pageText(s.StageName(1, static_cast<std::size_t>(j))));
    c.set("stages", strings(stages));
    c.set("maxAge", s.MaxAge);
    for (const auto& [key, curve] : curves) {
        if (curve == LifeTableCurve::Px && !s.Step3aRun)
            continue;
        const std::vector<session::ChartSeries> series = session::curveSeries(s, curve);
        if (session::perStage(curve)) {
            val columns = val::array();
            for (const session::ChartSeries& one : series)
                columns.call<void>("push", agesOf(one, s.MaxAge));
            c.set(key, columns);
        } else {
            c.set(key, agesOf(series.front(), s.MaxAge));
        }
        points.set(key, pointsOf(series));
        titles.set(key, titlesOf(session::curveTitles(curve)));
    }
    titles.set("zj", titlesOf(session::stageNetTitles()));
    val z = val::array();
    for (const session::ChartBar& bar : session::stageNetBars(s))
        z.call<void>("push", shown(bar.value));
    c.set("zj", z);
    c.set("series", points);
    c.set("titles", titles);
    return c;
}

val frequencyValues(const CohortStore& s)
{
    val f = val::object();
    f.set("title", s.FrequencyTitle);
    val labels = val::array(), counts = val::array();
    for (const FrequencyRow& row : s.FrequencyTable) {
        labels.call<void>("push", row.label);
        counts.call<void>("push", row.value);
    }
    f.set("labels", labels);
    f.set("counts", counts);
    return f;
}

// The ten pages of the desktop's results window and its table of stage means.
val resultTables(const CohortStore& s)
{
    val pages = val::array();
    for (int page = 1; page <= kResultPageCount; ++page)
        pages.call<void>("push", tableOf(resultPageCaption(page), pageResultTable(s, page)));
    val tables = val::object();
    tables.set("pages", pages);
    tables.set("shownPage", kMeanConsumptionPage);
    val means = tableOf(kStageMeanCaption, stageMeanTable(s));
    means.set("title", std::string(kStageMeanTitle));
    means.set("heading", pageText(stageMeanHeading(s)));
    tables.set("stageMeans", means);
    return tables;
}

// The progress function of the page; its true answer sets the cancel flag.
std::function<void(const BootstrapProgress&)> progressTo(const val& progress, std::atomic<bool>& cancel)
{
    if (progress.isUndefined() || progress.isNull())
        return {};
    return [progress, &cancel](const BootstrapProgress& p) {
        if (progress(p.done, p.total, p.elapsedSeconds, p.secondsLeft).isTrue())
            cancel = true;
    };
}

val headlineOf(const std::vector<HeadlineValue>& values)
{
    val headline = val::array();
    for (const HeadlineValue& h : values)
        headline.call<void>("push", object({{"label", val(h.label)}, {"value", val(h.value)}}));
    return headline;
}

// seeded: the seed of the draws is shown (own samples, and the samples
// Kolmar draws for the life table from the fecundity file).
val bootstrapOf(const CohortStore& s, const session::BootstrapResult& b, bool seeded)
{
    val boot = object({{"sameSamples", val(b.sameSamples)}});
    if (seeded)
        boot.set("seed", std::to_string(b.seed));
    const val intervals = intervalsOf(b.run.intervals);
    for (const auto& [key, value] :
         {std::pair<const char*, val>{"B", val(b.run.replicates.B)}, {"meanC0", val(b.meanC0)}, {"seC0", val(b.seC0)},
          {"qpText", val(b.run.qpText)}, {"pcText", val(b.run.pcText)}, {"intervals", intervals},
          {"frequency", frequencyValues(s)}, {"seconds", val(b.run.seconds)}})
        boot.set(key, value);
    return boot;
}

} // namespace

// Step 1 (both checks), the Basic Run and, on request, steps 3 / 3a and the
// bootstrap, as `kolmar-cli run` does; replicates, when set, computes the
// bootstrap's replicates, and share is the part of its files written
// (wasm/kolmar_wasm_shares.h).
val runWith(val o, val progress, const ReplicateHook& replicates, const ColumnShare& share)
{
    RecordingDialogs dialogs = pageDialogs();
    return guarded(dialogs, [&](val& r) {
        session::AnalysisOptions a;
        a.flow = flag(o, "flow");
        a.timeUnit = timeUnitOf(o);
        a.dataFile = text(o, "dataFile");
        a.sasd = text(o, "sasd");
        a.sasd10a = text(o, "sasd10a");
        a.stableTables = flag(o, "stableTables");
        a.fecundity = text(o, "fecundity");
        const val b = o["bootstrap"];
        if (!b.isUndefined() && !b.isNull()) {
            // The answers as typed; the session reads those its samples take.
            session::TypedBootstrapAnswers typed;
            typed.sameSamples = text(b, "mode") == "same";
            typed.file11 = text(b, "file11");
            typed.replicates = text(b, "replicates");
            typed.sampleSize = text(b, "sampleSize");
            typed.seed = text(b, "seed");
            typed.detailed = flag(b, "detailed");
            typed.normalCurves = flag(b, "normalCurves");
            a.bootstrap = session::bootstrapAnswersOf(typed, a);
        }
        std::atomic<bool> cancel{false};
        BootstrapControl control;
        control.threads = 1;
        control.cancel = &cancel;
        control.progress = progressTo(progress, cancel);
        control.replicates = replicates;
        control.share = share;
        session::AnalysisEvents events;
        events.basicRunDone = [&](const std::vector<HeadlineValue>& headline) { r.set("headline", headlineOf(headline)); };
        val steps = val::array();
        events.stepDone = [&](const session::StepResult& result) {
            const std::string file = result.variant == SasdVariant::File10 ? "sasd" : "sasd10a";
            steps.call<void>("push", object({{"file", val(file)}, {"message", val(result.rate.message)},
                                             {"psi", val(result.rate.Psi)}, {"omega", val(result.rate.Omega)}}));
        };
        // ln ω of the last step (NaN when ω <= 0 gives none).
        auto lnOmega = [&](const CohortStore& s) {
            if (const int n = steps["length"].as<int>(); n > 0)
                steps[n - 1].set("lnOmega", s.IntrinsicPredationRate ? *s.IntrinsicPredationRate : std::nan(""));
        };
        // A share for another run (share.put) shows nothing: its values are not made.
        const bool shown = !share.put;
        events.stepsDone = [&](CohortStore& s) {
            lnOmega(s);
            r.set("steps", steps);
            if (!shown)
                return;
            const FullStageNames fullNames(s);
            r.set("charts", chartValues(s));
            r.set("tables", resultTables(s));
        };
        events.lifeTableDone = [&](CohortStore& s, const LifeTableAnalysis& lifeTable) {
            if (lifeTable.predation)
                steps.call<void>("push", object({{"file", val(std::string("fecundity"))},
                                                 {"message", val(lifeTable.predation->message)},
                                                 {"psi", val(lifeTable.predation->Psi)},
                                                 {"omega", val(lifeTable.predation->Omega)}}));
            lnOmega(s);
            r.set("steps", steps);
            r.set("lifeTable", lifeTableValues(s, lifeTable));
            if (lifeTable.bootstrap)
                r.set("bootstrap", bootstrapOf(s, session::bootstrapResultOf(s, *lifeTable.bootstrap, true), true));
            const FullStageNames fullNames(s);
            r.set("charts", chartValues(s));
            r.set("tables", resultTables(s));
        };
        events.bootstrapDone = [&](const CohortStore& s, const session::BootstrapResult& result) {
            if (shown)
                r.set("bootstrap", bootstrapOf(s, result, !result.sameSamples));
        };
        session::runAnalysis(a, dialogs, control, events);
    });
}

namespace {

// The samples the bootstrap of a run takes, as the session's steps decide
// them: "own", "file11" (after step 3 or 3a, or asked for: sameSamples) or
// "lifeTable" (after the life table from a fecundity file).
std::string bootstrapSamples(val o)
{
    session::AnalysisOptions a;
    a.sasd = text(o, "sasd");
    a.sasd10a = text(o, "sasd10a");
    a.fecundity = text(o, "fecundity");
    switch (session::plannedSteps(a).bootstrapSamples(flag(o, "sameSamples"))) {
    case session::BootSamples::File11:
        return "file11";
    case session::BootSamples::LifeTable:
        return "lifeTable";
    default:
        return "own";
    }
}

// B's bounds and default, the core's constants: {low, high, otherwise}.
val bootCounts()
{
    return object({{"low", val(kMinBootCount)}, {"high", val(kMaxBootCount)}, {"otherwise", val(kDefaultBootCount)}});
}

// Both check passes of step 1 and the sex counts; writes no file.
val check(val o)
{
    RecordingDialogs dialogs = pageDialogs();
    return guarded(dialogs, [&](val& r) {
        const session::DataCheck c = session::checkDataFile(text(o, "dataFile"), timeUnitOf(o));
        r.set("females", c.females);
        r.set("males", c.males);
        r.set("ntype", c.ntype);
        r.set("cohort", c.cohort);
        r.set("stageCount", c.stageCount);
    });
}

// The paired bootstrap test between treatments, as `kolmar-cli compare`.
val compare(val o, val progress)
{
    RecordingDialogs dialogs = pageDialogs();
    return guarded(dialogs, [&](val& r) {
        CompareOptions c;
        c.dataFiles = texts(o, "dataFiles");
        if (const std::string B = text(o, "replicates"); !B.empty())
            c.replicates = session::replicatesAnswer(B);
        if (const std::string seed = text(o, "seed"); !seed.empty())
            c.seed = session::seedAnswer(seed);
        c.threads = 1;
        c.timeUnit = timeUnitOf(o);
        c.file11 = texts(o, "file11");
        c.sasd10a = texts(o, "sasd10a");
        c.fecundity = texts(o, "fecundity");
        c.outBase = text(o, "out");
        std::atomic<bool> cancel{false};
        const CompareResult result = session::Session::compare(c, progressTo(progress, cancel), &cancel);
        if (!result.completed)
            throw Cancelled();
        r.set("treatments", strings(result.treatments));
        r.set("ownSamples", result.ownSamples);
        r.set("lifeTableSamples", result.lifeTableSamples);
        r.set("seed", std::to_string(result.seed));
        r.set("B", result.B);
        val pairs = val::array();
        for (const PairComparison& p : result.pairs)
            pairs.call<void>("push", object({{"parameter", val(p.parameter)}, {"treatmentA", val(p.treatmentA)},
                                             {"treatmentB", val(p.treatmentB)}, {"estimateA", val(shown(p.estimateA))},
                                             {"estimateB", val(shown(p.estimateB))},
                                             {"difference", val(shown(p.difference))}, {"count", val(p.count)},
                                             {"meanD", val(shown(p.meanD))}, {"seD", val(shown(p.seD))},
                                             {"lower", val(shown(p.lower))}, {"upper", val(shown(p.upper))},
                                             {"p", val(shown(p.p))}, {"significant", val(p.significant)}}));
        r.set("pairs", pairs);
        val letters = val::array();
        for (const TreatmentLetters& l : result.letters)
            letters.call<void>("push", object({{"parameter", val(l.parameter)}, {"treatment", val(l.treatment)},
                                               {"estimate", val(shown(l.estimate))}, {"se", val(shown(l.se))},
                                               {"letters", val(l.letters)}}));
        r.set("letters", letters);
        r.set("written", strings(result.written));
    });
}

// Stage grouping: step 1 and the Basic Run, then the merged stages.
val group(val o)
{
    RecordingDialogs dialogs = pageDialogs();
    return guarded(dialogs, [&](val& r) {
        r.set("written", session::groupStagesOf(
                             {text(o, "dataFile"), text(o, "start"), text(o, "end"), text(o, "name"), timeUnitOf(o)},
                             dialogs));
    });
}

// Precision change: a copy with every consumption value multiplied.
val rescale(val o)
{
    RecordingDialogs dialogs = pageDialogs();
    return guarded(dialogs, [&](val& r) {
        r.set("written", session::rescaleDataFile(text(o, "dataFile"), text(o, "multiplier"), dialogs));
    });
}

// Time-unit split: a copy with every time unit split into F units.
val split(val o)
{
    RecordingDialogs dialogs = pageDialogs();
    return guarded(dialogs, [&](val& r) {
        r.set("written", session::splitDataFile(text(o, "dataFile"), text(o, "factor"), dialogs));
    });
}

} // namespace

} // namespace kolmar::wasm

EMSCRIPTEN_BINDINGS(kolmar)
{
    emscripten::function("check", &kolmar::wasm::check);
    emscripten::function("bootstrapSamples", &kolmar::wasm::bootstrapSamples);
    emscripten::function("bootCounts", &kolmar::wasm::bootCounts);
    emscripten::function("compare", &kolmar::wasm::compare);
    emscripten::function("group", &kolmar::wasm::group);
    emscripten::function("rescale", &kolmar::wasm::rescale);
    emscripten::function("split", &kolmar::wasm::split);
}
