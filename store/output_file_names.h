// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the output files, after OutputBase (the data file's path
// without ".txt"; for the comparison of treatments, its BASE): each name a
// writer writes, and the beginning of each family of files whose names go on
// with a stage, a sex type, a number or a factor. The writers, the results
// window's list of files and the manual's check of its file reference
// (docs/tools/check_manual.py reads kOutputFileNames below) all take the
// names from here.
#pragma once

#include <string>

namespace kolmar {

// Step 1.
inline constexpr const char* kFlowSuffix = "_0_Flow.txt";
inline constexpr const char* kMainReportSuffix = "_00_Basic_Output.txt";
inline constexpr const char* kSpecSampleSuffix = "_0_data of spec bootsample_"; // & the sample number & ".txt"

// The Basic Run.
inline constexpr const char* kStageDailySuffix = "_00.txt";
inline constexpr const char* kFigCxjSuffix = "_1_Fig_Cxj.txt";
inline constexpr const char* kFigBxjSuffix = "_1_Fig_Bxj.txt";
inline constexpr const char* kFigAgeSuffix = "_2_Fig_Age_lx_Kx_qx.txt";
inline constexpr const char* kFigTotalSuffix = "_3_Fig_Total_age-stage predation.txt";
inline constexpr const char* kCxjForPredationSuffix = "_17_Cxj_For_Predation and Praxen.txt";
inline constexpr const char* kAgeTotalSuffix = "_Age-specific_Total_pred.txt";
inline constexpr const char* kStageSurvivedBegin = "_Za_";  // & stage & "_All sexes_consump_survived this stage.txt"
inline constexpr const char* kStageReachedBegin = "_Zx_";   // & stage & "_All sexes_consump_reached this stage.txt"
inline constexpr const char* kAdultAllSexesBegin = "_Z1_";  // & stage & "_All sexes_consump.txt"
inline constexpr const char* kFemaleStageBegin = "_Z1_1_";  // & j-stage & "_Female_consump.txt"
inline constexpr const char* kMaleStageBegin = "_Z1_2_";    // & j-stage & "_Male_consump.txt"
inline constexpr const char* kFemaleDailyBegin = "_Z3_1_";  // & j-stage & "_Female_daily_consump.txt"
inline constexpr const char* kMaleDailyBegin = "_Z3_2_";    // & j-stage & "_Male_daily_consump.txt"
inline constexpr const char* kPreadultAllSuffix = "_Z0_preadult consump_all ind.txt";
inline constexpr const char* kPreadultSurvivedSuffix = "_Z0_preadult consump_individuals survived to adult.txt";
inline constexpr const char* kPreadultFemaleSuffix = "_Z0_preadult female consumption.txt";
inline constexpr const char* kPreadultMaleSuffix = "_Z0_preadult male consumption.txt";
inline constexpr const char* kPreadultNTypeSuffix = "_Z0_preadult N-type consumption.txt";
inline constexpr const char* kLifelongAllSuffix = "_Lifelong consumption_All sexes.txt";
inline constexpr const char* kLifelongFemaleSuffix = "_Lifelong consumption_female.txt";
inline constexpr const char* kLifelongMaleSuffix = "_Lifelong consumption_male.txt";
inline constexpr const char* kLifelongNTypeSuffix = "_Lifelong consumption_N-type.txt";

// Steps 3 and 3a, the stable age-stage tables.
inline constexpr const char* kFinitePredationSuffix = "_Finite_Predation_Rate.txt";
inline constexpr const char* kFinitePredationEtcSuffix = "_0A_Finite_Predation_Rate_etc.txt";
inline constexpr const char* kCumulativeRatesSuffix = "_4a_Fig_Cx_Rx_Px_Wx_Gx.txt";
inline constexpr const char* kCumulativeQxSuffix = "_4b_Fig_Cx_Rx_Qx.txt";
inline constexpr const char* kStableDistributionSuffix = "_0D_Stable age-stage distribution.txt";
inline constexpr const char* kStablePredationSuffix = "_0E_Stable age-stage predation rate.txt";

// Step 4.
inline constexpr const char* kBootReportSuffix = "_0B_Boot_Output.txt";
inline constexpr const char* kConfidenceIntervalsSuffix = "_0F_Bootstrap confidence intervals.txt";
inline constexpr const char* kBootSamplesSuffix = "_11_Boot_samples.txt";
inline constexpr const char* kBootC0FrequencySuffix = "_4c_boot-C0 frequency.txt";
inline constexpr const char* kBootC0Suffix = "_4_Boot_C0.txt";
inline constexpr const char* kBootPsiSuffix = "_5_Boot_Psi_Stable Predation.txt";
inline constexpr const char* kBootOmegaSuffix = "_6_Boot_Omega_Finite predation.txt";
inline constexpr const char* kBootQpSuffix = "_7_Boot_Qp.txt";
inline constexpr const char* kBootQpSerialSuffix = "_7a_Boot_Qp with serial no.txt";
inline constexpr const char* kBootPcSuffix = "_8_Boot_Pc_Conversion.txt";
inline constexpr const char* kBootPcSerialSuffix = "_8a_Boot_Pc Conversion with SN.txt";
inline constexpr const char* kBootSumSasdSuffix = "_9_Boot_SumSASD.txt";
inline constexpr const char* kBootDurationBegin = "_boot-U_";          // & j & "_" & stage & " duration.txt"
inline constexpr const char* kBootSpanBegin = "_boot-V_";              // & j & "_" & first & "-to-" & stage & ...
inline constexpr const char* kBootSurvivedBegin = "_boot-X1_Pj-";      // & j & " Stage consump per ind survived ..."
inline constexpr const char* kBootEnteredBegin = "_boot-Uj_";          // & j & "_Stage consump per ind entered ..."
inline constexpr const char* kBootSexStageBegin = "_boot-Y_Stage consumption_Sex_"; // & sex & "_" & j & "_" & stage
inline constexpr const char* kBootDailyBegin = "_Boot-Q_Dj-";          // & j & "-Stage daily predation_" & stage
inline constexpr const char* kBootStageNetBegin = "_boot-W_Zj_";       // & j & "_Stage net consumption-" & stage
inline constexpr const char* kBootNormalCurveBegin = "_22_boot-";      // & parameter & "-Normal density.txt"

// The projection of the population and its consumption.
inline constexpr const char* kProjectionReportSuffix = "_0P_Projection.txt";
inline constexpr const char* kProjectionStagesSuffix = "_0P1_Projection by stage.txt";
inline constexpr const char* kProjectionConsumptionSuffix = "_0P2_Projection consumption.txt";

// The comparison of treatments (after its BASE).
inline constexpr const char* kPairedTestSuffix = "_Paired bootstrap test.txt";
inline constexpr const char* kPairedTestPairsSuffix = "_Paired bootstrap test_pairs.txt";
inline constexpr const char* kPairedTestLettersSuffix = "_Paired bootstrap test_letters.txt";
// With fecundity files, each treatment's samples: BASE & "_" & the treatment
// (its data file's name) & kBootSamplesSuffix.
inline std::string comparisonSamplesName(const std::string& base, const std::string& treatment)
{
    return base + "_" + treatment + kBootSamplesSuffix;
}

// The two-sex life table from the females' eggs.
inline constexpr const char* kLifeTableReportSuffix = "_0L_Life table.txt";
inline constexpr const char* kLifeTableByAgeSuffix = "_0L1_Life table by age.txt";
inline constexpr const char* kLifeTableByAgeStageSuffix = "_0L2_Life table by age-stage.txt";
inline constexpr const char* kFile10Suffix = "_10_SASD and Ovip. age_for_KOLMAR.txt";
inline constexpr const char* kFile10ASuffix = "_10A_SASD and Ovip. age_for_KOLMAR.txt";
inline constexpr const char* kFecundityTemplateSuffix = "_Fecundity template.txt";

// The data-file tools.
inline constexpr const char* kGroupedDataSuffix = "_0_Grouped stage_Kolmar data.txt";
inline constexpr const char* kPrecisionBegin = "_";     // & the multiplier as Str writes it & ".txt"
inline constexpr const char* kTimeSplitBegin = "_0K_";  // & factor & "-time unit KOLMAR data.txt"

// The charts written as images (kolmar-cli run --charts).
inline constexpr const char* kChartBegin = "_Chart_"; // & the chart's name & ".png" or ".svg"

struct OutputFileName {
    const char* name;
    bool family; // name begins the names of a family of files
};

inline constexpr OutputFileName kOutputFileNames[] = {
    {kFlowSuffix, false}, {kMainReportSuffix, false}, {kSpecSampleSuffix, true},
    {kStageDailySuffix, false}, {kFigCxjSuffix, false}, {kFigBxjSuffix, false}, {kFigAgeSuffix, false},
    {kFigTotalSuffix, false}, {kCxjForPredationSuffix, false}, {kAgeTotalSuffix, false},
    {kStageSurvivedBegin, true}, {kStageReachedBegin, true}, {kAdultAllSexesBegin, true},
    {kFemaleStageBegin, true}, {kMaleStageBegin, true}, {kFemaleDailyBegin, true}, {kMaleDailyBegin, true},
    {kPreadultAllSuffix, false}, {kPreadultSurvivedSuffix, false}, {kPreadultFemaleSuffix, false},
    {kPreadultMaleSuffix, false}, {kPreadultNTypeSuffix, false}, {kLifelongAllSuffix, false},
    {kLifelongFemaleSuffix, false}, {kLifelongMaleSuffix, false}, {kLifelongNTypeSuffix, false},
    {kFinitePredationSuffix, false}, {kFinitePredationEtcSuffix, false}, {kCumulativeRatesSuffix, false},
    {kCumulativeQxSuffix, false}, {kStableDistributionSuffix, false}, {kStablePredationSuffix, false},
    {kBootReportSuffix, false}, {kConfidenceIntervalsSuffix, false}, {kBootSamplesSuffix, false},
    {kBootC0FrequencySuffix, false}, {kBootC0Suffix, false}, {kBootPsiSuffix, false}, {kBootOmegaSuffix, false},
    {kBootQpSuffix, false}, {kBootQpSerialSuffix, false}, {kBootPcSuffix, false}, {kBootPcSerialSuffix, false},
    {kBootSumSasdSuffix, false}, {kBootDurationBegin, true}, {kBootSpanBegin, true}, {kBootSurvivedBegin, true},
    {kBootEnteredBegin, true}, {kBootSexStageBegin, true}, {kBootDailyBegin, true}, {kBootStageNetBegin, true},
    {kBootNormalCurveBegin, true},
    {kProjectionReportSuffix, false}, {kProjectionStagesSuffix, false}, {kProjectionConsumptionSuffix, false},
    {kPairedTestSuffix, false}, {kPairedTestPairsSuffix, false}, {kPairedTestLettersSuffix, false},
    {kLifeTableReportSuffix, false}, {kLifeTableByAgeSuffix, false}, {kLifeTableByAgeStageSuffix, false},
    {kFile10Suffix, false}, {kFile10ASuffix, false}, {kFecundityTemplateSuffix, false},
    {kGroupedDataSuffix, false}, {kPrecisionBegin, true}, {kTimeSplitBegin, true},
    {kChartBegin, true},
};

} // namespace kolmar
