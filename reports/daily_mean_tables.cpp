// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/daily_mean_tables.h"

#include <string>
#include <vector>

namespace kolmar {

namespace {

// Holds the wording in which the two tables differ, so that printTable can keep one layout for
// both. The callers fill it with a braced list by position, so reordering the members would
// silently swap texts of the same type.
struct TableTexts {
    const char* title;
    const char* basedOn;
    const char* columnSymbols;
    const char* checkSum;
    // A vector because the number of notes differs: three lines close the Da(j) table and ten the
    // D(j) table.
    std::vector<const char*> closing;
};

// The stage of the largest daily mean; "-" when no daily mean is positive.
std::string largestStageName(const CohortStore& s, int j)
{
    // Columns count from 1, which leaves 0 free to mean that there is no largest one. With
    // StageCount = 5, column 3 gives its stage name, 5 gives "Female" and 6 gives "Male".
    if (j == 0)
        return "-";
    if (j == s.StageCount)
        return "Female";
    if (j == s.StageCount + 1)
        return "Male";
    return s.StageName(1, j);
}

void printCount(Printer& p, int n)
{
    p.tab(27);
    if (n == 0)
        p.text("0");
    else
        p.num(n);
}

void printValues(Printer& p, const DailyMeanTable& t, int j)
{
    const auto k = static_cast<std::size_t>(j);
    // Checked before d and w are read: a column without a value shows 0 in both places, whatever
    // those arrays hold.
    if (!t.hasValue[k]) {
        p.tab(34).text(" 0");
        p.tab(49).text(" 0");
    } else {
        p.tab(34).rounded(t.d[k], 4);
        p.tab(49);
        if (t.largest != 0)
            p.rounded(t.w[k], 4);
        else
            p.missing(); // no weighting coefficient without a positive daily mean
    }
    p.tab(61).text(" ").endl();
}

void printTable(CohortStore& s, const DailyMeanTable& t, const TableTexts& texts)
{
    // The table has m + 1 rows, as the adult stage is split by sex. The arrays of t are indexed by
    // column number, so they must reach index m + 1.
    const int m = s.StageCount;

    Printer& p = s.Report.out();
    p.pageBreak();
    ++s.PageNo;
    // Shares the store's table counter with the other sections, so the order in which the tables
    // are called decides their numbers.
    ++s.TableNo;
    p.tab(60).text("Page").num(s.PageNo).endl();
    p.tab(5).text("Table").text(strForm(s.TableNo)).text(texts.title).endl();
    p.tab(15).text(texts.basedOn).endl();
    p.tab(15).text("(You can use them in PRAXEN program for simulation)").endl();
    p.endl();
    p.tab(15).text("Max. daily consumption rate: ").text(largestStageName(s, t.largestColumn)).endl();

    p.tab(5).repeat('=', 62).endl();
    p.tab(5).text("Stage         Sex      n     Daily mean  Weighting Coef.").endl();
    p.tab(5).text(texts.columnSymbols).endl();
    p.tab(5).repeat('-', 62).endl();

    // Pre-adult stages are not divided by sex, hence "All". With m = 5 this loop writes columns 1
    // to 4, and the next one writes 5 as adult female and 6 as adult male.
    for (int j = 1; j < m; ++j) {
        p.tab(5).text(s.StageName(1, j));
        p.tab(19).text("All");
        printCount(p, t.n[static_cast<std::size_t>(j)]);
        printValues(p, t, j);
    }
    for (int j = m; j <= m + 1; ++j) {
        p.tab(5).text("Adult");
        p.tab(19).text(j == m ? "Female" : "Male");
        printCount(p, t.n[static_cast<std::size_t>(j)]);
        printValues(p, t, j);
    }
    p.tab(5).repeat('-', 62).endl();

    // The sum is taken from the table as stored and not added up from the rounded figures printed
    // above, so adding those by hand can differ slightly.
    p.tab(5).text(texts.checkSum).num(t.checkSum).endl();

    for (const char* line : texts.closing)
        p.tab(5).text(line).endl();
}

} // namespace

void PrintDailyMeanConsumptionBasedonMeans(CohortStore& s)
{
    s.flow("PrintDailyMeanConsumptionBasedonMeans");
    // Only prints: DaTable has to be computed before this call. The braced texts form a temporary
    // that lives until printTable returns, which is long enough because nothing keeps a reference
    // to it.
    printTable(s, s.DaTable,
               {". Mean daily consumption rate Da(j) and weighting coefficient",
                "(Based on stage mean consumption rate and mean duration)",
                "                                Da(j)         w(j)       ",
                "Sum[Sum[Da(j)*s(x,j)]] =",
                {"If it is significantly different from the net predation rate, don't",
                 "use these values of c(j) and w(j) for PRAXEN.",
                 "This data might show you the problem of \"unweighed\" means."}});
}

void PrintWeighingCoefBasedOnMatricesZandS(CohortStore& s)
{
    s.flow("PrintWeighingCoefBasedOnMatricesZandS");
    // Goes through the same layout as the Da(j) table but reads DjTable, so a change to printTable
    // alters both tables.
    printTable(s, s.DjTable,
               {". Mean daily consumption rate D(j) and weighting coefficient",
                "(Based on matrix B and N, or Z and Sxj)",
                "                                D(j)         w(j)       ",
                "Sum[Sum[D(j)*s(x,j)]] =",
                {"D(j) = z(j)/s(j)",
                 "This sum is exactly the net predation rate C0.",
                 "It is better to use this weighting coefficients for PRAXEN.",
                 "However, the best is to use the original c(x,j) for PRAXEN.",
                 "Please read following paper:",
                 "Kolmar user documentation (the README that comes with this program).",
                 "   Section \"Weighting coefficients\": the stage daily consumption",
                 "   rate D(j) = z(j)/s(j), its weighting coefficient w(j) and the check",
                 "   sum Sum[Sum[D(j)*s(x,j)]] = C0 of the age-stage consumption life table.",
                 "See also the tables of z(j), s(j) and D(j) in this report."}});
}

} // namespace kolmar
