// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/stage_consumption_tables.h"

#include <cmath>
#include <vector>

#include "reports/table_parts.h"
#include "store/print_layout.h"

namespace kolmar {

namespace {

// A stage cell of an individual: its consumption in stage g, " -" when it
// never entered the stage, the value followed by "d" when it died there.
void stageCell(Printer& p, const CohortStore& s, int i, int g, int at)
{
    // The sign of the stored duration carries the fate of the individual: positive means it
    // completed the stage, zero that it never entered, negative that it died there. A duration of
    // -3 with a consumption of 12.346 prints 12.35 followed by "d"; fabs drops a sign the
    // consumption may carry as well.
    const double d = s.StageDuration(i, g);
    const double v = s.IndStageConsumption(i, g);
    if (d > 0)
        p.tab(at).rounded(v, 2);
    else if (d == 0)
        p.tab(at).text(" -");
    else
        p.tab(at).rounded(std::fabs(v), 2).text("d");
}

// Starts a new page and advances both running numbers in the store. Call it once per table and
// before the title is printed, because the title reads the TableNo set here.
void pageHeader(CohortStore& s, Printer& p)
{
    p.pageBreak();
    ++s.PageNo;
    p.tab(70).text("Page").num(s.PageNo).endl();
    ++s.TableNo;
    p.line(" ");
}

} // namespace

// Prints the consumption of the individuals that survived each stage. A table too wide for one
// block is cut by tableParts into ranges of columns; each block repeats the headings, the row of
// every individual and the summary rows for its own columns, and only the last block adds the
// closing lines about the cohort.
void PrintStageSurvivedConsumption(CohortStore& s)
{
    s.flow("PrintStageSurvivedConsumption");
    Printer& p = s.Report.out();
    const int m = s.StageCount;
    const int n = s.CohortSize;
    const int columns = m + 2; // stages 1..m, pre-adult m+1, total m+2
    const StageStat& survivors = s.SurvivorPreadultStat;
    const int ns = survivors.N;

    // The extremes of the total column are found here by scanning the cohort. The first individual
    // seeds both, so the starting zeros cannot win as a false minimum; they remain only when the
    // cohort is empty.
    double totalMax = 0, totalMin = 0;
    for (int i = 1; i <= n; ++i) {
        const double t = s.TotalConsumption[i];
        if (i == 1 || t > totalMax)
            totalMax = t;
        if (i == 1 || t < totalMin)
            totalMin = t;
    }

    // Outside the loop on purpose: all blocks belong to one table and share its number, which the
    // continued heading prints again.
    pageHeader(s, p);

    for (const TablePart& part : tableParts(columns)) {
        // Ten positions per column plus 17 for the number and sex at the left: a block with
        // columns 1 to 7 gets a rule of 87 characters.
        const int length = (part.last - part.first + 1) * 10 + 17;
        auto rule = [&](char c) { p.tab(5).repeat(c, length).endl(); };
        // Prints a rule, the label and one cell per column of this block. The callback gets g, the
        // column in the whole table that selects the statistic, and c, the place within the block
        // that sets the print position.
        auto summaryRow = [&](const char* label, auto&& cell) {
            rule('-');
            p.tab(5).text(label);
            for (int g = part.first; g <= part.last; ++g)
                cell(g, g - part.first + 1);
            p.text(" ").endl();
        };
        // Marks of a value that does not exist.
        auto stageDash = [&](int c) { p.tab(10 * c + 10).text(" -"); };
        auto preadultDash = [&](int c) { p.tab(10 * c + 13).text("-"); };

        if (part.first == 1) {
            p.tab(5).text("Table").text(strForm(s.TableNo));
            p.text(". Stage consumption rate P(x,j) of each individual (survived this stage)");
            p.tab(11).text("x: individual, j: stage").endl();
        } else {
            p.tab(5).text("Table ").text(plainForm(s.TableNo)).text(". (Continued)").endl();
        }
        rule('=');

        p.tab(5).text("Indiv.  Sex ");
        for (int g = part.first; g <= part.last; ++g) {
            // The place restarts at 1 in every block. In a block that begins at column 8, stage 9
            // has c = 2 and its heading starts at position 31.
            const int c = g - part.first + 1;
            if (g <= m - 1)
                p.tab(10 * c + 11).text(s.StageName(1, g));
            else if (g == m)
                p.tab(10 * c + 11).text("Adult");
            else if (g == m + 1)
                p.tab(10 * c + 12).text("Preadult");
            else
                p.tab(10 * c + 14).text("Total");
        }
        p.text(" ").endl();
        rule('-');

        for (int i = 1; i <= n; ++i) {
            p.tab(5).num(i).tab(14).text(s.SexCode[i]);
            for (int g = part.first; g <= part.last; ++g) {
                const int c = g - part.first + 1;
                // The order of the tests matters: the second branch takes the pre-adult column for
                // sexed individuals, so the third is left with code "N", which has no adult stage
                // and gets a dash. The total is printed for everyone, whatever the code.
                if (g <= m)
                    stageCell(p, s, i, g, 10 * c + 10);
                else if (g == m + 1 && s.SexCode[i] != "N")
                    p.tab(10 * c + 12).rounded(s.SurvivorPreadultConsumption[i], 2);
                else if (g == m + 1)
                    p.tab(10 * c + 12).text(" -");
                else
                    p.tab(10 * c + 13).rounded(s.TotalConsumption[i], 2);
            }
            p.text(" ").endl();
        }

        // The counts differ by column: each stage has its own, the pre-adult column counts the
        // survivors to adulthood, and the total counts the whole cohort.
        summaryRow("N", [&](int g, int c) {
            if (g <= m)
                p.tab(10 * c + 10).num(s.ConsStat[g].N);
            else if (g == m + 1)
                p.tab(10 * c + 12).num(ns);
            else
                p.tab(10 * c + 13).num(n);
        });
        summaryRow("Mean", [&](int g, int c) {
            if (g <= m && s.DurStat[g].N == 0)
                stageDash(c);
            else if (g <= m)
                p.tab(10 * c + 10).rounded(s.ConsStat[g].Mean, 2);
            else if (g == m + 1 && ns == 0)
                preadultDash(c);
            else if (g == m + 1)
                p.tab(10 * c + 12).rounded(survivors.Mean, 2);
            else
                p.tab(10 * c + 13).rounded(s.TotalConsStat.Mean, 2);
        });
        summaryRow("Maximum", [&](int g, int c) {
            if (g <= m && s.ConsStat[g].N == 0)
                stageDash(c);
            else if (g <= m)
                p.tab(10 * c + 10).rounded(s.ConsStat[g].Max, 2);
            else if (g == m + 1 && ns == 0)
                preadultDash(c);
            else if (g == m + 1)
                p.tab(10 * c + 12).rounded(survivors.Max, 2);
            else
                p.tab(10 * c + 13).num(totalMax);
        });
        // A minimum needs one value, so a dash appears only at a count of zero. The total column
        // takes the minimum found by the scan at the top of the function.
        summaryRow("Minimum", [&](int g, int c) {
            if (g <= m && s.ConsStat[g].N == 0)
                stageDash(c);
            else if (g <= m)
                p.tab(10 * c + 10).rounded(s.ConsStat[g].Min, 2);
            else if (g == m + 1 && ns == 0)
                preadultDash(c);
            else if (g == m + 1)
                p.tab(10 * c + 12).rounded(survivors.Min, 2);
            else
                p.tab(10 * c + 13).rounded(totalMin, 2);
        });
        // A standard deviation needs at least two values, hence the limit of 1 here where the
        // extremes test for 0.
        summaryRow("S.D.", [&](int g, int c) {
            if (g <= m && s.DurStat[g].N <= 1)
                stageDash(c);
            else if (g <= m)
                p.tab(10 * c + 10).rounded(s.ConsStat[g].SD, 3);
            else if (g == m + 1 && ns <= 1)
                preadultDash(c);
            else if (g == m + 1)
                p.tab(10 * c + 12).rounded(survivors.SD, 3);
            else if (n <= 1)
                p.tab(10 * c + 13).missing();
            else
                p.tab(10 * c + 13).rounded(s.TotalConsStat.SD, 3);
        });
        summaryRow("S.E.", [&](int g, int c) {
            if (g <= m && s.ConsStat[g].N <= 1)
                stageDash(c);
            else if (g <= m)
                p.tab(10 * c + 10).rounded(s.ConsStat[g].SE, 2);
            else if (g == m + 1 && ns <= 1)
                preadultDash(c);
            else if (g == m + 1)
                p.tab(10 * c + 12).rounded(survivors.SE, 2);
            else if (n <= 1)
                p.tab(10 * c + 13).missing();
            else
                p.tab(10 * c + 13).rounded(s.TotalConsStat.SE, 3);
        });
        rule('-');
        p.tab(5).text("d - dead.").endl();

        // Blocks before the last end with three blank lines and skip the rest, so the cohort
        // figures appear once, under the final block.
        if (part.last != columns) {
            p.line(" ").line(" ").line(" ");
            continue;
        }
        // The flags tell closingLine whether the figure exists; a cohort without males has no male
        // maximum or minimum to show.
        const bool males = anyOfSex(s, "M");
        const bool females = anyOfSex(s, "F");
        closingLine(p, "Max. predation rate of male predator =", males, s.MaleTotalMax);
        closingLine(p, "Min. predation rate of male predator =", males, s.MaleTotalMin);
        closingLine(p, "Max. predation rate of female predator =", females, s.FemaleTotalMax);
        closingLine(p, "Min. predation rate of female predator =", females, s.FemaleTotalMin);
        closingLine(p, "The effective consumer (predator) (Nc or Np) =", true, s.EffectivePredators);
        closingLine(p, "The mean consumption (predation) rate (C-bar or P-bar) of effective consumer (predator) =",
                s.EffectivePredators > 0, roundTo(s.MeanEffectivePredation, 2));
        closingLine(p, "The total consumption (predation) of the cohort =", true, s.EffectiveSum);
        p.tab(5)
            .text("The mean consumption (predation) rate of all individuals is exactly the net predation rate (C0 or P0).")
            .endl();
    }
}

// Prints the consumption of all individuals that entered each stage, including those that died in
// it, so the summary rows read the entrant statistics where the table of survivors reads ConsStat.
// The adult stage is spread over female, male and pooled columns. Unlike that table, this one is
// printed as a single block, however many stages there are.
void PrintStageConsumptionAllIndAtBeginning(CohortStore& s)
{
    s.flow("PrintStageConsumptionAllIndAtBeginning");
    Printer& p = s.Report.out();
    const int m = s.StageCount;
    const int n = s.CohortSize;
    // Columns 1 to m - 1 carry the pre-adult stages under their own numbers, so the first free
    // column is m. With m = 5 these five are columns 5 to 9.
    const int preadult = m, female = m + 1, male = m + 2, adult = m + 3, feeding = m + 4; // columns c
    const StageStat& femaleCons = s.TypeConsStat(1, m);
    const StageStat& maleCons = s.TypeConsStat(2, m);
    const StageStat& adultCons = s.ConsStat[m];
    const StageStat& all = s.AllPreadultStat;
    const bool females = anyOfSex(s, "F");
    const bool males = anyOfSex(s, "M");

    // Print position of a value: column 1 starts at 20, column 9 at 100. The headings start one
    // position further right.
    auto at = [](int c) { return 10 * c + 10; };
    auto rule = [&](char ch) { p.tab(5).repeat(ch, (m + 4) * 10 + 17).endl(); };
    // The caller computes v before the call, even when exists is false, so the expression passed
    // must be harmless without data; typeSE below guards its division for this reason.
    auto cell = [&](int c, bool exists, double v) {
        if (exists)
            p.tab(at(c)).num(v);
        else
            p.tab(at(c)).missing();
    };
    auto stageDash = [&](int c) { p.tab(at(c)).text(" -"); };

    // Must precede the title, which prints the table number advanced here.
    pageHeader(s, p);
    p.tab(5).text("Table").text(strForm(s.TableNo));
    p.text(". Stage consumption rate U(x,j) of each individual (entered this stage)");
    p.tab(11).text("x: individual, j: stage.").endl();
    rule('=');

    p.tab(5).text("Indiv.  Sex ");
    for (int c = 1; c <= m - 1; ++c)
        p.tab(10 * c + 11).text(s.StageName(1, c));
    p.tab(10 * preadult + 11).text("Preadult");
    p.tab(10 * female + 11).text("Female");
    p.tab(10 * male + 11).text("Male");
    p.tab(10 * adult + 11).text("Adult");
    p.tab(10 * feeding + 11).text("Feeding days").endl();
    rule('-');

    for (int i = 1; i <= n; ++i) {
        p.tab(5).num(i).tab(14).text(s.SexCode[i]);
        for (int j = 1; j <= m - 1; ++j)
            stageCell(p, s, i, j, at(j));
        // Filled for every individual, also for one that died before the adult stage.
        p.tab(at(preadult)).num(s.PreadultConsumption[i]);
        // The stored adult consumption and feeding days may carry a sign, so only their size is
        // printed.
        const double a = roundTo(std::fabs(s.IndStageConsumption(i, m)), 2);
        const double f = roundTo(std::fabs(s.FeedingDays[i]), 2);
        // A female's value appears twice, under Female and under the pooled Adult heading, and a
        // male's likewise. Any other code has no adult consumption to show.
        if (s.SexCode[i] == "F") {
            p.tab(at(female)).num(a);
            p.tab(at(male)).text(" -");
            p.tab(at(adult)).num(a);
        } else if (s.SexCode[i] == "M") {
            p.tab(at(female)).text(" -");
            p.tab(at(male)).num(a);
            p.tab(at(adult)).num(a);
        } else {
            p.tab(at(female)).text(" -");
            p.tab(at(male)).text(" -");
            p.tab(at(adult)).text(" _");
        }
        // Feeding days are given for each individual whatever its sex code; the summary rows below
        // leave this column blank.
        p.tab(at(feeding)).num(f).endl();
    }

    rule('-');
    p.tab(5).text("N");
    for (int j = 1; j <= m - 1; ++j)
        p.tab(at(j)).num(s.EntConsStat[j].N);
    p.tab(at(preadult)).num(all.N);
    p.tab(at(female)).num(s.FemaleEntrants);
    p.tab(at(male)).num(s.MaleEntrants);
    p.tab(at(adult)).num(s.AdultEntrants).endl();

    rule('-');
    p.tab(5).text("Mean");
    for (int j = 1; j <= m - 1; ++j) {
        if (s.DurStat[j].N == 0)
            stageDash(j);
        else
            p.tab(at(j)).rounded(s.EntConsStat[j].Mean, 2);
    }
    // The pre-adult mean is printed unconditionally, while each adult column needs at least one
    // value of its own.
    cell(preadult, true, roundTo(all.Mean, 2));
    cell(female, femaleCons.N > 0, roundTo(femaleCons.Mean, 2));
    cell(male, maleCons.N > 0, roundTo(maleCons.Mean, 2));
    cell(adult, adultCons.N > 0, roundTo(adultCons.Mean, 2));
    p.endl();

    rule('-');
    p.tab(5).text("Maximum");
    for (int j = 1; j <= m - 1; ++j) {
        if (s.EntConsStat[j].N == 0)
            stageDash(j);
        else
            p.tab(at(j)).rounded(s.EntConsStat[j].Max, 2);
    }
    cell(preadult, true, roundTo(all.Max, 2));
    cell(female, females, roundTo(s.FemaleAdultConsMax, 2));
    cell(male, males, roundTo(s.MaleAdultConsMax, 2));
    // The pooled adult maximum exists as soon as either sex is present, though one of the two
    // columns beside it may show a missing mark.
    cell(adult, females || males, roundTo(s.AdultConsMax, 2));
    p.endl();

    rule('-');
    p.tab(5).text("Minimum");
    for (int j = 1; j <= m - 1; ++j) {
        if (s.EntConsStat[j].N == 0)
            stageDash(j);
        else
            p.tab(at(j)).num(s.EntConsStat[j].Min);
    }
    cell(preadult, true, all.Min);
    cell(female, females, s.FemaleAdultConsMin);
    cell(male, males, s.MaleAdultConsMin);
    cell(adult, females || males, s.AdultConsMin);
    p.endl();

    rule('-');
    p.tab(5).text("S.D.");
    for (int j = 1; j <= m - 1; ++j) {
        if (s.DurStat[j].N <= 1)
            stageDash(j);
        else
            p.tab(at(j)).rounded(s.EntConsStat[j].SD, 3);
    }
    // From here on a count of one is not enough, since a single value has no spread.
    cell(preadult, all.N > 1, roundTo(all.SD, 3));
    cell(female, femaleCons.N > 1, roundTo(femaleCons.SD, 3));
    cell(male, maleCons.N > 1, roundTo(maleCons.SD, 3));
    cell(adult, adultCons.N > 1, roundTo(adultCons.SD, 3));
    p.endl();

    rule('-');
    p.tab(5).text("S.E.");
    for (int j = 1; j <= m - 1; ++j) {
        const StageStat& e = s.EntConsStat[j];
        if (e.N <= 1)
            stageDash(j);
        else
            p.tab(at(j)).rounded(e.SD / std::sqrt(e.N), 2);
    }
    cell(preadult, all.N > 1, roundTo(all.SE, 2));
    auto typeSE = [&](int c, const StageStat& t) {
        // The flag is used twice: in cell it selects the missing mark, and in the argument it
        // prevents a division by a zero SqrtN, because that argument is evaluated before cell can
        // test anything.
        const bool exists = t.N > 1 && t.SqrtN > 0;
        cell(c, exists, exists ? roundTo(t.SD / t.SqrtN, 2) : 0);
    };
    typeSE(female, femaleCons);
    typeSE(male, maleCons);
    cell(adult, adultCons.N > 1, roundTo(adultCons.SE, 2));
    p.endl();

    rule('-');
    p.tab(5).text("d - dead.").endl();
    p.tab(5).text("The mean consumption (predation) rate of a stage is calculated based on all individuals entered that stage.").endl();
    p.tab(5).text("If there is mortality during a stage, this mean will be lower than that in Table 2.").endl();
    p.tab(5).text("The stage-specific net predation rates are: ").endl();

    p.tab(5);
    for (int j = 1; j <= m - 1; ++j)
        p.text(s.StageName(1, j)).rounded(s.ZjEntrants[j], 3).text(",");
    // The adult stage has two entries, at m and m + 1, named by rows 1 and 2 of StageName, so the
    // list holds m + 1 values. They stand outside the loop because the last one is followed by the
    // line end instead of a comma.
    p.text(s.StageName(1, m)).rounded(s.ZjEntrants[m], 3).text(", ");
    p.text(s.StageName(2, m)).rounded(s.ZjEntrants[m + 1], 3).endl();
    p.tab(5).text("The sum of all stage-specific net consumption rate =").num(s.ZjEntrantSum).text(". It is the net predation rate.").endl();
    p.tab(5).text("Due to the rounding-off in the calculation of c(x,j), there might be minor difference.").endl();
}

} // namespace kolmar
