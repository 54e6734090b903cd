// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/boot_data_files.h"
#include "store/output_file_names.h"

#include <algorithm>
#include <optional>

#include "bootstrap/boot_statistics.h"
#include "bootstrap/parallel_tasks.h"
#include "reports/output_names.h"
#include "store/print_layout.h"

namespace kolmar {

namespace {

// Writes the replicates of the bootstrap to text files, most of them one value a line below a head
// with the title, n, B and the whole cohort's record. The writers decide from the store which
// files there are and hand each one to a JobSink as a job, which is run at once or collected for
// the worker threads. A job copies what it needs of the store but refers to the replicates and to
// the ColumnShare, so both must stay in place until it has run. The share says which part of the
// file the job formats: head, a run of replicates, tail.
constexpr const char* kParamN = "Next line is the bootstrap sample size (n)";
constexpr const char* kParamB = "Next line is the effective bootstrap numbers (B) ";
// Not interchangeable with the pair above: capitals, number and the trailing blank differ, so
// merging them would change the text of the files.
constexpr const char* kStageN = "Next line is Bootstrap sample size (n)";
constexpr const char* kStageB = "Next line is effective bootstrap number (B)";

constexpr auto valueField = &Field::numberOrMissing;

// Where a writer puts the files it writes: written at once, or collected to
// be written on worker threads; of each file the part share.
struct JobSink {
    std::function<void(FileJob)> add;
    // Not owned. The jobs keep a reference to the share itself, so it has to outlive them and not
    // only the sink.
    const ColumnShare* share;

