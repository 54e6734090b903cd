#include "reports/daily_mean_tables.h"

#include <cmath>
#include <string>
#include <vector>

namespace kolmar {

namespace {

// The sex type whose code letter is `code`, 0 when the cohort has none:
// the adult columns belong to the females and the males whatever the order
// of the stage-name lines.
int typeOfCode(const CohortStore& s, const char* code)
{
    for (int t = 1; t <= s.TypeCount; ++t)
        if (s.TypeCode[static_cast<std::size_t>(t)] == code)
            return t;
    return 0;
}

// One table: per stage column j = 1..m+1 (m female adults, m+1 male adults)
// the daily mean d(j), the individuals n(j), whether the row shows a value,
// and whether the column competes for the largest daily mean. The counts are
// those of both tables: n for stage 1, those that completed stage j-1 for
// the other pre-adult stages, the adults of each sex (female and male: their
// sex types, 0 when the cohort has none).
struct DailyColumns {
    int female, male;
    std::vector<double> d;
    std::vector<int> n;
    std::vector<bool> hasValue;
    std::vector<bool> takesPart;

    explicit DailyColumns(const CohortStore& s)
        : female(typeOfCode(s, "F")), male(typeOfCode(s, "M")), d(columns(s), 0.0), n(columns(s), 0),
          hasValue(columns(s), false), takesPart(columns(s), false)
    {
        const int m = s.StageCount;
        n[1] = s.CohortSize;
        for (int j = 2; j < m; ++j)
            n[static_cast<std::size_t>(j)] = s.DurStat[static_cast<std::size_t>(j - 1)].N;
        n[static_cast<std::size_t>(m)] = female ? s.TypeConsStat(female, m).N : 0;
        n[static_cast<std::size_t>(m) + 1] = male ? s.TypeConsStat(male, m).N : 0;
    }

private:
    static std::size_t columns(const CohortStore& s) { return static_cast<std::size_t>(s.StageCount) + 2; }
};

struct TableTexts {
    const char* title;
    const char* basedOn;
    const char* columnSymbols;
    const char* checkSum;
    std::vector<const char*> closing;
};

std::string columnName(const CohortStore& s, int j)
{
    if (j == s.StageCount)
        return "Female";
    if (j == s.StageCount + 1)
        return "Male";
    return s.StageName(1, j);
}

// MaxDailyRate and MaxDailyStage: the first competing column, replaced by each
// later one whose daily mean is strictly greater (a tie keeps the earlier).
// With no positive daily mean there is no most voracious stage: the rate is 0
// and the stage "-".
void findLargest(CohortStore& s, const DailyColumns& c)
{
    int best = 0;
    for (int j = 1; j <= s.StageCount + 1; ++j) {
        const auto k = static_cast<std::size_t>(j);
        if (c.takesPart[k] && (best == 0 || c.d[k] > c.d[static_cast<std::size_t>(best)]))
            best = j;
    }
    if (best != 0 && c.d[static_cast<std::size_t>(best)] == 0)
        best = 0;
    s.MaxDailyRate = best != 0 ? c.d[static_cast<std::size_t>(best)] : 0;
    s.MaxDailyStage = best != 0 ? columnName(s, best) : std::string(1, '-');
}

void printCount(Printer& p, int n)
{
    p.tab(27);
    if (n == 0)
        p.text("0");
    else
        p.num(n);
}

void printValues(Printer& p, const CohortStore& s, const DailyColumns& c, int j)
{
    const auto k = static_cast<std::size_t>(j);
    if (!c.hasValue[k]) {
        p.tab(34).text(" 0");
        p.tab(49).text(" 0");
    } else {
        p.tab(34).rounded(c.d[k], 4);
        p.tab(49);
        if (s.MaxDailyRate != 0)
            p.rounded(c.d[k] / s.MaxDailyRate, 4);
        else
            p.missing(); // no weighting coefficient without a positive daily mean
    }
    p.tab(61).text(" ").endl();
}

void printTable(CohortStore& s, const DailyColumns& c, const TableTexts& texts)
{
    const int m = s.StageCount;
    findLargest(s, c);

    Printer& p = s.Report.out();
    p.pageBreak();
    ++s.PageNo;
    ++s.TableNo;
    p.tab(60).text("Page").num(s.PageNo).endl();
    p.tab(5).text("Table").text(strForm(s.TableNo)).text(texts.title).endl();
    p.tab(15).text(texts.basedOn).endl();
    p.tab(15).text("(You can use them in PRAXEN program for simulation)").endl();
    p.endl();
    p.tab(15).text("Max. daily consumption rate: ").text(s.MaxDailyStage).endl();

    p.tab(5).repeat('=', 62).endl();
    p.tab(5).text("Stage         Sex      n     Daily mean  Weighting Coef.").endl();
    p.tab(5).text(texts.columnSymbols).endl();
    p.tab(5).repeat('-', 62).endl();

    for (int j = 1; j < m; ++j) {
        p.tab(5).text(s.StageName(1, j));
        p.tab(19).text("All");
        printCount(p, c.n[static_cast<std::size_t>(j)]);
        printValues(p, s, c, j);
    }
    for (int j = m; j <= m + 1; ++j) {
        p.tab(5).text("Adult");
        p.tab(19).text(j == m ? "Female" : "Male");
        printCount(p, c.n[static_cast<std::size_t>(j)]);
        printValues(p, s, c, j);
    }
    p.tab(5).repeat('-', 62).endl();

    // Check sum over the columns that have a daily mean.
    double sum = 0;
    for (int x = 0; x <= s.MaxAge; ++x)
        for (int j = 1; j <= m + 1; ++j)
            if (c.takesPart[static_cast<std::size_t>(j)])
                sum += c.d[static_cast<std::size_t>(j)] * s.Sxj(x, j);
    p.tab(5).text(texts.checkSum).num(sum).endl();

    for (const char* line : texts.closing)
        p.tab(5).text(line).endl();
}

} // namespace

void PrintDailyMeanConsumptionBasedonMeans(CohortStore& s)
{
    s.flow("PrintDailyMeanConsumptionBasedonMeans");
    const int m = s.StageCount;
    DailyColumns c(s);

    // Da(j) exists where the mean duration it divides by is not 0; elsewhere
    // (stage 1 included, when no individual completed it) the row has no value.
    auto set = [&](int j, double consumption, double duration) {
        const auto k = static_cast<std::size_t>(j);
        const double da = duration != 0 ? consumption / duration : 0;
        const bool exists = duration != 0 && std::isfinite(da);
        s.Da[k] = exists ? da : 0;
        c.d[k] = s.Da[k];
        c.hasValue[k] = exists;
        c.takesPart[k] = exists;
    };
    for (int j = 1; j < m; ++j)
        set(j, s.ConsStat[static_cast<std::size_t>(j)].Mean, s.DurStat[static_cast<std::size_t>(j)].Mean);
    set(m, c.female ? s.TypeConsStat(c.female, m).Mean : 0, c.female ? s.TypeDurStat(c.female, m).Mean : 0);
    set(m + 1, c.male ? s.TypeConsStat(c.male, m).Mean : 0, c.male ? s.TypeDurStat(c.male, m).Mean : 0);

    printTable(s, c,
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
    const int m = s.StageCount;
    DailyColumns c(s);
    for (int j = 1; j <= m + 1; ++j) {
        const auto k = static_cast<std::size_t>(j);
        c.d[k] = std::isfinite(s.Dj[k]) ? s.Dj[k] : 0;
        c.takesPart[k] = true;
        c.hasValue[k] = j == 1 || c.n[k] != 0;
    }

    printTable(s, c,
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
