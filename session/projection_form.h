// SPDX-License-Identifier: GPL-3.0-or-later
// The projection as a form asks it (the desktop's dialog, the page's
// section): when it is offered, and the answers read from the form's texts.
//   offered  after the life table from a fecundity file;
//   bands    once the bootstrap has drawn that life table's own samples:
//            B samples (default 1000) drawn from a seed (default the
//            bootstrap's BootSeed, so sample b is the bootstrap's sample b).
// A text is a number when the whole of it reads as one; the first fault
// found is the message shown beside the form, before any work.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "session/projection.h"
#include "session/step_state.h"
#include "store/cohort_store.h"

namespace kolmar::session {

struct ProjectionOffer {
    bool offered = false;
    bool bands = false;
};

// lifeTable: the life table from a fecundity file was computed; ownSamples:
// the bootstrap draws (or drew) that life table's samples.
ProjectionOffer projectionOffer(const CohortStore& s, bool lifeTable, bool ownSamples);
// The same as the session's steps decide it (StepState::projectionOffered,
// the bootstrap's samples those of the life table).
ProjectionOffer projectionOffer(const CohortStore& s, const StepState& steps);

struct ProjectionTexts {
    std::string horizon = "90";
    std::string start = "eggs"; // eggs, stable or release
    std::string size = "10";
    std::string females, males; // the release
    bool bands = false;
    std::string samples = "1000", seed; // seed: empty for the bootstrap's
};

struct ProjectionForm {
    std::optional<ProjectionAnswers> answers;
    std::optional<std::uint64_t> seed;
    std::string fault; // empty with answers
};

// The defaults of the form for the cohort (its bootstrap's seed).
ProjectionTexts projectionDefaults(const CohortStore& s, const ProjectionOffer& offer);

ProjectionForm readProjectionForm(const ProjectionTexts& texts, double timeUnit, const ProjectionOffer& offer);

} // namespace kolmar::session
