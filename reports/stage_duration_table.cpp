// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/stage_duration_table.h"

#include <cmath>
#include <vector>

#include "reports/table_parts.h"
#include "store/print_layout.h"

namespace kolmar {

// Prints one report section listing each individual's stage durations, followed by summary rows.
// It first scans the cohort for the pre-adult extremes, then goes through the column parts, and
// each part repeats the headings, the individual rows and the statistics. The means, deviations
// and stage extremes are read from the store, so they must be computed before this call and the
// report must be open. The page and table counters in the store are advanced, which makes the
// order of calls decide the numbers printed.
void life11(CohortStore& s)
{
    s.flow("life11");
    Printer& p = s.Report.out();
    const int m = s.StageCount;
    const int n = s.CohortSize;
    const int columns = m + 2; // stages 1..m, the pre-adult period m+1, longevity m+2

    // The first section of the report: no page-break line before it.
    ++s.PageNo;
    p.tab(70).text("Page").num(s.PageNo).endl();
    // Raised once per table, not once per part, so a continued part prints the same number as the
    // first.
    ++s.TableNo;
    p.line(" ").line(" ").line(" ");
    p.tab(5).text(s.ProjectText).endl();
    p.tab(5).text("Treatment: ").text(s.DateText).endl();
    p.line(" ");

    // Pre-adult extremes over the individuals that reached the adult stage.
    bool anyAdult = false;
    // These zeros are placeholders. The first adult found replaces both through anyAdult; without
    // that flag the minimum would stay at 0. Durations 12, 15 and 9 give a maximum of 15 and a
    // minimum of 9.
    double preadultDurMax = 0, preadultDurMin = 0;
    for (int i = 1; i <= n; ++i) {
        if (s.SexCode[i] == "N")
            continue;
        const double d = s.PreadultDuration[i];
        if (!anyAdult || d > preadultDurMax)
            preadultDurMax = d;
        if (!anyAdult || d < preadultDurMin)
            preadultDurMin = d;
        // Set after both comparisons, since setting it earlier would stop the first adult from
        // seeding the minimum.
        anyAdult = true;
    }

    // The pre-adult period: stages 1..m-1 together (stage 1 alone when m = 2).
    const StageStat& pre = m == 2 ? s.DurStat[1] : s.CumDurStat[m - 1];
    // This count decides between a value and a dash in the pre-adult column: the mean needs at
    // least one individual, S.D. and S.E. at least two.
    const int preN = pre.N;

    // With m = 10 there are 12 columns, printed as parts 1..6 and 7..12; with m = 9 the 11 columns
    // stay in one part.
    for (const TablePart& part : tableParts(columns)) {
        const int width = part.last - part.first + 1;
        // A part that reaches column m or beyond gets a longer rule. For m = 10 the two parts give
        // 6 * 10 + 6 = 66 and 6 * 10 + 10 = 70 characters.
        const int length = part.last >= m ? width * 10 + 10 : width * 10 + 6;
        auto rule = [&](char c) { p.tab(5).repeat(c, length).endl(); };
        // Each cell receives g, the column in the whole table, which selects the data, and c, its
        // position in this part, which sets the tab. In a part starting at column 7, g = 7 gives c
        // = 1.
        auto row = [&](const char* label, auto&& cell) {
            p.tab(5).text(label);
            for (int g = part.first; g <= part.last; ++g)
                cell(g, g - part.first + 1);
            p.text(" ").endl();
        };
        auto summaryRow = [&](const char* label, auto&& cell) {
            rule('-');
            row(label, cell);
        };
        // Marks of a value that does not exist.
        auto stageDash = [&](int c) { p.tab(9 * c + 10).text(" -"); };
        auto preadultDash = [&](int c) { p.tab(9 * c + 14).text("-"); };

        if (part.first == 1)
            p.tab(5).text("Table").text(strForm(s.TableNo)).text(". Stage duration of each individual").endl();
        else
            p.tab(5).text("Table ").text(plainForm(s.TableNo)).text(". (Continued)").endl();
        rule('=');

        p.tab(5).text("Indiv.").text(" Sex ");
        for (int g = part.first; g <= part.last; ++g) {
            const int c = g - part.first + 1;
            if (g <= m - 1)
                p.tab(9 * c + 10).text(s.StageName(1, g));
            else if (g == m)
                p.tab(10 * c + 4).text("Adult");
            else if (g == m + 1)
                p.tab(10 * c + 3).text("Preadult");
            else
                p.tab(10 * c + 5).text("Longevity");
        }
        p.text(" ").endl();
        rule('-');

        for (int i = 1; i <= n; ++i) {
            p.tab(5).num(i).tab(13).text(s.SexCode[i]);
            for (int g = part.first; g <= part.last; ++g) {
                const int c = g - part.first + 1;
                if (g <= m) {
                    // The sign carries the fate: a positive value is a completed stage, zero a
                    // stage without a duration, and a negative one the stage of death, printed as
                    // its absolute value with "d". With TimeUnit 1, -3 prints as 3d.
                    const double d = s.StageDuration(i, g);
                    if (d > 0)
                        p.tab(9 * c + 10).num(d * s.TimeUnit);
                    else if (d == 0)
                        stageDash(c);
                    else
                        p.tab(9 * c + 10).num(std::fabs(d * s.TimeUnit)).text("d ");
                } else if (g == m + 1) {
                    // Code "N" marks an individual that did not reach the adult stage, the same
                    // test that keeps it out of the extremes above.
                    if (s.SexCode[i] != "N")
                        p.tab(9 * c + 13).num(s.PreadultDuration[i]);
                    else
                        p.tab(9 * c + 13).text(" -");
                } else {
                    p.tab(9 * c + 18).num(s.IndLongevity[i]);
                }
            }
            p.text(" ").endl();
        }

        summaryRow("N", [&](int g, int c) {
            if (g <= m)
                p.tab(9 * c + 10).num(s.DurStat[g].N);
            else if (g == m + 1)
                p.tab(9 * c + 13).num(preN);
            else
                p.tab(9 * c + 18).num(n);
        });
        summaryRow("Mean", [&](int g, int c) {
            if (g <= m) {
                if (s.DurStat[g].N == 0)
                    stageDash(c);
                else
                    p.tab(9 * c + 10).rounded(s.DurStat[g].Mean, 2);
            } else if (g == m + 1) {
                if (preN == 0)
                    preadultDash(c);
                else
                    p.tab(9 * c + 13).rounded(pre.Mean, 2);
            } else {
                p.tab(9 * c + 18).rounded(s.LongevityStat.Mean, 2);
            }
        });
        // The extremes: of each stage, of the pre-adult period of the
        // individuals that reached the adult stage, of the longevity.
        auto extremeRow = [&](const char* label, const StageRow& stage, double preadult, double longevity) {
            // The dash depends on the counts, not on the extremes themselves, so a stage nobody
            // completed does not show a misleading 0.
            summaryRow(label, [&](int g, int c) {
                if (g <= m) {
                    if (s.DurStat[g].N == 0)
                        stageDash(c);
                    else
                        p.tab(9 * c + 10).num(stage[g]);
                } else if (g == m + 1) {
                    if (!anyAdult)
                        preadultDash(c);
                    else
                        p.tab(9 * c + 13).num(preadult);
                } else {
                    p.tab(9 * c + 18).num(longevity);
                }
            });
        };
        extremeRow("Maximum", s.StageDurMax, preadultDurMax, s.LongevityStat.Max);
        extremeRow("Minimum", s.StageDurMin, preadultDurMin, s.LongevityStat.Min);
        // The variance divides by N - 1, so a single individual has no S.D. and gets a mark
        // instead.
        summaryRow("S.D.", [&](int g, int c) {
            if (g <= m) {
                if (s.DurStat[g].N <= 1)
                    stageDash(c);
                else
                    p.tab(9 * c + 10).rounded(s.DurStat[g].SD, 3);
            } else if (g == m + 1) {
                if (preN <= 1)
                    preadultDash(c);
                else
                    p.tab(9 * c + 13).rounded(pre.SD, m == 2 ? 3 : 2);
            } else if (n <= 1) {
                p.tab(9 * c + 18).missing();
            } else {
                p.tab(9 * c + 18).rounded(s.LongevityStat.SD, 3);
            }
        });
        // Stage errors are worked out here as SD / sqrt(N): an SD of 1.2 over 16 individuals gives
        // 0.3. The pre-adult column does the same when m = 2, where it rests on stage 1 alone, and
        // otherwise takes the stored SE.
        summaryRow("S.E.", [&](int g, int c) {
            if (g <= m) {
                const StageStat& d = s.DurStat[g];
                if (d.N <= 1)
                    stageDash(c);
                else
                    p.tab(9 * c + 10).rounded(d.SD / std::sqrt(d.N), 2);
            } else if (g == m + 1) {
                if (preN <= 1)
                    preadultDash(c);
                else if (m == 2)
                    p.tab(9 * c + 13).rounded(pre.SD / std::sqrt(preN), 3);
                else
                    p.tab(9 * c + 13).rounded(pre.SE, 2);
            } else if (n <= 1) {
                p.tab(9 * c + 18).missing();
            } else {
                p.tab(9 * c + 18).rounded(s.LongevityStat.SE, 3);
            }
        });
        rule('-');
        p.tab(5).text("d - dead.").endl();

        // The closing lines follow the last part alone; an earlier part ends with blank lines to
        // separate it from its continuation. A sex absent from the cohort gets the missing mark
        // rather than a number.
        if (part.last == columns) {
            closingLine(p, "Max. longevity of male adult =", anyOfSex(s, "M"), s.MaleAdultDurMax);
            closingLine(p, "Max. longevity of female adult =", anyOfSex(s, "F"), s.FemaleAdultDurMax);
        } else {
            p.line(" ").line(" ").line(" ");
        }
    }
}

} // namespace kolmar
