// SPDX-License-Identifier: GPL-3.0-or-later
#include "population/life_table_files.h"

#include "population/life_table_parameter_table.h"

#include "reports/stage_names.h"
#include "store/number_chars.h"
#include "store/output_files.h"

namespace kolmar {

std::string exactNumber(double v)
{
    if (v == 0)
        return "0";
    for (int precision = 15; precision < 17; ++precision) {
        std::string text = generalChars(v, precision);
        double back = 0;
        if (readDecimalChars(text, back) && back == v)
            return text;
    }
    return generalChars(v, 17);
}

namespace {

std::string quoted(const std::string& text) { return quotedItem(text); }

void line(std::string& out, const std::string& text) { out += text + "\r\n"; }


} // namespace

std::string lifeTableStageName(const CohortStore& s, int j)
{
    return fullStageNames(s)[static_cast<std::size_t>(j - 1)];
}

std::string lifeTableSasdFile(const CohortStore& s, const LifeTable& t, bool withLxMx)
{
    std::string f;
    const int m = t.m, M = t.maxAge, n = t.n;
    line(f, quoted(s.ProjectText) + "," + quoted(s.DateText) + "," + quoted(s.UserText));
    line(f, quoted("Stable age-stage distribution and oviposition ages"));
    line(f, quoted("Life table of Kolmar from the fecundity file: " + t.title));
    // λ per time unit of the data, as step 3a takes it (ω = λψ per time unit).
    line(f, exactNumber(lambdaPerTimeUnit(t.parameters)));
    line(f, quoted(t.timeUnit == 1 ? std::string("finite rate of increase per day")
                                   : "finite rate of increase per time unit of " + displayNumber(t.timeUnit) + " day(s)"));
    line(f, quoted("a(x,j)"));
    for (int x = 0; x <= M; ++x) {
        std::string row;
        for (int j = 1; j <= m + 1; ++j)
            row += (j > 1 ? "," : "") + exactNumber(t.axj(x, j));
        line(f, row);
    }
    line(f, quoted("Cohort size"));
    line(f, exactNumber(n));
    line(f, quoted("Individual rows"));
    line(f, exactNumber(n));
    line(f, quoted("No., sex, longevity, fecundity, first oviposition, last oviposition, post-oviposition"));
    for (int i = 1; i <= n; ++i) {
        const bool laid = t.fecundity[i] > 0;
        const double post = laid ? t.longevity[i] - t.lastEggAge[i] - 1 : 0;
        line(f, exactNumber(i) + "," + quoted(s.SexCode[i]) + "," + exactNumber(t.longevity[i]) + "," +
                    exactNumber(t.fecundity[i]) + "," + exactNumber(t.firstEggAge[i]) + "," + exactNumber(t.lastEggAge[i]) +
                    "," + exactNumber(post));
    }
    line(f, quoted(withLxMx ? "Age, l(x), m(x), R(x)" : "Age, R(x)"));
    for (int x = 0; x <= M; ++x) {
        if (withLxMx)
            line(f, exactNumber(x) + "," + exactNumber(t.lx[x]) + "," + exactNumber(t.mx[x]) + "," + exactNumber(t.Rx[x]));
        else
            line(f, exactNumber(x) + "," + exactNumber(t.Rx[x]));
    }
    return f;
}

std::string lifeTableByAge(const CohortStore& s, const LifeTable& t)
{
    Printer p;
    p.record({s.ProjectText});
    p.record({s.DateText});
    p.record({s.UserText});
    p.record({"Age", "lx", "mx", "lxmx", "Rx"});
    for (int x = 0; x <= t.maxAge; ++x)
        p.numbers({x * t.timeUnit, t.lx[x], t.mx[x], t.lxmx[x], t.Rx[x]});
    return p.take();
}

std::string lifeTableByAgeStage(const CohortStore& s, const LifeTable& t)
{
    Printer p;
    p.record({s.ProjectText});
    p.record({s.DateText});
    p.record({s.UserText});
    p.record({"Age", "Stage", "fxj", "sxj", "axj", "exj", "vxj"});
    const std::vector<std::string> names = fullStageNames(s);
    for (int x = 0; x <= t.maxAge; ++x)
        for (int j = 1; j <= t.m + 1; ++j) {
            if (s.Nxj(x, j) == 0)
                continue;
            const Field a = t.stable ? Field(t.axj(x, j)) : Field::missing();
            const Field v = t.stable ? Field(t.vxj(x, j)) : Field::missing();
            p.record({x * t.timeUnit, names[static_cast<std::size_t>(j - 1)], t.fxj(x, j), s.Sxj(x, j), a, t.exj(x, j), v});
        }
    return p.take();
}

namespace {

// A row of the parameter table: symbol, value (rounded), definition; the
// periods with their SE and n.
void parameterRow(Printer& p, const LifeTable& t, const LifeTableParameterInfo& info)
{
    const std::optional<double> v = lifeTableValue(t, info.id);
    std::string definition = meaningWithUnit(info);
    if (*info.definition)
        definition += std::string(": ") + info.definition;
    p.tab(5).text(info.symbol).tab(14);
    if (v)
        p.rounded(*v, info.decimals);
    else
        p.missing();
    const GroupMean* g = lifeTableGroup(t, info.id);
    if (!g) {
        p.tab(30).text(definition).endl();
        return;
    }
    p.tab(24);
    if (g->se)
        p.text("SE").rounded(*g->se, info.decimals);
    p.tab(38).text("n =").num(g->N).tab(48).text(definition).endl();
}

} // namespace

void printLifeTableReport(Printer& p, const CohortStore& s, const LifeTable& t)
{
    const LifeTableParameters& lt = t.parameters;
    p.tab(5).text("Project: ").text(s.ProjectText).endl();
    p.tab(5).text("User: ").text(s.UserText).endl();
    p.tab(5).text("Treatment code: ").text(s.DateText).endl();
    p.tab(5).text("Fecundity file: ").text(t.title).endl();
    p.line(" ");
    p.tab(5).text("Age-stage, two-sex life table. Cohort size n =").num(t.n).text("; one time unit =")
        .num(t.timeUnit).text("day(s).").endl();
    p.tab(5).repeat('=', 75).endl();
    p.tab(5).text("Symbol").tab(14).text("Value").tab(30).text("Definition").endl();
    p.tab(5).repeat('-', 75).endl();
    for (const LifeTableParameterInfo& info : kLifeTableParameterTable) {
        if (info.id == LifeTableParameter::APOP) {
            p.tab(5).repeat('-', 75).endl();
            p.tab(5).text("Females:").num(t.females).text(" Reproductive females:").num(t.reproductiveFemales)
                .text(" Total eggs:").num(t.totalEggs).endl();
        }
        parameterRow(p, t, info);
    }
    p.tab(5).repeat('-', 75).endl();
    if (!lt.r)
        p.tab(5).text(kNoEggsMessage).endl();
    else if (!lt.T)
        p.tab(5).text("R0 = 1 and r = 0: the mean generation time ln(R0)/r does not exist.").endl();
    if (lt.inverseLambdaU && t.timeUnit != 1)
        p.tab(5).text("lambda per time unit of " + displayNumber(t.timeUnit) + " day(s) =").num(lambdaPerTimeUnit(lt))
            .text("(files no. 10 and 10A, a(x,j), v(x,j), omega).").endl();
    p.tab(5).text("x: age in time units (the comma files give x times the time unit, in days).").endl();
    p.tab(5).text("l(x) = sum of s(x,j); m(x) = eggs laid at age x / individuals alive at age x.").endl();
    p.tab(5).text("f(x,j): mean eggs of the females in age x and stage j.").endl();
    p.tab(5).text("a(x,j) = lambda^-x s(x,j) / sum of lambda^-y s(y,k) (lambda per time unit).").endl();
    p.tab(5).text("e(x,j): life expectancy (days); v(x,j): reproductive value, v(0,1) = lambda per time unit.").endl();
    p.line(" ");
}

void writeLifeTableDataFiles(const CohortStore& s, const LifeTable& t)
{
    writeOutputFile(s.OutputBase + kLifeTableByAgeSuffix, lifeTableByAge(s, t));
    writeOutputFile(s.OutputBase + kLifeTableByAgeStageSuffix, lifeTableByAgeStage(s, t));
    if (t.stable) {
        writeOutputFile(s.OutputBase + kFile10Suffix, lifeTableSasdFile(s, t, false));
        writeOutputFile(s.OutputBase + kFile10ASuffix, lifeTableSasdFile(s, t, true));
    }
}

} // namespace kolmar
