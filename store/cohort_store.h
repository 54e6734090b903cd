// SPDX-License-Identifier: GPL-3.0-or-later
// The cohort store: one cohort's records as read from its raw data file, and
// every result of the age-stage, two-sex consumption life table built from them.
//
// Index conventions: individuals i = 1..CohortSize, stages j = 1..m (m =
// StageCount), sex types t = 1..TypeCount, ages x = 0..MaxAge. Cell 0 of the
// individual, stage and type dimensions is unused. Stage columns of the
// age-stage matrices: 1..m-1 pre-adult stages, m female adults (and the adult
// stage of both sexes in per-individual arrays), m+1 male adults, m+2 all
// adults and m+3 all pre-adult stages in per-stage summaries.
//
// One store holds the cohort of a session (the comparison of treatments holds
// one per treatment); every routine receives it explicitly. The bootstrap
// replicates do not fill stores: each worker recomputes from its own sums
// (bootstrap/replicate.h). Copies of a store never carry open files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "store/grid.h"
#include "store/output_streams.h"

namespace kolmar {

// Fixed bounds: limits the data must respect, enforced by the reader.
inline constexpr int kMaxIndividuals = 290;
inline constexpr int kMaxStages = 12;          // m; column m+3 stays within 0..15
inline constexpr int kMinStages = 2;
inline constexpr int kMaxTypes = 3;
inline constexpr int kMaxAge = 575;            // ages 0..575
inline constexpr int kStageCols = 16;          // stage columns 0..15
inline constexpr int kTypeCells = 4;           // type cells 0..3
inline constexpr int kAgeRows = kMaxAge + 1;   // age rows 0..575
inline constexpr int kDailyCells = kMaxAge + 3; // ages 0..575, the cell after the last age and the end mark

// The stage column of the age-stage matrices in which an individual is
// counted while in stage j of m: a male's adult stage is column m+1; every
// other stage, a female's adult stage among them, is column j.
constexpr int stageColumn(int j, int m, bool male) { return j == m && male ? m + 1 : j; }

// Summary statistics of one quantity over a group of individuals.
// Var = (SumSq - Sum^2/N)/(N - 1), SE = SD/sqrt(N).
struct StageStat {
    int N = 0;
    double Sum = 0, SumSq = 0;
    double Mean = 0, Var = 0, SD = 0, SE = 0;
    double Min = 0, Max = 0;
    int NKept = 0;
    double MeanKept = 0;
    double SqrtN = 0;
};

using StageRow = std::array<double, kStageCols>;
using StageStatRow = std::array<StageStat, kStageCols>;

// One table of mean daily consumption per stage column j = 1..m+1 (m female
// adults, m+1 male adults) and its weighting coefficients.
struct DailyMeanTable {
    std::array<int, kStageCols> n{};         // individuals n(j)
    StageRow d{};                            // daily mean d(j), 0 where it does not exist
    std::array<bool, kStageCols> hasValue{}; // the row shows d(j) and w(j)
    StageRow w{};                            // w(j) = d(j) / largest, when largest is not 0
    double largest = 0;                      // the largest d(j); 0 when none is positive
    int largestColumn = 0;                   // its column, 0 when none is positive
    double checkSum = 0;                     // Σ_x Σ_j d(j)·s(x,j)
};

// A bootstrap statistic over the replicate values v(1..N) that exist, in
// replicate order: Mean = S/N, Variance = sum of (v - Mean)^2 / (N - 1),
// SE = sqrt(Variance).
struct BootStat {
    int N = 0;
    double Sum = 0, Mean = 0, Variance = 0, SE = 0;
};

// One bar of the bootstrap C0 frequency chart: its label and height.
struct FrequencyRow {
    std::string label;
    int value = 0;
};

struct CohortStore {
    // ---- Cohort header -------------------------------------------------
    std::string DataFilePath;
    std::string OutputBase;
    std::string ReportPath;
    std::string ProjectText, UserText, DateText;
    int CohortSize = 0;
    int FileCohortSize = 0;
    int TypeCount = 0;
    int StageCount = 0; // m
    std::array<std::string, kTypeCells> TypeCode{};
    Grid<std::string> StageName{kTypeCells, kStageCols};
    Grid<std::string> StageFullName{kTypeCells, kStageCols}; // as read (StageName is cut by the matrix report)
    std::array<std::string, 3> SpecialGroup{}; // cells 1, 2
    double TimeUnit = 1;
    int FemaleCount = 0, MaleCount = 0, NCount = 0;

