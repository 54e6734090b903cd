// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency of the bootstrap C0 values by class (the bars of the
// frequency chart and the frequency file) and the normal density curves
//   f(x) = exp(-((x - μ)/σ)²/2) / (σ·√6.28318),  x = μ - 3.5σ .. μ + 3.5σ in 200 steps,
// with μ the whole cohort's value and σ its bootstrap SE.
#pragma once

#include <string>
#include <vector>

#include "input/dialogs.h"
#include "store/cohort_store.h"

namespace kolmar {

// FrequencyTable (23 bars: class centre rounded to 2 decimals in Str form, or
// " 0" for an empty first class; its count) and FrequencyTitle.
void ShowFreqC0(CohortStore& s);

// OutputBase & "_4c_boot-C0 frequency.txt".
void WriteBootstrapFrequency(const CohortStore& s);

// One curve to write: CurveLabel, CurveMean, CurveSE.
struct NormalCurve {
    std::string label;
    double mean = 0, se = 0;
};

// The curves of the stage consumption, of C0, Qp, ψ and ω; a curve whose
// mean does not exist or whose SE is 0 is left out.
std::vector<NormalCurve> normalDensityCurves(const CohortStore& s);

// OutputBase & "_22_boot-" & label & "-Normal density.txt": 201 points of the curve.
void WriteNormalDensityCurveForXstage(const CohortStore& s, const NormalCurve& curve);

// Every curve of normalDensityCurves, then the message "Congratulation!".
void WriteNormalDensityCurveBegin(const CohortStore& s, Dialogs& dialogs);

} // namespace kolmar