    void operator()(FileJob job) const { add(std::move(job)); }
};

const JobSink& writeNow()
{
    // Static because the jobs refer to it, and declared ahead of the sink that takes its address.
    static const ColumnShare whole;
    static const JobSink now{[](FileJob job) { job(); }, &whole};
    return now;
}

// Each thread formats its files one after another into the memory of its
// last one: a text of some megabytes made afresh for every file would be
// mapped, zeroed by the system and given back again each time.
thread_local std::string tLastText;

// Goes with writeFile, which hands the text back. In between tLastText has given its memory away,
// so a second printer opened on the same thread would have none to reuse.
Printer filePrinter() { return Printer(std::move(tLastText)); }

void writeFile(const std::string& path, Printer& p, const ColumnShare& share)
{
    // A share with a put of its own receives the path and the bytes instead of the file being
    // written here.
    if (share.put)
        share.put(path, p.bytes());
    else
        writeOutputFile(path, p.bytes());
    // Has to come after the bytes were used, since take() gives the printer's text away.
    tLastText = p.take();
}

// A missing or zero value has no reciprocal and gives kNoValue, not infinity: 0.25 becomes 4, 0
// becomes kNoValue, which the replicates' loops write as missing.
double reciprocal(double v) { return exists(v) && v != 0 ? 1 / v : kNoValue; }

// The lines before the whole cohort's record.
struct ColumnHead {
    std::string title;
    // The jobs copy the head but only the pointers of its announcing texts, so these must be
    // literals or other texts that live until the jobs have run.
    const char* announceN;
    int n;
    const char* announceB;
};

// The whole cohort's record.
struct WholeCohort {
    std::string label;
    // The number of individuals given beside the value. It can differ from the n of the head,
    // which for most files is the bootstrap sample size.
    int count;
    double value;
};

// The order is part of the format, since each announcing text speaks of the line after it: with n
// = 290 and B = 1000 the lines are the title, the text for n, 290, the text for B, 1000.
void beginColumnFile(Printer& p, const ColumnHead& head, int B)
{
    p.record({head.title});
    p.record({head.announceN});
    p.record({head.n});
    p.record({head.announceB});
    p.record({B});
}

template <class Value>
void writeColumnFile(const JobSink& sink, const CohortStore& s, const std::string& suffix, const ColumnHead& head,
                     const WholeCohort& whole, int B, Value value)
{
    // Path, head and record are copied now, so the job no longer reads the store when it runs. The
    // function value is copied too, but not the replicates it refers to.
    sink([path = s.OutputBase + suffix, head, whole, B, value, &share = *sink.share] {
        Printer p = filePrinter();
        if (share.head()) {
            beginColumnFile(p, head, B);
            p.record({whole.label, whole.count, valueField(whole.value)});
        }
        // Both ends are included, and b is the replicate's number in the whole file, not its place
        // within the share, so a share further down still looks up its own values.
        for (int b = share.first(B), last = share.last(B); b <= last; ++b) {
            const double v = value(b);
            // A replicate without a value keeps its line, so the k-th line below the cohort's
            // record is replicate k in any case.
            if (exists(v))
                p.numbers({v});
            else
                p.record({Field::missing()});
        }
        writeFile(path, p, share);
    });
}

// A parameter file: the announcing texts of the parameters and the
// replicates' sample size n.
ColumnHead parameterHead(const CohortStore& s, const char* titleSuffix, const char* announceB = kParamB)
{
    return {s.DateText + titleSuffix, kParamN, s.SampleSize, announceB};
}

// The function returned refers to v and does not copy it. It takes b as the index without
// subtracting 1, so for the replicates 1 to B the vector needs B + 1 elements, element 0 being
// unused.
auto column(const std::vector<double>& v)
{
    return [&v](int b) { return v[static_cast<std::size_t>(b)]; };
}

std::string number(int j) { return plainForm(j); }

// Stage name j of the master list, as written in titles and records, and as
// part of a file name.
const std::string& stageName(const CohortStore& s, int j) { return s.StageName(1, j); }
// For paths only: titles and records take the name as it stands from stageName.
std::string fileStage(const CohortStore& s, int j) { return safeFileNamePart(s.StageName(1, j)); }

// The file-name endings of the adult and summary slots m, m+1, m+2, m+3.
const char* slotWord(int p, int m)
{
    // p must lie in m to m + 3, or the index leaves the array; slotName and fileSlot see to this
    // by testing p < m first. With m = 5, slot 5 is "Adult" and slot 8 "Preadult".
    static const char* const words[] = {"Adult", "Female adult", "Male adult", "Preadult"};
    return words[p - m];
}

void netConsumptionFile(const JobSink& sink, const CohortStore& s, const BootReplicates& r)
{
    writeColumnFile(sink, s, kBootC0Suffix, parameterHead(s, "-C0"), {"C0", s.SampleSize, s.C0Basic}, r.B,
                    column(r.BootC0));
}

void stablePredationRateFile(const JobSink& sink, const CohortStore& s, const BootReplicates& r)
{
    writeColumnFile(sink, s, kBootPsiSuffix, parameterHead(s, "-Psi"),
                    {"Psi", s.SampleSize, s.PsiCopy}, r.B, column(r.BootPsi));
}

void finitePredationRateFile(const JobSink& sink, const CohortStore& s, const BootReplicates& r)
{
    // Announces B by a text of its own, with (m) in place of (B); the number below it is still B.
    writeColumnFile(sink, s, kBootOmegaSuffix,
                    parameterHead(s, "-Omega", "Next line is the effective bootstrap numbers (m) "),
                    {"Omega", s.SampleSize, s.Omega}, r.B, column(r.BootOmega));
}

// The column file of a value and its copy with serial numbers.
template <class Value>
void withSerialNumbers(const JobSink& sink, const CohortStore& s, const char* suffix, const char* serialSuffix,
                       const ColumnHead& head, const WholeCohort& whole, const WholeCohort& serialWhole,
                       const char* serialHeading, int B, Value value)
{
    writeColumnFile(sink, s, suffix, head, whole, B, value);
    sink([path = s.OutputBase + serialSuffix, head, serialWhole, serialHeading, B, value, &share = *sink.share] {
        Printer p = filePrinter();
        if (share.head()) {
            beginColumnFile(p, head, B);
            p.record({serialWhole.label, serialWhole.count, valueField(serialWhole.value)});
            p.record({"Serial no.", serialHeading});
        }
        for (int b = share.first(B), last = share.last(B); b <= last; ++b) {
            const double v = value(b);
            // The serial number is written even where the value is missing, so the numbers run on
            // without a gap.
            if (exists(v))
                p.numbers({static_cast<double>(b), v});
            else
                p.record({b, Field::missing()});
        }
        writeFile(path, p, share);
    });
}

void qpFiles(const JobSink& sink, const CohortStore& s, const BootReplicates& r)
{
    const WholeCohort whole{"Qp", s.SampleSize, cohortTransformationRate(s)};
    withSerialNumbers(sink, s, kBootQpSuffix, kBootQpSerialSuffix, parameterHead(s, "-Qp"), whole,
                      whole, "Qp(i)", r.B, column(r.BootQp));
}

void pcFiles(const JobSink& sink, const CohortStore& s, const BootReplicates& r)
{
    // Pc is the reciprocal of Qp, for the cohort here and for each replicate by itself below. The
    // mean of the column is therefore not the reciprocal of the mean Qp: Qp of 2 and 4 give a mean
    // Pc of 0.375, not 1/3.
    const double pc = reciprocal(cohortTransformationRate(s));
    withSerialNumbers(sink, s, kBootPcSuffix, kBootPcSerialSuffix,
                      parameterHead(s, "-Pc"), {"Pc conversion rate", s.SampleSize, pc}, {"Pc", s.SampleSize, pc},
                      "Pc(i)", r.B, [&r](int b) { return reciprocal(r.BootQp[static_cast<std::size_t>(b)]); });
}

void sumSasdFile(const JobSink& sink, const CohortStore& s, const BootReplicates& r)
{
    writeColumnFile(sink, s, kBootSumSasdSuffix, parameterHead(s, "-SumSASD"),
                    {"Sum SASD", s.SampleSize, s.SumSASD}, r.B, column(r.BootSumN));
}

// The name of stage slot p in titles and records (the adult and summary
// slots by their words), and as part of a file name.
std::string slotName(const CohortStore& s, int p)
{
    const int m = s.StageCount;
    // Stage m already takes its word, "Adult", and not its name in the master list.
    return p < m ? stageName(s, p) : slotWord(p, m);
}

std::string fileSlot(const CohortStore& s, int p)
{
    const int m = s.StageCount;
    return p < m ? fileStage(s, p) : slotWord(p, m);
}

// One family of the stage-mean files: slots first..m+pastM (once per sex type
// when perType), the text announcing n, the replicate values, and per slot p
// (type t) the whole cohort's record (none: no file), the file name and the
// title suffix.
struct StageFamily {
    // With pastM = 0 the family ends at the adult slot m; with 3 it goes on to the female, male
    // and preadult slots.
    int first, pastM;
    bool perType;
    const char* announceN;
    ReplicateColumns BootReplicates::*values;
    // Plain function pointers: the entries of the table can capture nothing and work from their
    // arguments alone. A family that is not per sex type is called with t = 0 and ignores it.
    std::optional<WholeCohort> (*whole)(const CohortStore& s, int t, int p);
    std::string (*file)(const CohortStore& s, int t, int p);
    std::string (*title)(const CohortStore& s, int t, int p);
};

// stageMeanFiles goes through the entries in this order and knows nothing else about them, so a
// new family of files needs only an entry here.
const StageFamily kStageFamilies[] = {
    // U: stage durations.
    {1, 0, false, kStageN, &BootReplicates::BootDurMean,
     [](const CohortStore& s, int, int p) -> std::optional<WholeCohort> {
         const StageStat& st = s.DurStat[static_cast<std::size_t>(p)];
         // Only the count decides here. The other families also leave out a slot whose mean is 0.
         if (st.NKept == 0)
             return std::nullopt;
         return WholeCohort{slotName(s, p), st.NKept, st.Mean};
     },
     [](const CohortStore& s, int, int p) { return kBootDurationBegin + number(p) + "_" + fileSlot(s, p) + " duration.txt"; },
     [](const CohortStore& s, int, int p) { return p == s.StageCount ? std::string("-adult") : "-" + stageName(s, p); }},

    // X1: stage consumption of the individuals that completed the stage.
    {1, 3, false, "Next line is Bootstrap sample size (n). It is the number survived (completed) this stage.",
     &BootReplicates::BootConsMean,
     [](const CohortStore& s, int, int p) -> std::optional<WholeCohort> {
         const StageStat& st = s.ConsStat[static_cast<std::size_t>(p)];
         // A stage in which nothing was eaten, as an egg stage would be, has a mean of 0 and gets
         // no file.
         if (st.NKept == 0 || st.Mean == 0)
             return std::nullopt;
         // ConsStat has decided whether there is a file, but the preadult record takes both count
         // and mean from SurvivorPreadultStat; the two belong together.
         if (p == s.StageCount + 3)
             return WholeCohort{"Predult", s.SurvivorPreadultStat.N, s.SurvivorPreadultStat.Mean};
         return WholeCohort{slotName(s, p), st.NKept, st.Mean};
     },
     [](const CohortStore& s, int, int p) {
         return kBootSurvivedBegin + number(p) + " Stage consump per ind survived " + fileSlot(s, p) + ".txt";
     },
     [](const CohortStore& s, int, int p) { return "-Pj-" + slotName(s, p); }},

    // Uj: stage consumption of the individuals that entered the stage.
    {1, 3, false,
     "Next line is Bootstrap sample size (n). It is the number of insects surviving at the beginning of this stage.",
     &BootReplicates::BootEntConsMean,
     [](const CohortStore& s, int, int p) -> std::optional<WholeCohort> {
         const StageStat& st = s.EntConsStat[static_cast<std::size_t>(p)];
         // This family rests on MeanKept, in the test as well as in the record, where the others
         // use Mean.
         if (st.NKept == 0 || st.MeanKept == 0)
             return std::nullopt;
         return WholeCohort{p == s.StageCount + 3 ? std::string("Predult") : slotName(s, p), st.NKept, st.MeanKept};
     },
     [](const CohortStore& s, int, int p) {
         return kBootEnteredBegin + number(p) + "_Stage consump per ind entered " + fileSlot(s, p) + ".txt";
     },
     [](const CohortStore& s, int, int p) { return "-Uj-" + slotName(s, p); }},

    // Y: stage consumption per sex type.
    {1, 0, true, kStageN, &BootReplicates::BootTypeConsMean,
     [](const CohortStore& s, int t, int p) -> std::optional<WholeCohort> {
         const StageStat& st = s.TypeConsStat(t, p);
         if (st.NKept == 0 || st.Mean == 0)
             return std::nullopt;
         return WholeCohort{slotName(s, p), st.NKept, st.Mean};
     },
     [](const CohortStore& s, int t, int p) {
         return kBootSexStageBegin + safeFileNamePart(s.TypeCode[static_cast<std::size_t>(t)]) + "_" +
                number(p) + "_" + fileSlot(s, p) + ".txt";
     },
     [](const CohortStore& s, int t, int p) { return "-" + s.TypeCode[static_cast<std::size_t>(t)] + "-" + slotName(s, p); }},

    // V: development time from the first stage to the end of stage p.
    {2, 0, false, kStageN, &BootReplicates::BootCumDurMean,
     [](const CohortStore& s, int, int p) -> std::optional<WholeCohort> {
         const StageStat& cum = s.CumDurStat[static_cast<std::size_t>(p)];
         // The count comes from the statistics of stage p itself, the mean from the cumulative
         // ones. The family begins at slot 2, since the span up to the end of stage 1 is just that
         // stage's duration, which U has.
         const int count = s.DurStat[static_cast<std::size_t>(p)].NKept;
         if (count == 0 || cum.Mean == 0)
             return std::nullopt;
         const int m = s.StageCount;
         // With m = 5, slot 5 is the total longevity, slot 4 the preadult time, and slots 2 and 3
         // are named by their first and last stage. The file name and the title below make the
         // same three cases and have to be changed along with this one.
         const std::string label = p == m       ? "Total longevity"
                                   : p == m - 1 ? "PreAdult"
                                                : stageName(s, 1) + "-" + stageName(s, p);
         return WholeCohort{label, count, cum.Mean};
     },
     [](const CohortStore& s, int, int p) {
         const int m = s.StageCount;
         const std::string to = p == m       ? "Adult duration (total longevity)"
                                : p == m - 1 ? fileStage(s, p) + " (preadult) duration"
                                             : fileStage(s, p) + " duration";
         return kBootSpanBegin + number(p) + "_" + fileStage(s, 1) + "-to-" + to + ".txt";
     },
     [](const CohortStore& s, int, int p) {
         const int m = s.StageCount;
         return p == m       ? std::string("-total longevity")
                : p == m - 1 ? std::string("-preadult")
                             : "-" + stageName(s, 1) + "-" + stageName(s, p);
     }},
};

void stageMeanFiles(const JobSink& sink, const CohortStore& s, const BootReplicates& r)
{
    const int m = s.StageCount;
    for (const StageFamily& family : kStageFamilies) {
        // A family that is not per sex type gets a single round with t = 0; the others run over
        // the types 1 to TypeCount.
        const int lastType = family.perType ? s.TypeCount : 0;
        for (int t = family.perType ? 1 : 0; t <= lastType; ++t) {
            for (int p = family.first; p <= m + family.pastM; ++p) {
                const std::optional<WholeCohort> whole = family.whole(s, t, p);
                // Without a record of the cohort no job is made at all, so the slot has no file
                // rather than an empty one.
                if (!whole)
                    continue;
                // Per sex type the values of type t, stage j lie in column typeColumn(t, j).
                const int col = family.perType ? r.typeColumn(t, p) : p;
                const ColumnHead head{s.DateText + family.title(s, t, p), family.announceN, s.SampleSize, kStageB};
                // The column and the member pointer are copied, because a collected job runs after
                // these loops have ended; only the replicates are referred to.
                writeColumnFile(sink, s, family.file(s, t, p), head, *whole, r.B,
                                [&r, values = family.values, col](int b) { return (r.*values)(b, col); });
            }
        }
    }
}

void dailyConsumptionFiles(const JobSink& sink, const CohortStore& s, const BootReplicates& r)
{
    const int m = s.StageCount, B = r.B;
    // The slots from m on are in another order here than in slotWord: m is the females, m + 1 the
    // males, m + 2 all adults. slotName and fileSlot would therefore give wrong names in this
    // function.
    static const char* const endings[] = {"-Stage daily predation_female.txt", "-Stage daily predation_male.txt",
                                          "-Stage daily predation_adults.txt", "-Stage daily predation_preadults.txt"};
    static const char* const titles[] = {"-Female", "-Male", "-all adults", "-all preadults"};
    for (int p = 1; p <= m + 3; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (s.StageTotalConsumption[i] == 0)
            continue;
        const std::string file = kBootDailyBegin + number(p) +
                                 (p < m ? "-Stage daily predation_" + fileStage(s, p) + ".txt" : std::string(endings[p - m]));
        // The count of 0 is a placeholder that the branches below fill. The female slot m keeps
        // the name of stage m as its label, while the three slots after it replace the whole
        // record.
        WholeCohort whole{stageName(s, p < m ? p : m), 0, s.StageDailyConsumptionKept[i]};
        if (p < m)
            whole.count = s.EntConsStat[i].NKept;
        else if (p == m)
            whole.count = s.FemaleEntrants;
        else if (p == m + 1)
            whole = {"Male", s.MaleEntrants, s.StageDailyConsumptionKept[i]};
        else if (p == m + 2)
            whole = {"Adult", s.AdultEntrants, s.StageDailyConsumptionKept[i]};
        else
            whole = {"Preadult", s.EntConsStat[i].NKept, s.StageDailyConsumptionKept[i]};
        const ColumnHead head{s.DateText + (p < m ? "-" + stageName(s, p) : std::string(titles[p - m])), kParamN,
                              s.SampleSize, "Next line is the effective bootstrap numbers (B)"};
        // Formatted here and not by writeColumnFile, because these files have a closing line after
        // the values.
        sink([path = s.OutputBase + file, head, whole, B, p, &r, &share = *sink.share] {
            Printer out = filePrinter();
            if (share.head()) {
                beginColumnFile(out, head, B);
                out.record({whole.label, whole.count, valueField(whole.value)});
            }
            for (int b = share.first(B), last = share.last(B); b <= last; ++b) {
                const double v = r.BootStageDaily(b, p);
                (exists(v) ? out.num(v) : out.missing()).endl();
            }
            // Only the share that holds the end of the file writes the closing -1; from another
            // share it would land among the values.
            if (share.tail())
                out.line("-1");
            writeFile(path, out, share);
        });
    }
}

void stageNetConsumptionFiles(const JobSink& sink, const CohortStore& s, const BootReplicates& r)
{
    const int m = s.StageCount, B = r.B;
    auto head = [&](const std::string& title, int n) {
        return ColumnHead{title, "Next line is Bootstrap sample size (n) of net predation rate.", n, kStageB};
    };
    auto file = [&](int p, const std::string& ending) {
        return kBootStageNetBegin + number(p) + "_Stage net consumption-" + ending;
    };
    // The function returned goes into a job that may run after this writer has returned, so p is
    // copied and r refers to the replicates themselves.
    auto zj = [&r](int p) { return [&r, p](int b) { return r.BootZj(b, p); }; };

    for (int p = 1; p < m; ++p) {
        const int entrants = s.StageEntrantTotal[static_cast<std::size_t>(p)];
        if (entrants == 0)
            continue;
        // The first stage announces the bootstrap sample size, later stages the number of the
        // cohort that entered them, while the record gives the entrants in both cases. With
        // samples of 150 from 290 individuals that all entered stage 1, its file announces 150 and
        // its record has 290.
        writeColumnFile(sink, s, file(p, fileStage(s, p) + ".txt"),
                        head(s.DateText + stageName(s, p), p == 1 ? s.SampleSize : entrants),
                        {stageName(s, p), entrants, s.ZjChart[static_cast<std::size_t>(p)]}, B, zj(p));
    }
    // The slots are ordered as in the daily files: females m, males m + 1, all adults m + 2,
    // preadults m + 3. The first two have columns in BootZj, the last two vectors of their own.
    const int females = s.StageEntrants(m, 0), males = s.StageEntrants(m, 1);
    if (females != 0)
        writeColumnFile(sink, s, file(m, "Female adult.txt"), head(s.DateText + " female", females),
                        {stageName(s, m), females, s.ZjChart[static_cast<std::size_t>(m)]}, B, zj(m));
    // The male label comes from the second list of stage names, the female one from the master
    // list.
    if (males != 0)
        writeColumnFile(sink, s, file(m + 1, "Male adult.txt"), head(s.DateText + " male", males),
                        {s.StageName(2, m), males, s.ZjChart[static_cast<std::size_t>(m + 1)]}, B, zj(m + 1));
    const int adults = s.StageEntrantTotal[static_cast<std::size_t>(m)];
    if (adults != 0)
        writeColumnFile(sink, s, file(m + 2, "All adults.txt"), head(s.DateText + " all adults", adults),
                        {"All adult", adults, s.ZAdult}, B, column(r.BootZAdult));
    // Not tested for entrants as the others are: the preadult file is written for every cohort,
    // with the cohort size both as n and as the count of the record.
    writeColumnFile(sink, s, file(m + 3, "Preadult.txt"), head(s.DateText + " preadult", s.CohortSize),
                    {"Preadult", s.CohortSize, s.ZPreadult}, B, column(r.BootZPreadult));
}

} // namespace

void WriteBootstrapQpInColumn(const CohortStore& s, const BootReplicates& r)
{
    qpFiles(writeNow(), s, r);
    // Assigning a new string lets go of the memory, which clear() would keep for as long as the
    // thread lives.
    tLastText = std::string();
}

void WriteBootstrapPc(const CohortStore& s, const BootReplicates& r)
{
    pcFiles(writeNow(), s, r);
    tLastText = std::string();
}

void WriteBootstageMeaninColumn(const CohortStore& s, const BootReplicates& r)
{
    stageMeanFiles(writeNow(), s, r);
    tLastText = std::string();
}

// The jobs handed in are run together with the files made here and stand ahead of them in the
// list.
void writeBootstrapDataFiles(CohortStore& s, const BootReplicates& r, int threads, std::vector<FileJob> jobs,
                             const ColumnShare& share)
{
    const JobSink collect{[&jobs](FileJob job) { jobs.push_back(std::move(job)); }, &share};
    netConsumptionFile(collect, s, r);
    // Without SASD data the files of Psi, Omega, Qp, Pc and the SASD sum are left out altogether.
    if (s.SasdRead) {
        stablePredationRateFile(collect, s, r);
        finitePredationRateFile(collect, s, r);
        qpFiles(collect, s, r);
        pcFiles(collect, s, r);
        sumSasdFile(collect, s, r);
    }
    // Needs the store writable, unlike the writers around it. It stands before them because they
    // read the cohort's statistics while they collect, not when their jobs run.
    Boot1StageMean(s);
    stageMeanFiles(collect, s, r);
    dailyConsumptionFiles(collect, s, r);
    stageNetConsumptionFiles(collect, s, r);
    // Started only once the list is complete, since push_back can move the jobs to other memory.
    // The files made here can be written in any order, as each job has its own path and only reads
    // the replicates. A thread count below 1 is taken as 1.
    runTasks(std::max(1, threads), jobs.size(), [&jobs](std::size_t k) { jobs[k](); });
    tLastText = std::string(); // the calling thread's, kept no longer
}

} // namespace kolmar
