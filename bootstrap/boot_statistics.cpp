#include "bootstrap/boot_statistics.h"

#include <cmath>

#include "store/print_layout.h"

namespace kolmar {

namespace {

// Below this share of the sum of squares, the sum of squares less S²/N has
// lost too many digits to rounding to be taken as the spread.
constexpr double kCancellation = 1e-6;

constexpr const char* kEqualsLine = "    ===================================================================";

// The beginning of a report line: Tab(5) and the text.
Printer& at5(Printer& p, const std::string& text) { return p.tab(5).text(text); }

// A value rounded to d decimals, " - " where it does not exist.
Printer& value(Printer& p, double v, int decimals)
{
    return exists(v) ? p.rounded(v, decimals) : p.missing();
}

double ratio(double a, double b) { return b != 0 && exists(a) && exists(b) ? a / b : kNoValue; }

double statMean(const BootStat& st) { return st.N > 0 ? st.Mean : kNoValue; }
double statVariance(const BootStat& st) { return st.N > 1 ? st.Variance : kNoValue; }
double statSE(const BootStat& st) { return st.N > 1 ? st.SE : kNoValue; }

int varianceDecimals(double v, double above, int large, int small)
{
    return exists(v) && v > above ? large : small;
}

} // namespace

BootStat bootStatistic(int B, const std::function<double(int)>& valueOf)
{
    BootStat st;
    double low = 0, high = 0, squares = 0;
    for (int b = 1; b <= B; ++b) {
        const double v = valueOf(b);
        if (!exists(v))
            continue;
        if (st.N == 0 || v < low)
            low = v;
        if (st.N == 0 || v > high)
            high = v;
        ++st.N;
        st.Sum += v;
        squares += v * v;
    }
    if (st.N == 0)
        return st;
    // Equal values: their value, and no spread at all.
    st.Mean = low == high ? low : st.Sum / st.N;
    if (st.N < 2 || low == high)
        return st;
    double spread = squares - st.Sum * st.Sum / st.N;
    if (spread <= kCancellation * squares) {
        // The two sums agree in nearly all their digits, so their difference
        // would be mostly rounding: the deviations from the mean are summed
        // instead.
        spread = 0;
        for (int b = 1; b <= B; ++b) {
            const double v = valueOf(b);
            if (exists(v))
                spread += (v - st.Mean) * (v - st.Mean);
        }
    }
    st.Variance = spread / (st.N - 1);
    st.SE = std::sqrt(st.Variance);
    return st;
}

void classifyC0(CohortStore& s, const BootReplicates& r)
{
    const int B = r.B;
    s.C0Min = r.BootC0[1];
    s.C0Max = r.BootC0[1];
    for (int b = 2; b <= B; ++b) {
        const double v = r.BootC0[static_cast<std::size_t>(b)];
        if (v > s.C0Max)
            s.C0Max = v;
        if (v < s.C0Min)
            s.C0Min = v;
    }
    s.ClassWidth = (s.C0Max - s.C0Min) / 20;
    for (int k = 0; k <= 23; ++k) {
        s.ClassBegin[static_cast<std::size_t>(k)] = s.C0Min + k * s.ClassWidth;
        s.ClassCenter[static_cast<std::size_t>(k)] = s.ClassBegin[static_cast<std::size_t>(k)] + s.ClassWidth / 2;
    }
    s.ClassFreq.fill(0);
    for (int b = 1; b <= B; ++b) {
        const double v = r.BootC0[static_cast<std::size_t>(b)];
        if (v == 0)
            continue;
        for (int k = 1; k <= 22; ++k) {
            if (v < s.ClassBegin[static_cast<std::size_t>(k)]) {
                ++s.ClassFreq[static_cast<std::size_t>(k - 1)];
                break;
            }
        }
    }
}

void Boot01(CohortStore& s, const BootReplicates& r, const std::string& analyzedOn)
{
    s.flow("Boot01");
    const int B = r.B;
    s.C0Stat = bootStatistic(B, [&](int b) { return r.BootC0[static_cast<std::size_t>(b)]; });
    s.BootC0Mean = s.C0Stat.Mean;
    s.BootC0SE = s.C0Stat.SE;
    classifyC0(s, r);

    Printer p;
    at5(p, s.ProjectText).endl();
    at5(p, s.DateText).endl();
    at5(p, "Analyzed on : ").text(analyzedOn).endl();
    at5(p, "Random seed = ").text(std::to_string(s.BootSeed)).endl();
    p.line(" ");
    ++s.TableNo;
    at5(p, "Table").text(strForm(s.TableNo)).text(". Table of net consumption rate").endl();
    p.tab(5).repeat('=', 37).endl();
    at5(p, "Bootstrap no.").tab(22).text("Net consumption rate").endl();
    p.tab(5).repeat('-', 37).endl();
    for (int b = 1; b <= B; ++b)
        p.tab(5).num(b).tab(26).rounded(r.BootC0[static_cast<std::size_t>(b)], 4).endl();
    p.tab(5).repeat('-', 37).endl();
    at5(p, "Mean").tab(26).rounded(s.C0Stat.Mean, 4).endl();
    at5(p, "Variance").tab(26).rounded(s.C0Stat.Variance, s.C0Stat.Variance > 10000 ? 2 : 4).endl();
    at5(p, "S.E.").tab(26).rounded(s.C0Stat.SE, 4).endl();
    p.tab(5).repeat('-', 37).endl();
    at5(p, "Original").tab(26).rounded(s.C0Basic, 4).endl();
    p.tab(5).repeat('-', 37).endl();
    p.line("    Original is the parameter calculated using all individuals.");
    p.line(kEqualsLine);
    p.line("    If you don't use the same bootstrap samples of life table analysis,");
    p.line("    you cannot estimate the standard errors of Qp.");
    p.line(kEqualsLine);
    writeOutputFile(s.OutputBase + "_0B_Boot_Output.txt", p.bytes());
}

void Boot01Same(CohortStore& s, BootReplicates& r, const std::string& analyzedOn)
{
    s.flow("Boot01Same");
    const int B = r.B, m = s.StageCount;
    auto at = [](const std::vector<double>& v) {
        return [&v](int b) { return v[static_cast<std::size_t>(b)]; };
    };
    for (int b = 1; b <= B; ++b) {
        const auto i = static_cast<std::size_t>(b);
        r.BootQp[i] = ratio(r.BootC0[i], r.BootR0[i]);
    }
    s.C0Stat = bootStatistic(B, at(r.BootC0));
    s.QpStat = bootStatistic(B, at(r.BootQp));
    s.PsiStat = bootStatistic(B, at(r.BootPsi));
    s.OmegaStat = bootStatistic(B, at(r.BootOmega));
    s.BootC0Mean = s.C0Stat.Mean;
    s.BootC0SE = s.C0Stat.SE;
    for (int j = 1; j <= m; ++j) {
        s.StageConsSE[static_cast<std::size_t>(j)] = bootStatistic(B, [&](int b) { return r.BootConsMean(b, j); }).SE;
        for (int t = 1; t <= 2 && t <= r.types; ++t)
            s.TypeConsSE(t, j) = bootStatistic(B, [&](int b) { return r.typeConsMean(b, t, j); }).SE;
    }
    classifyC0(s, r);

    const bool sasd = s.SasdRead;
    const double qpOriginal = ratio(s.C0Basic, s.R0Original);
    Printer p;
    at5(p, "Project: ").text(s.ProjectText).endl();
    at5(p, "User: ").text(s.UserText).endl();
    at5(p, "Treatment code: ").text(s.DateText).endl();
    at5(p, "Analyzed on : ").text(analyzedOn).endl();
    p.line(" ");
    ++s.TableNo;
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
    row("Mean", statMean(s.C0Stat), s.R0Mean, statMean(s.QpStat), statMean(s.PsiStat), statMean(s.OmegaStat),
        s.LambdaMean, plain);
    const double c0Var = statVariance(s.C0Stat), qpVar = statVariance(s.QpStat);
    const double psiVar = statVariance(s.PsiStat), omegaVar = statVariance(s.OmegaStat);
    const int variance[6] = {varianceDecimals(c0Var, 10000, 2, 4),  varianceDecimals(s.R0Variance, 10000, 2, 3),
                             varianceDecimals(qpVar, 10000, 2, 4),  varianceDecimals(psiVar, 10000, 2, 4),
                             varianceDecimals(omegaVar, 10000, 2, 4), varianceDecimals(s.LambdaVariance, 100, 4, 6)};
    row("Variance", c0Var, s.R0Variance, qpVar, psiVar, omegaVar, s.LambdaVariance, variance);
    row("S.E.", statSE(s.C0Stat), s.R0SE, statSE(s.QpStat), statSE(s.PsiStat), statSE(s.OmegaStat), s.LambdaSE,
        plain);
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
    writeOutputFile(s.OutputBase + "_0B_Boot_Output.txt", p.bytes());
}

void Boot1StageMean(CohortStore& s) { s.flow("Boot1StageMean"); }

} // namespace kolmar
