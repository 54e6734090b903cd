// SPDX-License-Identifier: GPL-3.0-or-later
#include "projection/projection_start.h"

#include <cmath>
#include <map>

#include "population/fecundity_file.h"

namespace kolmar {

// Names the kinds of start, checks a chosen start and builds the population at t = 0 from it.
// startFault judges the numbers by themselves; startFaultFor calls it first and then asks whether
// the cohort can supply what the start needs. startPopulation repeats none of these tests, so
// startFaultFor must have returned nothing for the same arguments. Both work out releaseAges from
// the cohort, which gives the same ages as long as s is unchanged.
const char* startWord(ProjectionStartKind kind)
{
    switch (kind) {
    case ProjectionStartKind::Stable:
        return "stable";
    case ProjectionStartKind::Release:
        return "release";
    default:
        return "eggs";
    }
}

std::optional<ProjectionStartKind> startOfWord(const std::string& word)
{
    // Looks the word up through startWord, so the spellings are kept in one place. Case counts:
    // Eggs with a capital finds nothing.
    for (ProjectionStartKind k : {ProjectionStartKind::Eggs, ProjectionStartKind::Stable, ProjectionStartKind::Release})
        if (word == startWord(k))
            return k;
    return std::nullopt;
}

namespace {

bool positive(double v) { return std::isfinite(v) && v > 0; }
bool notNegative(double v) { return std::isfinite(v) && v >= 0; }

} // namespace

std::optional<std::string> startFault(const ProjectionStart& start)
{
    // size plays no part in a release, as females and males play none in the other kinds.
    if (start.kind == ProjectionStartKind::Release) {
        if (!notNegative(start.females) || !notNegative(start.males))
            return std::string("The numbers of females and males released must be numbers of 0 or more.");
        if (!(start.females + start.males > 0) || !std::isfinite(start.females + start.males))
            return std::string("A release needs at least one female or male: both numbers released are 0.");
        return std::nullopt;
    }
    if (!positive(start.size))
        return std::string("The number N0 the projection starts from must be a number greater than 0.");
    return std::nullopt;
}

ReleaseAges releaseAges(const CohortStore& s)
{
    const int m = s.StageCount;
    std::map<int, int> females, males; // age at adulthood -> individuals
    for (int i = 1; i <= s.CohortSize; ++i) {
        if (s.StageDuration(i, m) == 0)
            continue; // never adult
        const int age = adultStartAge(s, i);
        if (s.SexCode[i] == "F")
            ++females[age];
        else if (s.SexCode[i] == "M")
            ++males[age];
    }
    auto most = [](const std::map<int, int>& counts) -> std::optional<int> {
        std::optional<int> age;
        int best = 0;
        // The map runs through the ages in ascending order and a later age needs more individuals
        // to win, so a tie goes to the youngest: 3 at age 12, 5 at 14 and 5 at 15 give 14. A sex
        // without adults gives an empty age.
        for (const auto& [x, k] : counts)
            if (k > best) {
                best = k;
                age = x;
            }
        return age;
    };
    return {most(females), most(males)};
}

std::optional<std::string> startFaultFor(const ProjectionStart& start, const CohortStore& s, const LifeTable& t)
{
    if (const auto fault = startFault(start))
        return fault;
    if (start.kind == ProjectionStartKind::Stable && !t.stable)
        return std::string("The stable start needs the stable age-stage distribution, and no female of the cohort "
                           "laid an egg: start from eggs or a release.");
    if (start.kind == ProjectionStartKind::Release) {
        // A missing age matters for a sex that is released; males alone can be released from a
        // cohort without adult females.
        const ReleaseAges ages = releaseAges(s);
        if (start.females > 0 && !ages.female)
            return std::string("No female of the cohort became adult, so there is no age at which to release females.");
        if (start.males > 0 && !ages.male)
            return std::string("No male of the cohort became adult, so there is no age at which to release males.");
    }
    return std::nullopt;
}

std::vector<double> startPopulation(const ProjectionStart& start, const CohortStore& s, const LifeTable& t)
{
    const int m = s.StageCount, ages = s.MaxAge + 1;
    std::vector<double> n(static_cast<std::size_t>(m + 2) * static_cast<std::size_t>(ages), 0.0);
    // The ages of one column are contiguous: with MaxAge = 49, ages is 50 and n(3,2) is cell 2 *
    // 50 + 3 = 103. Column 0 stays at 0.
    auto cell = [&](int x, int j) -> double& { return n[static_cast<std::size_t>(j) * static_cast<std::size_t>(ages) + static_cast<std::size_t>(x)]; };
    switch (start.kind) {
    case ProjectionStartKind::Eggs:
        cell(0, 1) = start.size;
        break;
    case ProjectionStartKind::Stable:
        for (int j = 1; j <= m + 1; ++j)
            for (int x = 0; x < ages; ++x)
                cell(x, j) = start.size * t.axj(x, j);
        break;
    case ProjectionStartKind::Release: {
        const ReleaseAges at = releaseAges(s);
        if (start.females > 0)
            cell(*at.female, m) += start.females;
        if (start.males > 0)
            cell(*at.male, m + 1) += start.males;
        break;
    }
    }
    return n;
}

} // namespace kolmar
