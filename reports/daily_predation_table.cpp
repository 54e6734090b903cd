// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/daily_predation_table.h"

#include <algorithm>
#include <string>

#include "store/print_layout.h"

namespace kolmar {

namespace {

// Separator lines of a page covering ages first..last.
int ruleLength(int first, int last) { return (last - first + 1) * 9 + 8; }

// Takes the age range and not a length, so the rules always match the columns of the current page:
// ages 0 to 9 give 10 * 9 + 8 = 98 characters.
void writeDashRule(Printer& p, int first, int last) { p.tab(5).repeat('-', ruleLength(first, last)).endl(); }

void writeEqualsRule(Printer& p, int first, int last) { p.tab(5).repeat('=', ruleLength(first, last)).endl(); }

// The Str form of a non-negative age without its sign position.
std::string ageText(double age) { return strForm(age).substr(1); }

} // namespace

void life12(CohortStore& s)
{
    // The table is too wide for one page, so it is cut into blocks of age columns. Each page
    // repeats the rows of all individuals and the statistics for its own ages, and the closing
    // maxima follow once after the last page.
    s.flow("life12");
    Printer& p = s.Report.out();
    const int n = s.CohortSize;
    const int total = static_cast<int>(s.MaxReadAge); // the column of the lifetime totals

    // Raised once, outside the page loop, so that continued pages carry the number of the first.
    ++s.TableNo;
    int first = 0;
    // Column numbers run from 0 to total, at most ten to a page. With total = 25 the pages cover 0
    // to 9, 10 to 19 and 20 to 25.
    int last = total <= 8 ? total : 9;
    for (;;) {
        // Positions restart at 14 on each page: on a page beginning with age 10, age 12 stands at
        // 9 * 2 + 14 = 32.
        auto column = [&](int x) { return 9 * (x - first) + 14; };
        // Draws the rule above its own row, so the statistics rows need none between them, and
        // only the last one is closed separately.
        auto row = [&](const char* label, auto&& cell) {
            writeDashRule(p, first, last);
            p.tab(5).text(label);
            for (int x = first; x <= last; ++x)
                cell(x, column(x));
            p.text(" ").endl();
        };

        p.pageBreak();
        ++s.PageNo;
        p.tab(70).text("Page").num(s.PageNo).endl();
        p.line(" ").line(" ").line(" ");
        if (first == 0) {
            p.line(" ");
            p.tab(5).text("Project: ").text(s.ProjectText).endl();
            p.tab(5).text("Name: ").text(s.UserText).endl();
            p.tab(5).text("Treatment: ").text(s.DateText).endl();
            p.line(" ");
            p.tab(5).text("Table").text(strForm(s.TableNo)).text(". Daily predation rate of each individual").endl();
        } else {
            p.tab(5).text("Table ").text(plainForm(s.TableNo)).text(". (Continued)").endl();
        }
        writeEqualsRule(p, first, last);
        // Four blanks for each nine-wide column bring the heading close to the middle, however
        // many columns the page has.
        p.tab(5).text("Indiv.").repeat(' ', 4 * (last - first + 1)).text("Age interval").endl();
        p.tab(5).text(" no. ");
        for (int x = first; x <= last; ++x) {
            // Turns the age index into time: with TimeUnit = 2, index 3 is headed "6-<8". The last
            // index is no age and gets the Total heading.
            if (x < total)
                p.tab(column(x)).text(ageText(x * s.TimeUnit)).text("-<").text(ageText((x + 1) * s.TimeUnit));
            else
                p.text("    Total");
        }
        p.text(" ").endl();
        writeDashRule(p, first, last);

        for (int i = 1; i <= n; ++i) {
            const int u = s.IndLongevityUnits[i];
            p.tab(5).num(i);
            for (int x = first; x <= last; ++x) {
                const int at = column(x);
                // Read before the Total test, so DailyConsumption must also accept x = total.
                const double v = s.DailyConsumption(i, x);
                // Total has to be tested first, or the comparisons with u would put a dash or a
                // death mark in that column. For u = 3 in a longer table, ages 0 to 2 show
                // consumption, age 3 carries the "d" and later ages a dash.
                if (x == total)
                    p.tab(at).rounded(s.TotalConsumption[i], 2);
                else if (x > u)
                    p.tab(at + 1).text("-");
                else if (x < u && v > 0)
                    p.tab(at).rounded(v, 2);
                else if (x < u)
                    p.tab(at + 1).text("0");
                else if (v > 0) // x = u: the age after the individual's last one
                    p.tab(at).rounded(v, 2).text("d");
                else
                    p.tab(at + 1).text("0 d  ");
            }
            p.text(" ").endl();
        }

        // In the Total column N is the whole cohort, since every individual has a lifetime total;
        // at an age it counts those alive.
        row("N", [&](int x, int at) { p.tab(at).num(x == total ? n : s.AliveCount[x]); });
        row("Sum", [&](int x, int at) {
            if (x == total)
                p.tab(at).rounded(s.AgeDailySumTotal, 2);
            else
                p.tab(at).num(s.AgeDailySum[static_cast<std::size_t>(x)]);
        });
        // Marks of a value that does not exist: "-" at an age, " - " in the Total column.
        const bool single = n <= 1;
        row("Mean ", [&](int x, int at) {
            if (x == total)
                p.tab(at).rounded(s.TotalConsStat.Mean, 2);
            else if (s.AliveCount[x] == 0)
                p.tab(at).text("-");
            else
                p.tab(at).rounded(s.DailyConsStat[x].Mean, 2);
        });
        // The spread (S.D. or S.E.) needs two individuals alive at the age,
        // and two in the cohort for the totals.
        auto spreadRow = [&](const char* label, double StageStat::*spread) {
            // The member pointer selects SD or SE, so both rows share one set of rules. An age
            // with one individual alive has a mean above but a dash here.
            row(label, [&](int x, int at) {
                if (x == total && single)
                    p.tab(at).missing();
                else if (x == total)
                    p.tab(at).rounded(s.TotalConsStat.*spread, 3);
                else if (s.AliveCount[x] <= 1)
                    p.tab(at).text("-");
                else
                    p.tab(at).rounded(s.DailyConsStat[x].*spread, 3);
            });
        };
        spreadRow("S.D. ", &StageStat::SD);
        spreadRow("S.E. ", &StageStat::SE);
        writeDashRule(p, first, last);
        p.tab(5).text("d - dead.").endl();

        // Tested before the range moves on, so the page that holds the Total column is the last
        // one and no empty page follows.
        if (last >= total)
            break;
        first = last + 1;
        last = std::min(last + 10, total);
    }

    p.tab(5).text("Maximum consumption rate =").num(s.TotalConsMax).endl();
    p.tab(5).text("Maximum daily consumption rate =").num(s.MaxDailyConsumption).endl();
    p.tab(5).text("The effective consumer (predator) (Nc or Np) =").num(s.EffectivePredators).endl();
    p.tab(5).text("The mean consumption (predation) rate (C-bar or P-bar) of effective consumer (predator) =");
    // With no effective predator there is nothing to average, so the missing mark is printed
    // instead of the stored mean.
    if (s.EffectivePredators > 0)
        p.rounded(s.MeanEffectivePredation, 2);
    else
        p.missing();
    p.endl();
}

} // namespace kolmar
