// SPDX-License-Identifier: GPL-3.0-or-later
// The life table for the page: its parameters, its tables (as the page
// shows, copies and saves them) and the series of its charts, all made by
// the core (population/life_table_views.h).
#pragma once

#include <emscripten/val.h>

#include "session/session.h"
#include "store/cohort_store.h"

namespace kolmar::wasm {

// {parameters: [{symbol, value}], tables: [...], charts: {maxAge, stages,
// lx, mx, lxmx, exj, vxj}, message (step 3a's, or the no-eggs text),
// intervals (after the bootstrap), redrawn}.
emscripten::val lifeTableValues(const CohortStore& s, const LifeTableAnalysis& a);

} // namespace kolmar::wasm
