// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the B replicates on worker threads. Replicates are handed out in
// blocks; each worker draws (or takes from file no. 11) a replicate's sample
// and recomputes it in its own ReplicateWork, writing only that replicate's
// row, so the results and the sample record do not depend on the number of
// threads. The calling thread reports progress and watches the cancel flag;
// the sample record is handed on block by block in replicate order by the
// worker that has just finished a block, when no other is handing on (so the
// two cores of a small machine are not shared with a third busy thread).
// With one thread the calling thread computes the replicates itself and no
// thread is started.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bootstrap/boot_file11.h"
#include "bootstrap/replicate.h"

namespace kolmar {

struct BootstrapProgress {
    int done = 0;               // replicates completed
    int total = 0;              // B
    double elapsedSeconds = 0;
    double secondsLeft = 0;     // estimated from the pace so far
};

struct EngineSettings {
    int threads = 0; // 0: one per core
    // Called on the calling thread at least once every 1000 replicates and
    // when the last one is done.
    std::function<void(const BootstrapProgress&)> progress;
    const std::atomic<bool>* cancel = nullptr;
    // Own samples (same samples: with blockText): receives the sample record
    // (the block texts) piece by piece, in replicate order, one piece at a
    // time, on a worker thread or the calling thread (none: the record is
    // not formatted).
    std::function<void(std::string_view)> sampleRecord;
    // Same samples: formats the text of replicates first..last onto the end
    // of a piece, on the thread that computed them; the pieces go to
    // sampleRecord as the own samples' record does (none: no text).
    std::function<void(std::string& piece, int first, int last)> blockText;
};

// Where the samples come from: own draws with a seed, or file no. 11.
struct SampleSource {
    const BootFile11* file = nullptr; // same samples when set
    std::uint64_t seed = 0;
    int poolSize = 0;
};

struct EngineResult {
    bool completed = false;
    double seconds = 0; // wall time of all replicates
};

// Number of worker threads for a setting (0: the cores of the machine).
int workerThreads(int setting);

// Computes replicates 1..B into out (already sized). A cancelled run returns
// completed = false with out incomplete.
EngineResult runReplicates(const ReplicateContext& ctx, const SampleSource& source, BootReplicates& out,
                           const EngineSettings& settings);

} // namespace kolmar
