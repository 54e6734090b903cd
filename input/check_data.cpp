// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/check_data.h"

#include <algorithm>
#include <cmath>

#include "input/data_items.h"
#include "input/item_reader.h"
#include "input/read_data_file.h"
#include "store/print_layout.h"
#include "store/errors.h"

namespace kolmar {

std::string messageAdultStageOfN(int i)
{
    return "Individual no." + plainForm(i) + " is type N with adult stage. It is incorrect." + kPleaseCorrect;
}

std::string messageNoAdultStage(int i)
{
    return "Individual no." + plainForm(i) + " is type F or M without adult stage. It is incorrect." +
           kPleaseCorrect;
}

std::string messageNegativePredation(int i, int age)
{
    return "Individual no." + plainForm(i) + ", age" + plainForm(age) + ". Predation rate <0. It is incorrect." +
           kPleaseCorrect;
}

std::string messageErrorInIndividual(int i)
{
    return "Error in individual no. " + plainForm(i) + "." + kPleaseCorrect;
}

namespace {

// One individual's record: serial number, sex code, durations d(j) and the
// consumption lists. Nothing is stored; the age cursor x only names the age
// of a negative value.
void checkIndividual(DataItems& items, int i, const CohortStore& s)
{
    const int m = s.StageCount;
    const auto [code, codePlace] = readRecordStart(items, i); // C1
    const int type = typeOfCode(s, code); // its stage names, in an error's text

    // Durations: a negative one ends the durations of an N individual.
    double duration[kStageCols] = {};
    double lifeSpan = 0;
    for (int j = 1; j <= m; ++j) {
        if (code == "N" && j >= m)
            items.dataError(messageAdultStageOfN(i), codePlace); // C2
        const double d = items.number({"the duration of stage ", j, s.StageFullName(type, j)});
        if (d < 0 && code != "N")
            items.dataError(messageNoAdultStage(i)); // C3
        items.requireWholeDuration(d, j);
        lifeSpan += std::fabs(d);
        items.requireAgeWithinTables(lifeSpan);
        duration[j] = d;
        if (d < 0)
            break;
    }

    // Consumption lists, one per stage entered.
    int cursor = 0;
    for (int j = 1; j <= m; ++j) {
        const bool dies = duration[j] < 0;
        const int d = static_cast<int>(std::fabs(duration[j]));
        for (int k = 1; k <= d + 1; ++k) {
            const double v = items.number({"the consumption of stage ", j, s.StageFullName(type, j)});
            if (v == -1) {
                cursor += d - k + 1; // the rest of the stage counts as 0
                break;
            }
            if (v < 0)
                items.dataError(messageNegativePredation(i, cursor)); // C4
            if (dies && k == d + 1)
                items.dataError(messageErrorInIndividual(i), items.placeOfMissingEnd()); // C5: the list runs past the death
            items.requireAgeWithinTables(cursor + 1.0);
            ++cursor;
        }
        if (dies)
            return;
    }
}

} // namespace

void checkDataText(CohortStore& s, const std::string& text, const std::string& fileName)
{
    DataItems items(text, fileName);
    readHeader(items, s);
    for (int i = 1; i <= s.CohortSize; ++i)
        checkIndividual(items, i, s);
}

void countSexesText(CohortStore& s, const std::string& text, const std::string& fileName)
{
    readDataText(s, text, ReadPass::SecondCheck, fileName);
    // Ready for the Basic Run's reading, which adds to these again.
    s.StageDuration.fill(0);
    s.DailyConsumption.fill(0);
    s.Txj.fill(0);
    s.IndStageConsumption.fill(0);
    std::fill(s.FeedingDays.begin(), s.FeedingDays.end(), 0.0);
}

void CheckData2005(CohortStore& s)
{
    s.flow("CheckData2005");
    checkDataText(s, readWholeFile(s.DataFilePath), fileNameOf(s.DataFilePath));
}

void InputDataAforCheckingData(CohortStore& s)
{
    s.flow("InputDataAforCheckingData");
    countSexesText(s, readWholeFile(s.DataFilePath), fileNameOf(s.DataFilePath));
}

} // namespace kolmar
