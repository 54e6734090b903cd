// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/age_stage_matrix_report.h"

#include <algorithm>

#include "store/print_layout.h"

namespace kolmar {

namespace {

// Width of the "=" and "-" lines of a matrix table: (m+1)*10 + 10.
int matrixWidth(const CohortStore& s) { return (s.StageCount + 1) * 10 + 10; }

// Width of the "-" lines of the stage-name band: (m+1)*11 + 2.
int bandWidth(const CohortStore& s) { return (s.StageCount + 1) * 11 + 2; }

// Page-break line, page line and the matrix-shaped table title.
void beginTable(CohortStore& s, const std::string& title)
{
    Printer& p = s.Report.out();
    p.pageBreak();
    // Both counters are raised before they are printed, so they hold the number of the page and
    // table begun last. They live in the store and carry on from one table to the next.
    ++s.PageNo;
    ++s.TableNo;
    p.tab(70).text("Page").num(s.PageNo).endl();
    p.text(" Table").text(strForm(s.TableNo)).text(".").text(title).endl();
}

// A value of a stage table at Tab(11j-4), or "   0" at Tab(11j-6) when it is 0.
void stageCell(Printer& p, int j, double value, int decimals)
{
    // The zero has three blanks in front and starts two columns further left than other values.
    // The test is on the unrounded value, so a tiny non-zero one is still printed through
    // rounding.
    if (value == 0)
        p.tab(11 * j - 6).text("   0");
    else
        p.tab(11 * j - 4).rounded(value, decimals);
}

// A matrix cell as the table shows it: 4 decimals, 2 above 100000.
double matrixCell(double v) { return roundTo(v, v > 100000 ? 2 : 4); }

// The matrix printer takes doubles, while the survival numbers are whole counts; this makes a copy
// of the same shape and leaves the store's grid alone.
Grid<double> asPrintMatrix(const Grid<int>& m)
{
    Grid<double> out(m.rows(), m.cols());
    for (std::size_t r = 0; r < m.rows(); ++r)
        for (std::size_t c = 0; c < m.cols(); ++c)
            out(r, c) = m(r, c);
    return out;
}

} // namespace

// ---- Stage names ----------------------------------------------------------

void shortenStageNames(CohortStore& s)
{
    const int m = s.StageCount;
    // The last two columns are the adult females and males and get fixed names whatever was there
    // before. They are set ahead of the loop so that they are cut as well: with m = 5, column 5
    // becomes "Fema" and column 6 stays "Male". The change is made in the store itself, so tables
    // printed later show the short names too. Running it again changes nothing more.
    s.StageName(1, m) = "Female";
    s.StageName(1, m + 1) = "Male";
    for (int j = 1; j <= m + 1; ++j)
        s.StageName(1, j) = s.StageName(1, j).substr(0, 4);
}

// ---- The report -------------------------------------------------------------

void Life04Gosub870(CohortStore& s, const Grid<double>& printMatrix, const MatrixTableText& text)
{
    s.flow("Life04Gosub870");
    Printer& p = s.Report.out();
    const int m = s.StageCount;
    // Grows with the number of columns: for m = 4 the lines are 5 × 10 + 10 = 60 characters wide.
    const int w = matrixWidth(s);

    beginTable(s, text.title);
    p.tab(10).text(text.subtitle).endl();
    p.text(" ").repeat('=', w).endl();
    p.text(" Age");
    for (int j = 1; j <= m + 1; ++j)
        p.text("   ").tab(10 * j).text(s.StageName(1, j));
    p.text(" ").endl();
    p.text(" (x)");
    for (int j = 1; j <= m + 1; ++j)
        p.tab(10 * j).text("j=" + plainForm(j));
    p.endl();
    p.text(" ").repeat('-', w).endl();

    for (int x = 0; x <= s.MaxAge; ++x) {
        // The row index x counts time units, so the age shown is x times the unit: row 3 with a
        // unit of 2 is labelled 6. The stage ranges below are compared with x itself.
        p.num(x * s.TimeUnit);
        for (int j = 1; j <= m + 1; ++j) {
            // Rounded before it is tested, so a cell of 0.00004 becomes 0 and appears as "0".
            // Above 100000 two decimals are kept: 123456.789 is shown as 123456.79.
            const double v = matrixCell(printMatrix(x, j));
            // The stage's age range decides first. Outside it a dash is printed whatever the cell
            // holds; inside it a zero is a real result, a stage that was present with nothing to
            // count.
            if (x < s.StageAgeRange(j, 1) || x > s.StageAgeRange(j, 2))
                p.tab(10 * j + 1).text("-");
            else if (v > 0)
                p.tab(10 * j).num(v);
            else
                p.tab(10 * j + 1).text("0");
        }
        p.text(" ").endl();
    }

    p.text(" ").repeat('-', w).endl();
    p.line(text.footnote);
    // The consumption matrix is recognised by its footnote, so the extra notes depend on the
    // caller passing kMatrixCFootnote; a reworded footnote at the call would silently drop them.
    if (text.footnote == kMatrixCFootnote) {
        p.text(" ").repeat('-', w).endl();
        p.line(" If this file is feeding rate or predation rate, it is c(x,j).");
        p.text(" ").repeat('-', w).endl();
        p.line(" If this file is non-effective parasitism rate, it is d(x,j).");
        p.line(" Attention: it is different from the developmental rate matrix d(x,j) in life table.");
        p.text(" ").repeat('-', w).endl();
        p.line(" If this file is total killing data, it is p(x,j).");
        p.line(" Attention: it is different from the distribution of mortality p(x,j) in life table.");
        p.text(" ").repeat('-', w).endl();
    }
}

void PrintStageName(CohortStore& s)
{
    Printer& p = s.Report.out();
    // The band uses a spacing of 11 columns per stage, in step with the stage values printed under
    // it, and not the 10 of the matrix tables. For m = 4 its lines are 5 × 11 + 2 = 57 characters
    // wide.
    const int v = bandWidth(s);
    p.text(" ").repeat('-', v).endl();
    for (int j = 1; j <= s.StageCount + 1; ++j)
        p.tab(11 * j - 3).text(s.StageName(1, j));
    p.text(" ").endl();
    p.text(" ").repeat('-', v).endl();
}

void PrintStageNetConsumptionRate(CohortStore& s, const std::string& tableTitle)
{
    s.flow("PrintStageNetConsumptionRate");
    Printer& p = s.Report.out();
    beginTable(s, tableTitle);
    p.tab(11).text("z(j) = sum[b(x,j)], {x, stage begin, stage end}").endl();
    PrintStageName(s);
    // Nothing is computed here: the stage sums z(j) and the total C0 have to be in the store
    // already. The cells show two decimals, while the total is printed without this rounding.
    for (int j = 1; j <= s.StageCount + 1; ++j)
        stageCell(p, j, s.Zj[j], 2);
    p.text(" ").endl();
    p.text(" ").repeat('-', bandWidth(s)).endl();
    p.text(" Total net consumption rate =").num(s.C0).endl();
}

void PrintSumOfStageSxj(CohortStore& s, const std::string& tableTitle)
{
    s.flow("PrintSumOfStageSxj");
    Printer& p = s.Report.out();
    beginTable(s, tableTitle);
    PrintStageName(s);
    // Durations get four decimals, against two for the consumption sums. The values and their
    // total SumSj are taken from the store as they are.
    for (int j = 1; j <= s.StageCount + 1; ++j)
        stageCell(p, j, s.Sj[j], 4);
    p.endl();
    p.text(" ").repeat('-', bandWidth(s)).endl();
    p.line(" s(j) is the net duration that an individual stays in stage j.");
    p.text(" Sum[s(j)] = Sum[Sum[s(x,j)]]=").num(s.SumSj).endl();
    p.line(" The summation of s(x,j) is exactly the mean longevity of all individuals in Table 1.");
}

void PrintStageWeighingCoef(CohortStore& s, const std::string& tableTitle)
{
    s.flow("PrintStageWeighingCoef");
    Printer& p = s.Report.out();
    beginTable(s, tableTitle);
    PrintStageName(s);
    for (int j = 1; j <= s.StageCount + 1; ++j) {
        // The test is on s(j), the divisor of D(j) = z(j)/s(j), and not on D(j) itself. A stage
        // that no individual spent time in has no quotient, so a zero is printed without looking
        // at D(j). A stage with a duration but no consumption goes through the rounded branch.
        if (s.Sj[j] != 0)
            p.tab(11 * j - 4).rounded(s.Dj[j], 4);
        else
            p.tab(11 * j - 6).text("   0");
    }
    p.text(" ").endl();
    p.text(" ").repeat('-', bandWidth(s)).endl();
    p.line(" D(j) = z(j)/s(j)");
    // Multiplying D(j) by s(j) gives back z(j), so this total should match C0. With z = 12 and s =
    // 4, D is 3 and adds 3 × 4 = 12 to the sum.
    p.text(" Sum[D(j)*s(j)] = ").num(s.SumDjSj).text("= the net consumption rate (C0).").endl();
    p.line(" This daily consumption rate is weighed based on the survival rate and duration of stage j.");
}

void printAgeSpecificTable(CohortStore& s)
{
    Printer& p = s.Report.out();
    const int n = s.CohortSize;

    // Does the page break and counting itself instead of calling beginTable, because this table is
    // set from column 5 and numbers its title there.
    p.pageBreak();
    ++s.PageNo;
    p.tab(70).text("Page").num(s.PageNo).endl();
    ++s.TableNo;
    p.tab(5).text("Table").text(strForm(s.TableNo))
        .text(". Age-specific survival rate l(X) and consumption rate ").endl();
    p.tab(5).repeat('=', 63).endl();
    p.tab(5).text(" Age    l(x)     k(x)         q(x)     Total cohort consumption").endl();
    p.tab(5).repeat('-', 63).endl();

    for (int x = 0; x <= s.MaxAge; ++x) {
        p.tab(5).num(x * s.TimeUnit);
        p.tab(12).rounded(s.Lx[x], 3);
        // Tested before rounding, unlike the matrix tables: a positive rate too small for four
        // decimals still goes through the rounded branch, and "0" is kept for a rate that is not
        // positive.
        if (s.Cx[x] > 0)
            p.tab(21).rounded(s.Cx[x], 4);
        else
            p.tab(22).text("0");
        if (s.LxCx[x] > 0)
            p.tab(34).rounded(s.LxCx[x], 4);
        else
            p.tab(35).text("0");
        // Cohort totals can be large, so they follow the matrix rule of four decimals, or two
        // above 100000.
        p.tab(50).num(matrixCell(s.AgeTotalConsumption[x]));
        p.endl();
    }
    p.tab(5).repeat('-', 63).endl();

    // Without an effective predator, P-bar and Np*(P-bar) do not exist.
    const bool hasPredator = s.EffectivePredators > 0;
    p.tab(5).text("The net consumption rate (C0) is").num(s.SumLxCx).endl();
    p.tab(5).text("The total number of individuals used in this study: N =").num(n).endl();
    p.tab(5).text("The total consumption of the cohort can be calculated as C0*N. ");
    // First of two routes to the cohort's total consumption. C0 is an average over all N
    // individuals, while P-bar below is an average over the effective predators alone. With N = 50
    // and C0 = 20 the total is 1000; if 40 of them are predators with a mean of 25, the second
    // route also gives 40 × 25 = 1000.
    p.tab(5).text("The answer of C0*N is ").num(n * s.SumLxCx).endl();
    p.tab(5).text("The total number of effective predator is Np (or Nc): Np =").num(s.EffectivePredators).endl();
    p.tab(5).text("(Nc or Np: the number of individuals their predation rate > 0.)").endl();
    p.tab(5).text("The mean predation rate of effective predator, i.e., C-bar or P-bar, is");
    if (hasPredator)
        p.num(s.MeanEffectivePredation);
    else
        p.missing();
    p.endl();
    p.tab(5).text("The total consumption of the cohort also can be calculated as is Np*(P-bar) or Nc*(C-bar).").endl();
    p.tab(5).text("The answer of Np*(P-bar) is");
    // Uses the same condition as the mean above, so both lines show a figure or both are marked as
    // missing.
    if (hasPredator)
        p.num(s.EffectivePredators * s.MeanEffectivePredation);
    else
        p.missing();
    p.endl();
    p.tab(5).text("If there is minor difference between C0*N and Np*(P-bar), it is due to rounding-off numbers.").endl();
    p.tab(5).text("If there is significant difference, please check your data carefully. There must be errors.").endl();
    p.tab(5).repeat('*', 79).endl();
    p.tab(5).text("The consistent relationships C0*N = Nc*(C-bar) and Nc/N = C0/C-bar demonstrate").endl();
    p.tab(5).text("the correctness of predation theory based on the age-stage, two-sex life table.").endl();
    p.tab(5).repeat('*', 79).endl();
}

namespace {

// Matrix T, the stage totals under it and the notes on the cohort's total
// consumption.
void printMatrixT(CohortStore& s)
{
    Printer& p = s.Report.out();
    const int m = s.StageCount;
    const int n = s.CohortSize;
    const int w = matrixWidth(s);

    // This call opens the page and numbers the table, so the totals that follow belong to it and
    // must not begin a table of their own.
    Life04Gosub870(s, s.Txj,
                   {" Age-stage-specific total consumption (Matrix T)",
                    "  T(x,j) is the total consumption of all individuals at age unit [=n(x,j)*c(x,j)]", ""});
    // The names are printed again because the totals below stand 11 columns apart, while the
    // matrix above has 10; without this band the sums would drift away from their headings.
    PrintStageName(s);
    p.text(" Sum");
    for (int j = 1; j <= m + 1; ++j)
        p.tab(11 * j - 4).rounded(s.StageTotalConsumption[j], 2);
    p.text(" ").endl();
    p.text(" ").repeat('=', w).endl();
    p.text(" Total cohort consumption =").num(s.TotalCohortConsumption).endl();
    p.text(" Total cohort consumption/cohort size =").num(s.TotalCohortConsumption).text("/").num(n).text("=");
    // An empty cohort has no average, and the test avoids a division by zero. A total of 1000 over
    // 50 individuals is printed as 1000 / 50 = 20.
    if (n > 0)
        p.num(s.TotalCohortConsumption / n);
    else
        p.missing();
    p.endl();
    p.text(" The value");
    // The same quotient is printed a second time for comparison with C0, so it needs the same test
    // for an empty cohort.
    if (n > 0)
        p.num(s.TotalCohortConsumption / n);
    else
        p.missing();
    p.text(" is almost the same as the net consumption rate ").num(s.C0).endl();
    p.line(" The minor difference is due to the rounding-off during the calculation of c(x,j).");
    p.line(" If this file is the feeding data, it is Ctotal.");
    p.line(" If this file is the non-effective parasitism data, it is Ntotal.");
    p.line(" If this file is the total killing data, it is Ztotal.");
    p.text(" ").repeat('=', w).endl();
    p.endl();
}

} // namespace

void writeAgeStageMatrices(CohortStore& s)
{
    Printer& p = s.Report.out();
    // Has to come before the tables, because their headings are read from the store as they are
    // printed; called later, it would leave long names in some tables and short ones in others.
    shortenStageNames(s);

    // The order of the calls from here on fixes the page and table numbers, since each table takes
    // the next ones from the store. Moving a call renumbers all tables after it.
    Life04Gosub870(s, asPrintMatrix(s.Nxj),
                   {" Age-stage-specific survival number matrix (matrix N)",
                    " (N(x,j) is the survival number at each age-stage unit)",
                    " Attention!  This matrix N should be exactly the same as TAVERIN output."});
    Life04Gosub870(s, s.Cxj,
                   {" Age-stage-specific consumption rate matrix (Matrix C)",
                    " (C(x,j) is the mean consumption rate at each age-stage unit)", kMatrixCFootnote});
    Life04Gosub870(s, s.Bxj,
                   {" Age-stage-specific net consumption rate (Matrix B)", " b(x,j) = s(x,j)*c(x,j)", " "});
    // Printed straight after matrix B with no new page, so the sum stands under its own table.
    p.text(" Sum of matrix B =").num(s.C0).text(" (It is the net predation rate or net consumption rate.)").endl();

    // The three stage tables go from z(j) to s(j) and then to D(j), their quotient, so a reader
    // meets both terms before the result.
    PrintStageNetConsumptionRate(s, " Stage-specific net consumption rate z(j)");
    PrintSumOfStageSxj(s, " s(j): Sum of s(x,j) of each stage, {x, stage begin, stage end}");
    PrintStageWeighingCoef(s, " Daily mean consumption rate D(j): based on z(j) and s(j)");

    printMatrixT(s);
    // The divisor shown in the subtitle is the actual cohort size, so the text changes with the
    // data.
    Life04Gosub870(s, s.Sxj,
                   {" Age-stage-survival rate matrix (Matrix S)", "  S(x,j) = N(x,j)/" + strForm(s.CohortSize), ""});
    printAgeSpecificTable(s);
}

} // namespace kolmar