    // ---- Per individual (rows 0..CohortSize) ---------------------------
    std::vector<int> IndividualNo;
    std::vector<std::string> SexCode;
    Grid<double> StageDuration;        // (i, j)
    Grid<double> DailyConsumption;     // (i, x), x = 0..kDailyCells-1
    std::vector<std::vector<double>> RawConsumption; // [i * kStageCols + j] -> values k = 1.. (stored from index 0)
    Grid<double> IndStageConsumption;  // (i, j)
    std::vector<double> FeedingDays;
    std::vector<double> LifeSpan;

    const std::vector<double>& rawConsumption(int i, int j) const { return RawConsumption[static_cast<std::size_t>(i) * kStageCols + j]; }
    std::vector<double>& rawConsumption(int i, int j) { return RawConsumption[static_cast<std::size_t>(i) * kStageCols + j]; }

    // ---- Derived while reading -----------------------------------------
    double LastAgeValue = 0;
    int MaxAge = 0;
    double MaxReadAge = 0;

    // ---- Age-stage matrices (x = 0..575, j = 0..15) ---------------------
    Grid<double> Txj{kAgeRows, kStageCols};
    Grid<int> Nxj{kAgeRows, kStageCols};
    Grid<double> Gxj{kAgeRows, kStageCols};
    Grid<double> Dxj{kAgeRows, kStageCols};
    Grid<double> Sxj{kAgeRows, kStageCols};
    Grid<double> Cxj{kAgeRows, kStageCols};
    Grid<double> Bxj{kAgeRows, kStageCols};

    // ---- Per-age and per-stage results ---------------------------------
    StageRow Sj{};
    Grid<int> StageAgeRange{kStageCols, 3}; // (j, 1) first age, (j, 2) last age
    std::vector<double> AgeAxis = std::vector<double>(kAgeRows);
    std::vector<double> Lx = std::vector<double>(kAgeRows);
    std::vector<double> LxCx = std::vector<double>(kAgeRows);
    std::vector<double> Cx = std::vector<double>(kAgeRows);
    std::vector<double> CumLxCx = std::vector<double>(kAgeRows);
    double SumLxCx = 0;
    StageRow Zj{};
    StageRow ZjEntrants{};   // z(j) from the entrants' mean consumption (m female, m+1 male adults)
    double ZjEntrantSum = 0;
    double C0 = 0;
    double C0Basic = 0;
    StageRow ZjChart{};
    double ZPreadult = 0, ZAdult = 0;
    Grid<int> StageEntrants{kStageCols, 3}; // (j, 0) F, (j, 1) M, (j, 2) N
    std::array<int, kStageCols> StageEntrantTotal{};
    StageRow StageTotalConsumption{};
    std::vector<double> AgeTotalConsumption = std::vector<double>(kAgeRows);
    double TotalCohortConsumption = 0;
    StageRow Dj{};
    double SumSj = 0, SumDjSj = 0; // Σ s(j) and Σ D(j)·s(j) over the columns 1..m+1
    StageRow StageIndDays{}, Tj{}, StageDailyConsumption{}, StageDailyConsumptionKept{};

    // ---- Stage statistics ----------------------------------------------
    StageStatRow DurStat{};
    Grid<StageStat> TypeDurStat{kTypeCells, kStageCols};
    StageStatRow CumDurStat{};
    Grid<StageStat> TypeCumDurStat{kTypeCells, kStageCols};
    StageStatRow ConsStat{};
    StageStatRow EntConsStat{};
    Grid<StageStat> TypeConsStat{kTypeCells, kStageCols};
    std::vector<double> PreadultDuration;
    int AdultEntrants = 0, FemaleEntrants = 0, MaleEntrants = 0;

