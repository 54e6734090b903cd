// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/treatment_comparison.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bootstrap/boot_driver.h"
#include "bootstrap/boot_file11.h"
#include "bootstrap/life_table_analysis.h"
#include "bootstrap/life_table_samples.h"
#include "population/egg_schedule.h"
#include "population/fecundity_file.h"
#include "population/life_table_parameter_table.h"
#include "population/life_table.h"
#include "bootstrap/boot_parameters.h"
#include "bootstrap/boot_pool.h"
#include "bootstrap/boot_statistics.h"
#include "bootstrap/comparison_report.h"
#include "bootstrap/compact_letters.h"
#include "bootstrap/confidence_intervals.h"
#include "bootstrap/parallel_tasks.h"
#include "bootstrap/sampling.h"
#include "input/recording_dialogs.h"
#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "predation/finite_predation_rate.h"
#include "predation/sasd_file.h"
#include "reports/output_names.h"
#include "store/print_layout.h"
#include "store/errors.h"
#include "store/native_files.h"

namespace kolmar {

namespace fs = std::filesystem;

namespace {

constexpr double kLevel = 0.05;

double finiteOr(double v) { return std::isfinite(v) ? v : kNoValue; }

// A folder of its own for the Basic Runs of the treatments, removed at the end.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const fs::path root = fs::temp_directory_path();
        for (std::uint64_t k = seedFromClock();; ++k) {
            path_ = root / ("kolmar-compare-" + std::to_string(k % 1000000000000ull));
            std::error_code ec;
            if (fs::create_directory(path_, ec))
                return;
            if (ec)
                throw OutputError("cannot create a temporary folder in " + utf8Path(root));
        }
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The B values of each parameter of a treatment, kept in files of the
// scratch folder rather than in memory: the treatments' values together
// (T × parameters × B doubles, 160 MB for three treatments of B = 100000)
// would otherwise be held until every pair is compared. Column k is put once,
// from any thread, and read back whole where a pair needs it.
class ValueColumns {
public:
    void open(const fs::path& folder, std::size_t index)
    {
        folder_ = folder;
        stem_ = "values-" + std::to_string(index + 1) + "-";
    }
    // Room for count columns; put() on distinct columns may run side by side.
    void reserve(std::size_t count)
    {
        sizes_.resize(count);
        se_.resize(count);
    }
    std::size_t size() const { return sizes_.size(); }
    void put(std::size_t k, const std::vector<double>& v)
    {
        const BootStat st = bootStatistic(v);
        se_[k] = st.N > 1 ? st.SE : kNoValue;
        sizes_[k] = v.size();
        std::ofstream out(pathOf(k), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(double)));
        out.close();
        if (!out)
            throw OutputError("cannot write a temporary file in " + utf8Path(folder_));
    }
    std::vector<double> get(std::size_t k) const
    {
        std::vector<double> v(sizes_[k]);
        std::ifstream in(pathOf(k), std::ios::binary);
        in.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(double)));
        if (!in)
            throw OutputError("cannot read a temporary file in " + utf8Path(folder_));
        return v;
    }
    // The bootstrap standard error of column k (kNoValue below two values).
    double se(std::size_t k) const { return se_[k]; }

private:
    fs::path pathOf(std::size_t k) const { return folder_ / nativePath(stem_ + std::to_string(k)); }
    fs::path folder_;
    std::string stem_;
    std::vector<std::size_t> sizes_;
    std::vector<double> se_;
};

struct Treatment {
    std::string path, name;
    CohortStore s;
    BootFile11 file11;
    bool same = false;
    // With a fecundity file: the life table and the per-sample r and T.
    std::optional<EggSchedule> eggs;
    LifeTable table;
    std::optional<LifeTableSamples> drawn; // the samples and their life tables
    const BootFile11& samples() const { return drawn ? drawn->file : file11; }
    std::vector<BootParameter> params;
    ValueColumns values; // per parameter, B values
    double seOf(std::size_t k) const { return values.se(k); }
    int find(const std::string& parameter) const
    {
        int at = -1;
        for (std::size_t k = 0; k < params.size(); ++k)
            if (params[k].name == parameter) {
                if (at >= 0)
                    return -1; // a name that occurs twice is not compared
                at = static_cast<int>(k);
            }
        return at;
    }
};

