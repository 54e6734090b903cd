// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/read_data_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "input/data_items.h"
#include "store/print_layout.h"
#include "store/errors.h"

namespace kolmar {

std::string messageCheckIndividual(int i)
{
    return "Check data of individual no. " + plainForm(i - 1) + " or " + plainForm(i) + kPleaseCorrect;
}

std::string messageStageDurationZero(int i)
{
    return "Check data of individual no. " + plainForm(i) + "\nStage duration =0?";
}

std::string messageTooManyData(int i)
{
    return "Check data of individual no. " + plainForm(i) + "\nToo many predation data?";
}

void readDataText(CohortStore& s, const std::string& text, ReadPass pass, const std::string& fileName)
{
    DataItems items(text, fileName);
    readHeader(items, s);
    const int n = s.CohortSize;
    const int m = s.StageCount;
    s.resetCohort(n);
    if (pass == ReadPass::SecondCheck) {
        s.FemaleCount = 0;
        s.MaleCount = 0;
        s.NCount = 0;
    }

    for (int i = 1; i <= n; ++i) {
        const auto [code, codePlace] = readRecordStart(items, i); // E1
        s.IndividualNo[i] = i;
        s.SexCode[i] = code;
        const int type = typeOfCode(s, code); // its stage names, in an error's text
        if (pass == ReadPass::SecondCheck) {
            if (code == "F")
                ++s.FemaleCount;
            else if (code == "M")
                ++s.MaleCount;
            else
                ++s.NCount;
        }

        // Durations.
        double lifeSpan = 0;
        for (int j = 1; j <= m; ++j) {
            if (code == "N" && j >= m)
                items.dataError(messageCheckIndividual(i), codePlace); // E1: N reaches the adult stage
            const double d = items.number({"the duration of stage ", j, s.StageFullName(type, j)});
            if (d == 0)
                items.dataError(messageStageDurationZero(i)); // E2
            items.requireWholeDuration(d, j);
            lifeSpan += std::fabs(d);
            items.requireAgeWithinTables(lifeSpan);
            s.StageDuration(i, j) = d;
            if (d < 0)
                break;
        }

        // Consumption lists, one per stage entered, each closed by -1.
        int cursor = 0;
        for (int j = 1; j <= m; ++j) {
            const double duration = s.StageDuration(i, j);
            if (duration == 0)
                break;
            const bool dies = duration < 0;
            const int d = static_cast<int>(std::fabs(duration));
            const int column = stageColumn(j, m, code == "M");
            std::vector<double>& raw = s.rawConsumption(i, j);
            bool closed = false;
            for (int k = 1; k <= d + 1; ++k) {
                const double v = items.number({"the consumption of stage ", j, s.StageFullName(type, j)});
                raw.push_back(v);
                if (v == -1) {
                    s.MaxReadAge = std::max(s.MaxReadAge, static_cast<double>(cursor));
                    cursor += d - k + 1; // the rest of the stage counts as 0
                    closed = true;
                    break;
                }
                if (pass == ReadPass::SecondCheck && !dies && k == d + 1)
                    items.dataError(messageTooManyData(i), items.placeOfMissingEnd()); // C6
                items.requireAgeWithinTables(cursor + 1.0);
                if (v > 0)
                    s.FeedingDays[i] += 1;
                s.DailyConsumption(i, cursor) = v;
                s.IndStageConsumption(i, j) += v;
                s.Txj(cursor, column) += v;
                ++cursor;
            }
            if (!closed)
                s.MaxReadAge = std::max(s.MaxReadAge, static_cast<double>(cursor));
            if (dies)
                break; // nothing is recorded after the stage of death
        }
        items.requireAgeWithinTables(cursor);
        s.DailyConsumption(i, cursor + 1) = -1;

        double span = 0;
        for (int j = 1; j <= m; ++j) {
            span += std::fabs(s.StageDuration(i, j));
            if (s.StageDuration(i, j) < 0)
                break;
        }
        s.LifeSpan[i] = span;
    }

    double longest = 0;
    for (int i = 1; i <= n; ++i)
        longest = std::max(longest, s.LifeSpan[i]);
    s.LastAgeValue = longest - 1;
}

void InputDataA(CohortStore& store)
{
    store.flow("InputDataA");
    readDataText(store, readWholeFile(store.DataFilePath), ReadPass::Basic, fileNameOf(store.DataFilePath));
}

} // namespace kolmar