    // ---- Special grouping and totals per sex type ----------------------
    std::array<double, 3> SpecialGroupStage{};
    double SGFrom = 0, SGTo = 0;
    StageStat SGDevStat;
    std::array<StageStat, kTypeCells> SGConsStat{};
    StageStat SGAllConsStat;
    std::array<StageStat, kTypeCells> TypeTotalConsStat{};
    StageStat TotalConsStat;
    bool TypeCountMismatch = false; // "Error!!!!" on the main window

    // ---- Longevity, daily consumption by age, effective predators ------
    std::vector<double> IndLongevity;
    std::vector<int> IndLongevityUnits;
    StageStat LongevityStat;
    StageRow StageDurMax{}, StageDurMin{};
    double FemaleAdultDurMax = 0, MaleAdultDurMax = 0;
    std::vector<int> AliveCount = std::vector<int>(kAgeRows);
    std::vector<StageStat> DailyConsStat = std::vector<StageStat>(kAgeRows);
    // The column sums of the daily predation table: at each age x below
    // MaxReadAge the consumption of every individual (the day after its last
    // age included, the end mark -1 left out), and their sum in age order.
    std::vector<double> AgeDailySum = std::vector<double>(kDailyCells);
    double AgeDailySumTotal = 0;
    double MaxDailyConsumption = 0;
    std::vector<double> TotalConsumption;
    double TotalConsMax = 0;
    double FemaleTotalMax = 0, FemaleTotalMin = 0, MaleTotalMax = 0, MaleTotalMin = 0, NTotalMax = 0;
    double FemaleAdultConsMax = 0, FemaleAdultConsMin = 0, MaleAdultConsMax = 0, MaleAdultConsMin = 0;
    double AdultConsMax = 0, AdultConsMin = 0;
    int EffectivePredators = 0;
    double EffectiveSum = 0;
    double MeanEffectivePredation = 0;

    // ---- Pre-adult consumption per individual --------------------------
    std::vector<double> PreadultConsumption;
    std::vector<double> SurvivorPreadultConsumption;
    StageStat AllPreadultStat;
    StageStat SurvivorPreadultStat;
    std::array<StageStat, 3> PreadultConsStat{}; // 0 "F", 1 "M", 2 "N"

    // ---- Daily mean consumption tables ---------------------------------
    DailyMeanTable DaTable; // d(j) = Da(j), of the stage means
    DailyMeanTable DjTable; // d(j) = D(j) = z(j)/s(j)

    // ---- Stable age-stage distribution and finite predation rate -------
    // Read from the companion life table's SASD file (steps 3 and 3a). The
    // individual rows of that file are stored at their own number, 1..290.
    Grid<double> SASD{kAgeRows, kStageCols};             // a(x,j)
    double SumSASD = 0;
    double Lambda = 0;
    int LifeTableCohortSize = 0;
    int OvipRecordCount = 0;
    std::vector<std::string> FileSexCode = std::vector<std::string>(kMaxIndividuals + 1);
    std::vector<double> Longevity = std::vector<double>(kMaxIndividuals + 1);
    std::vector<double> Fecundity = std::vector<double>(kMaxIndividuals + 1);
    std::vector<double> FirstOvipAge = std::vector<double>(kMaxIndividuals + 1);
    std::vector<double> LastOvipAge = std::vector<double>(kMaxIndividuals + 1);
    std::vector<double> PostP = std::vector<double>(kMaxIndividuals + 1);
    std::vector<double> Rx = std::vector<double>(kAgeRows);
    std::vector<double> LifeTableLx = std::vector<double>(kAgeRows);
    std::vector<double> Mx = std::vector<double>(kAgeRows);
    std::vector<double> LxMx = std::vector<double>(kAgeRows);
    std::vector<double> Px = std::vector<double>(kAgeRows);
    double Psi = 0, PsiCopy = 0, Omega = 0;
    std::optional<double> IntrinsicPredationRate; // ln(Omega); none when Omega <= 0
    bool SasdRead = false;  // step 3 or 3a has read its file
    bool Step3aRun = false; // the last of them was step 3a
    double PsiTable = 0;

