// SPDX-License-Identifier: GPL-3.0-or-later
// The bootstrap's replicates shared out among several instances of the core
// (the page's workers): each instance runs the same analysis up to the
// replicates and computes its share d = from..to-1 of the B replicates
// (share k of K: from = 1 + ⌊kB/K⌋, to = 1 + ⌊(k+1)B/K⌋), handing back
// their rows and its part of the column files and of the sample record (its
// replicates' records, bootstrap/boot_data_files.h); the session's instance
// then takes every share's rows in place of computing them and writes the
// other files (the statistics, the report), the column files and the
// sample record left empty for the shares' parts joined in order. A
// replicate's row depends on its number only, so the files are the same for
// any number of shares.
#pragma once

#include <functional>

#include <emscripten/val.h>

#include "session/views.h"

namespace kolmar::wasm {

using ReplicateHook = std::function<EngineResult(const ReplicateContext&, const SampleSource&, BootReplicates&,
                                                 const EngineSettings&)>;

// The command "run" (wasm/kolmar_wasm.cpp) with the replicates computed by
// replicates when it is set, writing the part share of the column files.
emscripten::val runWith(emscripten::val options, emscripten::val progress, const ReplicateHook& replicates,
                        const ColumnShare& share = {});

} // namespace kolmar::wasm
