// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/projection_form.h"

#include <cmath>
#include <cstdlib>

#include "session/answers.h"

namespace kolmar::session {

namespace {

// The text without the blanks around it.
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The number the whole text reads as (blanks around it allowed); NaN when
// it is not one.
double numberOf(const std::string& text)
{
    const std::string t = trimmed(text);
    if (t.empty())
        return std::nan("");
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size() ? v : std::nan("");
}

} // namespace

ProjectionOffer projectionOffer(const CohortStore& s, bool lifeTable, bool ownSamples)
{
    ProjectionOffer o;
    o.offered = lifeTable;
    o.bands = lifeTable && ownSamples && s.BootDone;
    return o;
}

ProjectionOffer projectionOffer(const CohortStore& s, const StepState& steps)
{
    return projectionOffer(s, steps.projectionOffered(), steps.bootstrapSamples() == BootSamples::LifeTable);
}

ProjectionTexts projectionDefaults(const CohortStore& s, const ProjectionOffer& offer)
{
    ProjectionTexts t;
    t.bands = offer.bands;
    t.samples = std::to_string(kDefaultProjectionBands);
    t.seed = offer.bands ? std::to_string(s.BootSeed) : std::string();
    return t;
}

ProjectionForm readProjectionForm(const ProjectionTexts& texts, double timeUnit, const ProjectionOffer& offer)
{
    ProjectionForm form;
    ProjectionAnswers a;
    a.horizonDays = numberOf(texts.horizon);
    const auto kind = startOfWord(texts.start);
    if (!kind) {
        form.fault = "The start of the projection is eggs, stable or release.";
        return form;
    }
    a.start.kind = *kind;
    if (*kind == ProjectionStartKind::Release) {
        a.start.females = texts.females.find_first_not_of(" \t") == std::string::npos ? 0 : numberOf(texts.females);
        a.start.males = texts.males.find_first_not_of(" \t") == std::string::npos ? 0 : numberOf(texts.males);
    } else {
        a.start.size = numberOf(texts.size);
    }
    if (texts.bands && offer.bands) {
        const double B = numberOf(texts.samples);
        a.bands = bandsAsked(B);
        const std::string seed = trimmed(texts.seed);
        form.seed = seedValue(seed);
        if (!form.seed && !seed.empty()) {
            form.fault = std::string("The seed of the bands: ") + kSeedFault + ".";
            return form;
        }
    }
    if (const auto fault = projectionAnswersFault(a, timeUnit)) {
        form.fault = *fault;
        return form;
    }
    form.answers = a;
    return form;
}

} // namespace kolmar::session
