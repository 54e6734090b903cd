// SPDX-License-Identifier: GPL-3.0-or-later
// The bootstrap's replicates shared out among several instances of the core
// (the page's workers): each instance runs the same analysis up to the
// replicates and computes its share d = from..to-1 of the B replicates
// (share k of K: from = 1 + ⌊kB/K⌋, to = 1 + ⌊(k+1)B/K⌋), handing back
// their rows; the session's instance then takes every share's rows in place
// of computing them and writes the files. A replicate's row depends on its number only,
// so the files are the same for any number of shares.
#pragma once

#include <functional>

#include <emscripten/val.h>

#include "session/views.h"

namespace kolmar::wasm {

using ReplicateHook = std::function<EngineResult(const ReplicateContext&, const SampleSource&, BootReplicates&,
                                                 const EngineSettings&)>;

// The command "run" (wasm/kolmar_wasm.cpp) with the replicates computed by
// replicates when it is set.
emscripten::val runWith(emscripten::val options, emscripten::val progress, const ReplicateHook& replicates);

} // namespace kolmar::wasm
