// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/boot_statistics.h"
#include "store/output_file_names.h"

#include <cmath>

#include "store/print_layout.h"
#include "store/sample_statistic.h"

namespace kolmar {

namespace {

constexpr const char* kEqualsLine = "    ===================================================================";

// The beginning of a report line: Tab(5) and the text.
Printer& at5(Printer& p, const std::string& text) { return p.tab(5).text(text); }

// A value rounded to d decimals, " - " where it does not exist.
Printer& value(Printer& p, double v, int decimals)
{
    return exists(v) ? p.rounded(v, decimals) : p.missing();
}

double statMean(const BootStat& st) { return st.N > 0 ? st.Mean : kNoValue; }
double statVariance(const BootStat& st) { return st.N > 1 ? st.Variance : kNoValue; }
double statSE(const BootStat& st) { return st.N > 1 ? st.SE : kNoValue; }

int varianceDecimals(double v, double above, int large, int small)
{
    return exists(v) && v > above ? large : small;
}

} // namespace

BootStat bootStatistic(int B, const std::function<double(int)>& valueOf) { return sampleStatistic(B, valueOf); }

BootStat bootStatistic(const std::vector<double>& values)
{
    return sampleStatistic(static_cast<int>(values.size()),
                       [&values](int b) { return values[static_cast<std::size_t>(b - 1)]; });
}

C0Classes c0Classes(const BootReplicates& r)
{
    C0Classes c;
    const int B = r.B;
    c.min = r.BootC0[1];
    c.max = r.BootC0[1];
    for (int b = 2; b <= B; ++b) {
        const double v = r.BootC0[static_cast<std::size_t>(b)];
        if (v > c.max)
            c.max = v;
        if (v < c.min)
            c.min = v;
    }
    c.width = (c.max - c.min) / 20;
    for (int k = 0; k <= 23; ++k) {
        c.begin[static_cast<std::size_t>(k)] = c.min + k * c.width;
        c.center[static_cast<std::size_t>(k)] = c.begin[static_cast<std::size_t>(k)] + c.width / 2;
    }
    for (int b = 1; b <= B; ++b) {
        const double v = r.BootC0[static_cast<std::size_t>(b)];
        if (v == 0)
            continue;
        for (int k = 1; k <= 22; ++k) {
            if (v < c.begin[static_cast<std::size_t>(k)]) {
                ++c.freq[static_cast<std::size_t>(k - 1)];
                break;
            }
        }
    }
    return c;
}

namespace {

void keepClasses(CohortStore& s, const C0Classes& c)
{
    s.C0Min = c.min;
    s.C0Max = c.max;
    s.ClassWidth = c.width;
    s.ClassBegin = c.begin;
    s.ClassCenter = c.center;
    s.ClassFreq = c.freq;
}

void keepC0(CohortStore& s, const BootSummary& sum)
{
    s.C0Stat = sum.c0;
    s.BootC0Mean = sum.c0.Mean;
    s.BootC0SE = sum.c0.SE;
    keepClasses(s, sum.classes);
}

auto column(const std::vector<double>& v)
{
    return [&v](int b) { return v[static_cast<std::size_t>(b)]; };
}

} // namespace

void classifyC0(CohortStore& s, const BootReplicates& r) { keepClasses(s, c0Classes(r)); }

BootSummary ownSamplesSummary(const BootReplicates& r)
{
    BootSummary sum;
    sum.c0 = bootStatistic(r.B, column(r.BootC0));
    sum.classes = c0Classes(r);
    return sum;
}

void fillBootQp(BootReplicates& r)
{
    for (int b = 1; b <= r.B; ++b) {
        const auto i = static_cast<std::size_t>(b);
        r.BootQp[i] = transformationRate(r.BootC0[i], r.BootR0[i]);
    }
}

BootSummary sameSamplesSummary(const BootReplicates& r, int m)
{
    const int B = r.B;
    BootSummary sum;
    sum.c0 = bootStatistic(B, column(r.BootC0));
    sum.qp = bootStatistic(B, column(r.BootQp));
    sum.psi = bootStatistic(B, column(r.BootPsi));
    sum.omega = bootStatistic(B, column(r.BootOmega));
    for (int j = 1; j <= m; ++j) {
        sum.stageConsSE[static_cast<std::size_t>(j)] = bootStatistic(B, [&](int b) { return r.BootConsMean(b, j); }).SE;
        for (int t = 1; t <= 2 && t <= r.types; ++t)
            sum.typeConsSE(t, j) = bootStatistic(B, [&](int b) { return r.typeConsMean(b, t, j); }).SE;
    }
    sum.classes = c0Classes(r);
    return sum;
}

std::string ownSamplesReport(const CohortStore& s, const BootReplicates& r, const BootSummary& sum,
                             const std::string& analyzedOn)
{
    const int B = r.B;
    Printer p;
    at5(p, s.ProjectText).endl();
    at5(p, s.DateText).endl();
    at5(p, "Analyzed on : ").text(analyzedOn).endl();
    at5(p, "Random seed = ").text(std::to_string(s.BootSeed)).endl();
    p.line(" ");
    at5(p, "Table").text(strForm(s.TableNo)).text(". Table of net consumption rate").endl();
    p.tab(5).repeat('=', 37).endl();
    at5(p, "Bootstrap no.").tab(22).text("Net consumption rate").endl();
    p.tab(5).repeat('-', 37).endl();
    for (int b = 1; b <= B; ++b)
        p.tab(5).num(b).tab(26).rounded(r.BootC0[static_cast<std::size_t>(b)], 4).endl();
    p.tab(5).repeat('-', 37).endl();
    at5(p, "Mean").tab(26).rounded(sum.c0.Mean, 4).endl();
    at5(p, "Variance").tab(26).rounded(sum.c0.Variance, sum.c0.Variance > 10000 ? 2 : 4).endl();
    at5(p, "S.E.").tab(26).rounded(sum.c0.SE, 4).endl();
    p.tab(5).repeat('-', 37).endl();
    at5(p, "Original").tab(26).rounded(s.C0Basic, 4).endl();
    p.tab(5).repeat('-', 37).endl();
    p.line("    Original is the parameter calculated using all individuals.");
    p.line(kEqualsLine);
    p.line("    If you don't use the same bootstrap samples of life table analysis,");
    p.line("    you cannot estimate the standard errors of Qp.");
    p.line(kEqualsLine);
    return p.bytes();
}

std::string sameSamplesReport(const CohortStore& s, const BootReplicates& r, const BootSummary& sum,
                              const std::string& analyzedOn)
{
    const int B = r.B;
    const bool sasd = s.SasdRead;
    const double qpOriginal = transformationRate(s.C0Basic, s.R0Original);
    Printer p;
    at5(p, "Project: ").text(s.ProjectText).endl();
    at5(p, "User: ").text(s.UserText).endl();
    at5(p, "Treatment code: ").text(s.DateText).endl();
    at5(p, "Analyzed on : ").text(analyzedOn).endl();
    p.line(" ");
    at5(p, "Table").text(strForm(s.TableNo)).text(". Table of bootstrap samples").endl();
    p.tab(5).repeat('=', 75).endl();
    auto header = [&] {
        p.tab(5).tab(18).text("C0").tab(30).text("R0").tab(40).text("Qp").tab(50).text(" Psi").tab(60).text(" FP (FC)");
        p.tab(73).text("lambda").endl();
    };
    // One row: the six columns, each with its decimals.
    auto row = [&](const std::string& label, double c0, double r0, double qp, double psi, double omega, double lambda,
                   const int (&decimals)[6]) {
        at5(p, label);
        const double values[6] = {c0, r0, qp, psi, omega, lambda};
        const int columns[6] = {15, 27, 37, 50, 60, 70};
        for (int k = 0; k < 6; ++k)
            value(p.tab(columns[k]), values[k], decimals[k]);
        p.endl();
    };
    const int plain[6] = {4, 4, 4, 4, 4, 6};
    header();
    p.tab(5).repeat('-', 75).endl();
    row("Original", s.C0Basic, s.R0Original, qpOriginal, sasd ? s.PsiCopy : kNoValue, sasd ? s.Omega : kNoValue,
        s.LambdaOriginal, plain);
    p.tab(5).repeat('-', 75).endl();
    row("Mean", statMean(sum.c0), s.R0Mean, statMean(sum.qp), statMean(sum.psi), statMean(sum.omega), s.LambdaMean,
        plain);
    const double c0Var = statVariance(sum.c0), qpVar = statVariance(sum.qp);
    const double psiVar = statVariance(sum.psi), omegaVar = statVariance(sum.omega);
    const int variance[6] = {varianceDecimals(c0Var, 10000, 2, 4),  varianceDecimals(s.R0Variance, 10000, 2, 3),
                             varianceDecimals(qpVar, 10000, 2, 4),  varianceDecimals(psiVar, 10000, 2, 4),
                             varianceDecimals(omegaVar, 10000, 2, 4), varianceDecimals(s.LambdaVariance, 100, 4, 6)};
    row("Variance", c0Var, s.R0Variance, qpVar, psiVar, omegaVar, s.LambdaVariance, variance);
    row("S.E.", statSE(sum.c0), s.R0SE, statSE(sum.qp), statSE(sum.psi), statSE(sum.omega), s.LambdaSE, plain);
    if (s.DetailedResults) {
        p.tab(5).repeat('-', 75).endl();
        for (int b = 1; b <= B; ++b) {
            const auto i = static_cast<std::size_t>(b);
            row(printFormatted(b), r.BootC0[i], r.BootR0[i], r.BootQp[i], r.BootPsi[i], r.BootOmega[i], r.BootLambda[i], plain);
        }
        p.tab(5).repeat('-', 75).endl();
        header();
    }
    p.tab(5).repeat('-', 75).endl();
    p.line("    Original parameters are calculated using all individuals.");
    p.line("    C0: Net predation rate.     R0: Net reproductive rate.");
    p.line("    FP: Finite predation rate.  FC: Finite consumption rate.");
    p.line("    Psi: Stable predation rate. lambda: Finite rate of increase.");
    if (s.TimeUnit != 1)
        p.tab(5).text("lambda per day; Psi, FP and their samples per time unit of " + displayNumber(s.TimeUnit) +
                      " day(s) (FP = Psi lambda^" + displayNumber(s.TimeUnit) + ").").endl();
    return p.bytes();
}

void Boot01(CohortStore& s, const BootReplicates& r, const std::string& analyzedOn, ReportJobs* jobs)
{
    s.flow("Boot01");
    const BootSummary sum = ownSamplesSummary(r);
    keepC0(s, sum);
    ++s.TableNo;
    auto write = [&s, &r, sum, analyzedOn] {
        writeOutputFile(s.OutputBase + kBootReportSuffix, ownSamplesReport(s, r, sum, analyzedOn));
    };
    if (jobs)
        jobs->push_back(std::move(write));
    else
        write();
}

void Boot01Same(CohortStore& s, BootReplicates& r, const std::string& analyzedOn, ReportJobs* jobs)
{
    s.flow("Boot01Same");
    fillBootQp(r);
    const BootSummary sum = sameSamplesSummary(r, s.StageCount);
    keepC0(s, sum);
    s.QpStat = sum.qp;
    s.PsiStat = sum.psi;
    s.OmegaStat = sum.omega;
    s.StageConsSE = sum.stageConsSE;
    s.TypeConsSE = sum.typeConsSE;
    ++s.TableNo;
    auto write = [&s, &r, sum, analyzedOn] {
        writeOutputFile(s.OutputBase + kBootReportSuffix, sameSamplesReport(s, r, sum, analyzedOn));
    };
    if (jobs)
        jobs->push_back(std::move(write));
    else
        write();
}

void Boot1StageMean(CohortStore& s) { s.flow("Boot1StageMean"); }

} // namespace kolmar
