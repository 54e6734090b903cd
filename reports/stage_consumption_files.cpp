#include "reports/stage_consumption_files.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "reports/output_names.h"
#include "store/print_layout.h"

namespace kolmar {

namespace {

using Selects = std::function<bool(int i)>;
using Value = std::function<double(int i)>;

Field field(double v) { return std::isfinite(v) ? Field(v) : Field::missing(); }

// ProjectText; the two column names; then "i, value" for each listed individual.
void writeIndividualList(const CohortStore& s, const std::string& suffix, const std::string& indHeader,
                         const std::string& valueHeader, const Selects& listed, const Value& value)
{
    Printer p;
    p.record({s.ProjectText});
    p.record({indHeader, valueHeader});
    for (int i = 1; i <= s.CohortSize; ++i)
        if (listed(i))
            p.record({i, field(value(i))});
    writeOutputFile(s.OutputBase + "_" + suffix, p.bytes());
}

bool hasSex(const CohortStore& s, int i, const char* code) { return s.SexCode[i] == code; }

bool cohortHasSex(const CohortStore& s, const char* code)
{
    for (int i = 1; i <= s.CohortSize; ++i)
        if (hasSex(s, i, code))
            return true;
    return false;
}

bool someoneAteIn(const CohortStore& s, int j)
{
    for (int i = 1; i <= s.CohortSize; ++i)
        if (s.IndStageConsumption(i, j) > 0)
            return true;
    return false;
}

// S(j): the stage name of the master list, "Adult" for the adult stage of both sexes.
std::string stageName(const CohortStore& s, int j) { return j < s.StageCount ? s.StageName(1, j) : "Adult"; }

std::string number(int j) { return plainForm(j); }

std::string foldedCase(std::string name)
{
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// S(j) as it appears in a file name of the survived and reached files. Stages
// whose names coincide there (shortened names such as "Inst" of four instars,
// or names that differ only in letter case or in characters a file name cannot
// hold) are told apart by their number: N(j) "-" S(j).
std::string sharedNamePart(const CohortStore& s, int j)
{
    const std::string part = safeFileNamePart(stageName(s, j));
    for (int k = 1; k <= s.StageCount; ++k)
        if (k != j && foldedCase(safeFileNamePart(stageName(s, k))) == foldedCase(part))
            return number(j) + "-" + part;
    return part;
}

// N(j) "-" S(j) of the female and male files.
std::string numberedNamePart(const CohortStore& s, int j)
{
    return number(j) + "-" + safeFileNamePart(stageName(s, j));
}

double dailyConsumption(const CohortStore& s, int i, int j)
{
    const double d = s.StageDuration(i, j);
    return d > 0 ? s.IndStageConsumption(i, j) / d : NAN;
}

} // namespace

void WriteStageConsumptionRawDataInColumnForStatistics(CohortStore& s)
{
    const int m = s.StageCount;
    const auto consumption = [&](int j) { return [&s, j](int i) { return s.IndStageConsumption(i, j); }; };
    const auto daily = [&](int j) { return [&s, j](int i) { return dailyConsumption(s, i, j); }; };
    const auto sex = [&](const char* code) { return [&s, code](int i) { return hasSex(s, i, code); }; };
    const auto allSexesHeader = [&](int j) {
        return j == m ? std::string("Consump. rate of adult (all sexes)")
                      : "Consump. rate of stage " + s.StageName(1, j) + " (all sexes)";
    };
    const auto femaleHeader = [&](int j) {
        return j == m ? std::string("Female adult consumption")
                      : "Consumption rate of stage " + s.StageName(1, j) + " (female)";
    };
    const auto maleHeader = [&](int j) {
        return j == m ? std::string("Mle adult consumption")
                      : "Consumption rate of stage " + s.StageName(1, j) + " (male)";
    };

    // Individuals that survived stage j.
    for (int j = 1; j <= m; ++j)
        if (someoneAteIn(s, j))
            writeIndividualList(s, "Za_" + sharedNamePart(s, j) + "_All sexes_consump_survived this stage.txt",
                                "Ind. no.", allSexesHeader(j),
                                [&](int i) { return s.StageDuration(i, j) > 0; }, consumption(j));
    // Individuals that reached stage j.
    for (int j = 1; j <= m; ++j)
        if (someoneAteIn(s, j))
            writeIndividualList(s,
                                j < m ? "Zx_" + sharedNamePart(s, j) + "_All sexes_consump_reached this stage.txt"
                                      : "Z1_" + sharedNamePart(s, j) + "_All sexes_consump.txt",
                                "Ind. no.", allSexesHeader(j),
                                [&](int i) { return s.StageDuration(i, j) != 0; }, consumption(j));
    // Females and males, whether or not the cohort holds any.
    for (int j = 1; j <= m; ++j)
        if (someoneAteIn(s, j))
            writeIndividualList(s, "Z1_1_" + numberedNamePart(s, j) + "_Female_consump.txt", "Ind. no.",
                                femaleHeader(j), sex("F"), consumption(j));
    for (int j = 1; j <= m; ++j)
        if (someoneAteIn(s, j))
            writeIndividualList(s, "Z3_1_" + numberedNamePart(s, j) + "_Female_daily_consump.txt", "Ind. no.",
                                femaleHeader(j), sex("F"), daily(j));
    for (int j = 1; j <= m; ++j)
        if (someoneAteIn(s, j))
            writeIndividualList(s, "Z1_2_" + numberedNamePart(s, j) + "_Male_consump.txt", "Ind. no.",
                                maleHeader(j), sex("M"), consumption(j));
    for (int j = 1; j <= m; ++j)
        if (someoneAteIn(s, j))
            writeIndividualList(s, "Z3_2_" + numberedNamePart(s, j) + "_Male_daily_consump.txt", "Ind. no.",
                                maleHeader(j), sex("M"), daily(j));

    // Pre-adult consumption.
    const Value preadult = [&](int i) { return s.PreadultConsumption[i]; };
    writeIndividualList(s, "Z0_preadult consump_all ind.txt", "Ind. no.", "Preadult consumption rate",
                        [](int) { return true; }, preadult);
    writeIndividualList(s, "Z0_preadult consump_individuals survived to adult.txt", "Ind. no.",
                        "Preadult consumption rate", [&](int i) { return hasSex(s, i, "F") || hasSex(s, i, "M"); },
                        preadult);
    if (cohortHasSex(s, "F"))
        writeIndividualList(s, "Z0_preadult female consumption.txt", "Ind. no.", "Preadult female consumption rate",
                            sex("F"), preadult);
    if (cohortHasSex(s, "M"))
        writeIndividualList(s, "Z0_preadult male consumption.txt", "Ind. no.", "Preadult male consumption rate",
                            sex("M"), preadult);
    if (cohortHasSex(s, "N"))
        writeIndividualList(s, "Z0_preadult N-type consumption.txt", "Ind. no.", "Preadult N-type consumption rate",
                            sex("N"), preadult);
}

void WriteStageConsumption(CohortStore& s)
{
    const Value lifelong = [&](int i) { return s.TotalConsumption[i]; };
    const auto sex = [&](const char* code) { return [&s, code](int i) { return hasSex(s, i, code); }; };

    writeIndividualList(s, "Lifelong consumption_All sexes.txt", "Ind. no", "Lifelong consumption rate",
                        [](int) { return true; }, lifelong);
    if (cohortHasSex(s, "F"))
        writeIndividualList(s, "Lifelong consumption_female.txt", "Ind. no", "Female lifelong consumption rate",
                            sex("F"), lifelong);
    if (cohortHasSex(s, "M"))
        writeIndividualList(s, "Lifelong consumption_male.txt", "Ind. no.", "Male lifelong consumption rate",
                            sex("M"), lifelong);
    if (cohortHasSex(s, "N"))
        writeIndividualList(s, "Lifelong consumption_N-type.txt", "Ind. no", "N-type lifelong consumption rate",
                            sex("N"), lifelong);
}

} // namespace kolmar
