// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/projection_form.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace kolmar::session {

namespace {

// The number the whole text reads as (blanks around it allowed); NaN when
// it is not one.
double numberOf(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nan("");
    const std::string t = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size() ? v : std::nan("");
}

std::optional<std::uint64_t> seedOf(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    const std::string t = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (t.find_first_not_of("0123456789") != std::string::npos || t.size() > 20)
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(t.c_str(), &end, 10);
    if (errno == ERANGE || end != t.c_str() + t.size())
        return std::nullopt;
    return static_cast<std::uint64_t>(v);
}

} // namespace

ProjectionOffer projectionOffer(const CohortStore& s, bool lifeTable, bool ownSamples)
{
    ProjectionOffer o;
    o.offered = lifeTable;
    o.bands = lifeTable && ownSamples && s.BootDone;
    return o;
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
        a.bands = B == std::floor(B) && B >= 2 && B <= kMaxProjectionSamples ? static_cast<int>(B) : -1;
        form.seed = seedOf(texts.seed);
        if (!form.seed && texts.seed.find_first_not_of(" \t") != std::string::npos) {
            form.fault = "The seed of the bands is a whole number from 0 to 18446744073709551615.";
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
