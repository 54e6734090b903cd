// SPDX-License-Identifier: GPL-3.0-or-later
// The population n(x,j,0) a projection starts from, one of
//   eggs     N0 eggs of age 0:               n(0,1,0) = N0
//   stable   N0 at the stable distribution:  n(x,j,0) = N0·a(x,j)
//   release  F female and M male adults:     n(x_F,m,0) = F, n(x_M,m+1,0) = M
// where x_F (x_M) is the age at which most of the cohort's females (males)
// became adult, the youngest such age when several tie. The stable start
// needs λ (a cohort with eggs); the release needs adults of each sex it
// releases.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "population/life_table.h"
#include "store/cohort_store.h"

namespace kolmar {

enum class ProjectionStartKind { Eggs, Stable, Release };

struct ProjectionStart {
    ProjectionStartKind kind = ProjectionStartKind::Eggs;
    double size = 10;             // N0 of the eggs and the stable start
    double females = 0, males = 0; // the release
};

inline constexpr const char* kProjectionTitle = "Projection";

// The word of a start ("eggs", "stable", "release") and back.
const char* startWord(ProjectionStartKind kind);
std::optional<ProjectionStartKind> startOfWord(const std::string& word);

// What is wrong with the start's numbers, whatever the cohort: none when
// they can start a projection.
std::optional<std::string> startFault(const ProjectionStart& start);

// The ages (time units) at which most of the cohort's females and males
// became adult; none for a sex without adults.
struct ReleaseAges {
    std::optional<int> female, male;
};
ReleaseAges releaseAges(const CohortStore& s);

// What keeps the start from this cohort: none when it fits.
std::optional<std::string> startFaultFor(const ProjectionStart& start, const CohortStore& s, const LifeTable& t);

// n(x,j,0) as [j * (MaxAge + 1) + x], j = 0..m+1 (the layout of
// projection/projection_tables.h); the start must fit the cohort.
std::vector<double> startPopulation(const ProjectionStart& start, const CohortStore& s, const LifeTable& t);

} // namespace kolmar
