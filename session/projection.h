// SPDX-License-Identifier: GPL-3.0-or-later
// The projection of the population and its consumption as every front end
// runs it, after the life table from the fecundity file (session/analysis.h's
// lifeTableDone): the answers in, the projection and its files out. The
// bands need the bootstrap of the life table; their samples are drawn from
// the same seed as its samples, so sample b is the same individuals in both.
// The three files are written whole, and with the rest of the run when it
// runs inside one (all or none).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "population/life_table.h"
#include "projection/projection_run.h"
#include "store/cohort_store.h"

namespace kolmar::session {

struct ProjectionAnswers {
    double horizonDays = 90;
    ProjectionStart start;
    int bands = 0; // B samples of the bands; 0: none
};

struct ProjectionRunControl {
    int threads = 0;                    // 0: one per core
    std::optional<std::uint64_t> seed;  // the bands' samples; none: the life table's bootstrap seed (BootSeed)
    std::function<void(int done, int total)> progress; // the bands' sample projections, on the calling thread
    const std::atomic<bool>* cancel = nullptr;
};

struct ProjectionResult {
    Projection projection;
    std::vector<std::string> files; // the paths written
    // The figures at the horizon as shown: the day, N and the cumulative
    // consumption (each rounded to 2 decimals), with their bands' 2.5% and
    // 97.5% percentiles after the bootstrap.
    std::string start; // in words
    std::string day, N, cumulative;
    std::optional<std::string> bandN, bandCumulative; // "lower to upper"
};

// The bands' B when none is asked.
inline constexpr int kDefaultProjectionBands = 1000;

// The bands' B as answered: the number asked when it is a whole number from 2
// to the most samples the bands take, otherwise -1 (which
// projectionAnswersFault refuses).
int bandsAsked(double B);

// What is wrong with the answers whatever the cohort (the horizon for a time
// unit of timeUnit days, the start's numbers, B): checked before any work.
std::optional<std::string> projectionAnswersFault(const ProjectionAnswers& a, double timeUnit);

// The projection of the cohort in s (after its Basic Run and its life table
// t, made from the eggs e). Throws NotCarriedOut with the message for a
// projection that is refused (nothing written), Cancelled when it was
// cancelled, OutputError.
ProjectionResult runProjection(const CohortStore& s, const LifeTable& t, const EggSchedule& e,
                               const ProjectionAnswers& a, const ProjectionRunControl& control);

} // namespace kolmar::session