std::uint64_t treatmentSeed(std::uint64_t seed, int t)
{
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(t + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

bool seedWithFiles11(const CompareOptions& o)
{
    return o.seed.has_value() && !o.file11.empty();
}

namespace {

void checkOptions(const CompareOptions& o)
{
    const std::size_t T = o.dataFiles.size();
    if (T < 2)
        throw CompareError("a comparison needs at least two data files");
    for (std::size_t i = 0; i < T; ++i) {
        if (!fs::is_regular_file(nativePath(o.dataFiles[i])))
            throw CompareError("the data file " + o.dataFiles[i] + " does not exist");
        for (std::size_t k = 0; k < i; ++k) {
            std::error_code ec;
            if (fs::equivalent(nativePath(o.dataFiles[i]), nativePath(o.dataFiles[k]), ec))
                throw CompareError("the data file " + o.dataFiles[i] +
                                   " is given twice: to compare it with itself, give a renamed copy of it");
            if (treatmentName(o.dataFiles[i]) == treatmentName(o.dataFiles[k]))
                throw CompareError("two data files would both be the treatment \"" + treatmentName(o.dataFiles[i]) +
                                   "\": rename one of them");
        }
    }
    if (o.replicates && (*o.replicates < kMinBootCount || *o.replicates > kMaxBootCount))
        throw CompareError("the number of bootstrap samples B must be 2..100000");
    if (!o.file11.empty() && o.file11.size() != T)
        throw CompareError("give one file no. 11 per data file: " + std::to_string(T) + " data files, " +
                           std::to_string(o.file11.size()) + " files no. 11");
    if (!o.sasd10a.empty() && o.sasd10a.size() != T)
        throw CompareError("give one file 10A per data file: " + std::to_string(T) + " data files, " +
                           std::to_string(o.sasd10a.size()) + " files 10A");
    if (!o.sasd10a.empty() && o.file11.empty())
        throw CompareError("files 10A need the life table's samples: give the files no. 11 too");
    if (seedWithFiles11(o))
        throw CompareError("the seed is for own samples; with files no. 11 the life table's samples are used");
    if (!o.fecundity.empty() && o.fecundity.size() != T)
        throw CompareError("give one fecundity file per data file: " + std::to_string(T) + " data files, " +
                           std::to_string(o.fecundity.size()) + " fecundity files");
    if (!o.fecundity.empty() && (!o.file11.empty() || !o.sasd10a.empty()))
        throw CompareError("the fecundity files give each treatment its own life table and samples: give no files "
                           "no. 11 or 10A with them");
    if (!(o.timeUnit > 0) || !std::isfinite(o.timeUnit))
        throw CompareError("the time unit must be a number greater than 0");
}

// Steps 1 and 2 (and 3a) on one data file, their files written into the scratch folder.
void analyse(Treatment& t, const CompareOptions& o, std::size_t index, const fs::path& scratch)
{
    CohortStore& s = t.s;
    CheckPasses first;
    first.secondPass = false; // the main report's opening reads the second
    first.outputBase = utf8Path(scratch / nativePath(std::to_string(index + 1) + "_" + safeFileNamePart(t.name)));
    runCheckPasses(s, t.path, o.timeUnit, first);
    openMainReport(s);
    BasicRun(s);
    if (!o.fecundity.empty()) {
        const std::string& path = o.fecundity[index];
        RecordingDialogs dialogs; // answered quietly: OK to messages, No to questions
        try {
            CohortLifeTable c = readCohortLifeTable(s, path);
            runStep3aOnCohortLifeTable(s, c, true, dialogs);
            t.eggs = std::move(c.eggs);
            t.table = std::move(c.table);
        } catch (const ProgramEnds& e) {
            throw TreatmentDataError(e, path);
        }
    }
    if (!o.sasd10a.empty()) {
        RecordingDialogs dialogs; // answered quietly: OK to messages, No to questions
        bool used = false;
        try {
            used = runFinitePredationRate(s, {SasdVariant::File10A, o.sasd10a[index]}, dialogs).has_value();
        } catch (const ProgramEnds& e) {
            throw TreatmentDataError(e, o.sasd10a[index]);
        }
        if (!used)
            throw TreatmentDataError(
                ProgramEnds(kSasdErrorTitle, dialogs.noticeText("The file " + o.sasd10a[index] + " could not be used.")),
                o.sasd10a[index]);
    }
}

void readFile11(Treatment& t, const std::string& path, int threads)
{
    try {
        t.file11 = readBootFile11(path, t.s.CohortSize, workerThreads(threads));
    } catch (const BootFileError& e) {
        throw CompareError(path + ": " + e.what());
    } catch (const ProgramEnds& e) {
        throw TreatmentDataError(e, path);
    }
    useFile11(t.s, t.file11);
    t.same = true;
}

// B replicates of the treatment on the engine's worker threads into r (the
// memory of the treatment before, when it fits), then each parameter's values;
// false when cancelled.
bool bootstrapTreatment(Treatment& t, BootReplicates& r, int B, std::uint64_t seed, const CompareOptions& o, int offset,
                        int total, const CompareProgress& progress, const std::atomic<bool>* cancel)
{
    CohortStore& s = t.s;
    BootPool pool;
    InputDataForBootstrap(s, pool);
    const bool psi = t.same && s.SasdRead;
    const ReplicateContext ctx = replicateContext(s, pool, pool.PoolSize, t.same, psi);
    SampleSource source;
    if (t.same) {
        source.file = &t.samples();
    } else {
        source.seed = seed;
        source.poolSize = pool.PoolSize;
    }
    r.resize(B, s.StageCount, s.TypeCount);
    EngineSettings settings;
    settings.threads = o.threads;
    settings.cancel = cancel;
    if (progress)
        settings.progress = [&progress, offset, total](const BootstrapProgress& p) {
            BootstrapProgress all = p;
            all.done = offset + p.done;
            all.total = total;
            all.secondsLeft = all.done > 0 ? p.elapsedSeconds * (total - all.done) / p.done : 0;
            progress(all);
        };
    const EngineResult done = runReplicates(ctx, source, r, settings);
    if (!done.completed)
        return false;
    if (t.same)
        for (int b = 1; b <= B; ++b) {
            const auto i = static_cast<std::size_t>(b);
            r.BootQp[i] = transformationRate(r.BootC0[i], r.BootR0[i]);
        }
    t.params = bootParameters(s, {.qp = t.same, .psi = psi});
    const std::size_t own = t.params.size();
    std::size_t count = own;
    if (t.eggs)
        for (const LifeTableParameterInfo& info : kLifeTableParameterTable)
            count += info.compared ? 1 : 0;
    t.values.reserve(count);
    runTasks(workerThreads(o.threads), own, [&t, &r](std::size_t k) {
        std::vector<double> v = parameterValues(t.params[k], r);
        for (double& x : v)
            x = finiteOr(x);
        t.values.put(k, v);
    });
    if (t.eggs) {
        // The life table's own parameters, sample by sample.
        const auto rows = [B](const std::vector<double>& v) {
            std::vector<double> out(v.begin() + 1, v.begin() + 1 + B);
            for (double& x : out)
                x = finiteOr(x);
            return out;
        };
        for (const LifeTableParameterInfo& info : kLifeTableParameterTable)
            if (info.compared) {
                const std::optional<double> estimate = lifeTableValue(t.table, info.id);
                t.params.push_back({info.symbol, estimate ? *estimate : kNoValue, {}});
                t.values.put(t.params.size() - 1, rows(samplesOf(*t.drawn, info.id)));
            }
    }
    return true;
}

// The parameters in the order they first appear over the treatments.
std::vector<std::string> parameterOrder(const std::vector<std::unique_ptr<Treatment>>& ts)
{
    std::vector<std::string> names;
    for (const auto& t : ts)
        for (const BootParameter& p : t->params)
            if (std::find(names.begin(), names.end(), p.name) == names.end() && t->find(p.name) >= 0)
                names.push_back(p.name);
    return names;
}

} // namespace

std::string treatmentName(const std::string& dataFile)
{
    std::string name = fileNameOf(dataFile);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name = name.substr(0, dot);
    return name;
}

std::string defaultCompareBase(const std::vector<std::string>& dataFiles)
{
    std::string base = outputBase(dataFiles.front());
    for (std::size_t t = 1; t < dataFiles.size(); ++t)
        base += "_vs_" + safeFileNamePart(treatmentName(dataFiles[t]));
    return base;
}

double pairedPValue(const std::vector<double>& d)
{
    if (d.empty())
        return kNoValue;
    std::size_t atMost = 0, atLeast = 0;
    for (double v : d) {
        atMost += v <= 0;
        atLeast += v >= 0;
    }
    return std::min(1.0, 2.0 * static_cast<double>(std::min(atMost, atLeast)) / static_cast<double>(d.size()));
}

PairedDifference pairedDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> d;
    const std::size_t rows = std::min(a.size(), b.size());
    d.reserve(rows);
    for (std::size_t k = 0; k < rows; ++k)
        if (std::isfinite(a[k]) && std::isfinite(b[k]))
            d.push_back(a[k] - b[k]);
    PairedDifference out{static_cast<int>(d.size()), kNoValue, kNoValue, kNoValue, kNoValue, kNoValue};
    const BootStat st = bootStatistic(d);
    if (st.N > 0)
        out.mean = st.Mean;
    if (st.N > 1)
        out.se = st.SE;
    out.p = pairedPValue(d);
    if (d.size() >= 2) {
        const std::vector<double> limits = quantilesOf(d, {0.025, 0.975});
        out.lower = limits[0];
        out.upper = limits[1];
    }
    return out;
}

namespace {

// Steps 1 and 2 (and 3a) of every treatment on the worker threads, each in
// its own store; a failure is that of the first treatment that fails, in order.
std::vector<std::unique_ptr<Treatment>> analyseTreatments(const CompareOptions& o, const fs::path& scratch)
{
    const std::size_t T = o.dataFiles.size();
    std::vector<std::unique_ptr<Treatment>> ts(T);
    std::vector<std::exception_ptr> failures(T);
    runTasks(workerThreads(o.threads), T, [&](std::size_t i) {
        auto t = std::make_unique<Treatment>();
        t->path = o.dataFiles[i];
        t->name = treatmentName(t->path);
        t->values.open(scratch, i);
        try {
            try {
                analyse(*t, o, i, scratch);
            } catch (const TreatmentDataError&) {
                throw;
            } catch (const ProgramEnds& e) {
                throw TreatmentDataError(e, t->path);
            }
        } catch (...) {
            failures[i] = std::current_exception();
            return;
        }
        ts[i] = std::move(t);
    });
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    return ts;
}

// B: as given, else 100000 or the B that the files no. 11 all hold, which
// each of them must hold at least.
int replicateCount(const CompareOptions& o, std::vector<std::unique_ptr<Treatment>>& ts)
{
    int B = o.replicates.value_or(kDefaultBootCount);
    if (o.file11.empty())
        return B;
    const std::size_t T = ts.size();
    for (std::size_t i = 0; i < T; ++i)
        readFile11(*ts[i], o.file11[i], o.threads);
    if (!o.replicates) {
        B = ts[0]->file11.B;
        for (std::size_t i = 1; i < T; ++i)
            if (ts[i]->file11.B != B)
                throw CompareError("the files no. 11 hold different numbers of samples (" + std::to_string(B) +
                                   " in " + o.file11[0] + ", " + std::to_string(ts[i]->file11.B) + " in " +
                                   o.file11[i] + "): choose B with --replicates");
    }
    for (std::size_t i = 0; i < T; ++i)
        if (ts[i]->file11.B < B)
            throw CompareError(o.file11[i] + " holds " + std::to_string(ts[i]->file11.B) + " samples, fewer than B = " +
                               std::to_string(B));
    return B;
}

// With fecundity files: each treatment's samples drawn with its life table
// from its own stream of the seed; false when cancelled.
bool drawTreatmentSamples(std::vector<std::unique_ptr<Treatment>>& ts, int B, std::uint64_t seed, int threads,
                          const std::atomic<bool>* cancel)
{
    for (std::size_t i = 0; i < ts.size(); ++i) {
        Treatment& t = *ts[i];
        std::optional<LifeTableSamples> samples = drawLifeTableSamples(
            *t.eggs, t.table, B, treatmentSeed(seed, static_cast<int>(i)), workerThreads(threads), cancel);
        if (!samples)
            return false;
        t.drawn = std::move(samples);
        useFile11(t.s, t.drawn->file);
        t.same = true;
    }
    return true;
}

// Every pair, every parameter both have; the differences on the threads, a
// parameter at a time, each treatment's values of it read once.
void compareEveryPair(const std::vector<std::unique_ptr<Treatment>>& ts, const std::vector<std::string>& parameters,
                      int threads, CompareResult& result)
{
    const std::size_t T = ts.size();
    // Per pair: the parameter's place in parameters, and its column in each treatment.
    struct Paired {
        std::size_t parameter, i, k, a, b;
    };
    std::vector<Paired> paired;
    for (std::size_t i = 0; i < T; ++i)
        for (std::size_t k = i + 1; k < T; ++k)
            for (std::size_t p = 0; p < parameters.size(); ++p) {
                const std::string& name = parameters[p];
                const int a = ts[i]->find(name), b = ts[k]->find(name);
                if (a < 0 || b < 0)
                    continue;
                PairComparison c;
                c.parameter = name;
                c.treatmentA = ts[i]->name;
                c.treatmentB = ts[k]->name;
                c.estimateA = finiteOr(ts[i]->params[static_cast<std::size_t>(a)].estimate);
                c.estimateB = finiteOr(ts[k]->params[static_cast<std::size_t>(b)].estimate);
                c.difference = finiteOr(c.estimateA - c.estimateB);
                result.pairs.push_back(c);
                paired.push_back({p, i, k, static_cast<std::size_t>(a), static_cast<std::size_t>(b)});
            }
    runTasks(workerThreads(threads), parameters.size(), [&](std::size_t p) {
        std::vector<std::vector<double>> columns(T);
        const auto column = [&](std::size_t t, std::size_t at) -> const std::vector<double>& {
            if (columns[t].empty())
                columns[t] = ts[t]->values.get(at);
            return columns[t];
        };
        for (std::size_t q = 0; q < paired.size(); ++q) {
            const Paired& x = paired[q];
            if (x.parameter != p)
                continue;
            const PairedDifference d = pairedDifference(column(x.i, x.a), column(x.k, x.b));
            PairComparison& c = result.pairs[q];
            c.count = d.count;
            c.meanD = d.mean;
            c.seD = d.se;
            c.lower = d.lower;
            c.upper = d.upper;
            c.p = d.p;
            c.significant = d.count >= 2 && std::isfinite(d.p) && d.p < kLevel;
        }
    });
}

// The letters of each parameter over the treatments that have it, the
// treatments by decreasing estimate.
void letterTreatments(const std::vector<std::unique_ptr<Treatment>>& ts, const std::vector<std::string>& parameters,
                      CompareResult& result)
{
    for (const std::string& name : parameters) {
        std::vector<std::size_t> who;
        std::vector<double> estimates;
        for (std::size_t i = 0; i < ts.size(); ++i) {
            const int a = ts[i]->find(name);
            if (a < 0)
                continue;
            who.push_back(i);
            estimates.push_back(finiteOr(ts[i]->params[static_cast<std::size_t>(a)].estimate));
        }
        std::vector<std::vector<bool>> differ(who.size(), std::vector<bool>(who.size(), false));
        for (const PairComparison& c : result.pairs) {
            if (c.parameter != name || !c.significant)
                continue;
            std::size_t x = 0, y = 0;
            for (std::size_t q = 0; q < who.size(); ++q) {
                if (ts[who[q]]->name == c.treatmentA)
                    x = q;
                if (ts[who[q]]->name == c.treatmentB)
                    y = q;
            }
            differ[x][y] = differ[y][x] = true;
        }
        const std::vector<std::string> letters = compactLetters(estimates, differ);
        for (std::size_t q : byDecreasingEstimate(estimates)) {
            const Treatment& t = *ts[who[q]];
            result.letters.push_back({name, t.name, estimates[q], finiteOr(t.seOf(static_cast<std::size_t>(t.find(name)))),
                                      letters[q]});
        }
    }
}

} // namespace

CompareResult compareTreatments(const CompareOptions& o, const CompareProgress& progress,
                                const std::atomic<bool>* cancel)
{
    checkOptions(o);
    const std::size_t T = o.dataFiles.size();
    CompareResult result;
    ScratchFolder scratch;
    std::vector<std::unique_ptr<Treatment>> ts = analyseTreatments(o, scratch.path());
    const int B = replicateCount(o, ts);
    result.ownSamples = o.file11.empty() && o.fecundity.empty();
    result.lifeTableSamples = !o.fecundity.empty();
    result.seed = o.file11.empty() ? (o.seed ? *o.seed : seedFromClock()) : 0;
    result.B = B;
    if (result.lifeTableSamples && !drawTreatmentSamples(ts, B, result.seed, o.threads, cancel))
        return result;

    const int total = B * static_cast<int>(T);
    {
        BootReplicates replicates;
        for (std::size_t i = 0; i < T; ++i) {
            const int offset = B * static_cast<int>(i);
            if (!bootstrapTreatment(*ts[i], replicates, B, treatmentSeed(result.seed, static_cast<int>(i)), o, offset,
                                    total, progress, cancel))
                return result;
            result.treatments.push_back(ts[i]->name);
        }
    }
    const std::vector<std::string> parameters = parameterOrder(ts);
    compareEveryPair(ts, parameters, o.threads, result);
    letterTreatments(ts, parameters, result);

    // The three files, each written whole.
    const std::string base = o.outBase.empty() ? defaultCompareBase(o.dataFiles) : o.outBase;
    const std::string paths[3] = {base + kPairedTestSuffix, base + kPairedTestPairsSuffix, base + kPairedTestLettersSuffix};
    writeOutputFile(paths[0], comparisonReport(result, o.dataFiles, parameters));
    writeOutputFile(paths[1], pairsFileText(result));
    writeOutputFile(paths[2], lettersFileText(result));
    result.written.assign(std::begin(paths), std::end(paths));
    // With fecundity files, each treatment's samples beside them.
    for (const auto& t : ts)
        if (t->drawn) {
            const std::string path = comparisonSamplesName(base, safeFileNamePart(t->name));
            writeLifeTableFile11(path, t->drawn->file, t->s.DateText);
            result.written.push_back(path);
        }
    result.completed = true;
    return result;
}

} // namespace kolmar