    // ---- Reproductive periods of the females (step 3a) -----------------
    std::vector<double> TPOPCon = std::vector<double>(kMaxIndividuals + 1);
    std::vector<double> OviP = std::vector<double>(kMaxIndividuals + 1);
    std::vector<double> OviCon = std::vector<double>(kMaxIndividuals + 1);
    std::vector<double> PostCon = std::vector<double>(kMaxIndividuals + 1);
    double ReproFemaleCount = 0;
    StageStat TPOPStat, TPOPConStat, OviPStat, OviConStat, PostPStat, PostConStat;

    // ---- Run state -----------------------------------------------------
    bool BasicRunDone = false;
    bool FlowRecordOn = false;
    int FirstChart = 0;
    int PageNo = 0;
    int TableNo = 0;

    // ---- Bootstrap (step 4) --------------------------------------------
    // Options, the values of file no. 11 and the statistics over the B
    // replicates. The replicates never write the Basic Run's fields above;
    // their per-replicate values are kept by the bootstrap itself.
    bool DetailedResults = false; // the report lists every replicate
    bool SameSamples = false;     // the life table's samples of file no. 11
    bool BootDone = false;
    int BootCount = 0;          // B
    int SampleSize = 0;         // n, the individuals of each replicate
    int PoolSize = 0;
    unsigned long long BootSeed = 0; // own samples: the seed of the draws
    double R0Mean = 0, R0Variance = 0, R0SE = 0, R0Original = 0;
    double LambdaMean = 0, LambdaVariance = 0, LambdaSE = 0, LambdaOriginal = 0;
    double QpOriginal = 0;      // SumLxCx / R0Original
    BootStat C0Stat, QpStat, PsiStat, OmegaStat;
    double BootC0Mean = 0, BootC0SE = 0;
    double C0Min = 0, C0Max = 0, ClassWidth = 0;
    std::array<double, 24> ClassBegin{}, ClassCenter{};
    std::array<int, 101> ClassFreq{};
    StageRow StageConsSE{};
    Grid<double> TypeConsSE{kTypeCells, kStageCols};
    std::array<FrequencyRow, 23> FrequencyTable{};
    std::string FrequencyTitle;

    // ---- Data-file tools -----------------------------------------------
    // Stage grouping: stages GroupStart..GroupEnd merged into one stage named
    // GroupName; the new file has GroupedStageCount stages. Kept until the next
    // grouping; GroupedDuration and GroupedConsumption are sized by the grouping.
    int GroupStart = 0, GroupEnd = 0;
    std::string GroupName;
    int GroupedStageCount = 0;
    Grid<std::string> GroupedStageName{kTypeCells, kStageCols};   // (t, j)
    Grid<double> GroupedDuration;                                   // (i, j)
    std::vector<std::vector<double>> GroupedConsumption;            // [i * kStageCols + j], closing -1 included
    const std::vector<double>& groupedConsumption(int i, int j) const { return GroupedConsumption[static_cast<std::size_t>(i) * kStageCols + j]; }
    std::vector<double>& groupedConsumption(int i, int j) { return GroupedConsumption[static_cast<std::size_t>(i) * kStageCols + j]; }
    // Precision change and time-unit split.
    double Multiplier = 0;
    int SplitFactor = 0;

    // ---- Open output streams (never copied) ----------------------------
    FlowRecord Flow;
    ReportStream Report;

    // Sizes the per-individual arrays for a cohort of n individuals and
    // clears them, with every age-stage matrix.
    void resetCohort(int n);

    // Writes "In Sub <name>" to the flow record when it is on.
    void flow(const char* routine) { if (FlowRecordOn) Flow.enter(routine); }
};

} // namespace kolmar
