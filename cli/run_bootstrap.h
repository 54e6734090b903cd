// SPDX-License-Identifier: GPL-3.0-or-later
// The bootstrap options of kolmar-cli run: --bootstrap own|same [--file11 F]
// [--replicates B] [--sample-size n] [--seed S] [--threads N] [--detailed]
// [--normal-curves]. They give the answers of step 4; after --sasd or
// --sasd10a the life table's samples of file no. 11 are used whatever
// --bootstrap says.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "session/analysis.h"
#include "session/views.h"

namespace kolmar::cli {

struct BootstrapArguments {
    std::string mode; // "own" or "same"; empty: no bootstrap
    std::string file11;
    int replicates = kDefaultBootCount;
    int sampleSize = 0;  // 0: the cohort size
    std::string seed;    // empty: from the clock
    int threads = 0;     // 0: every core
    bool detailed = false;
    bool normalCurves = false;
};

void addBootstrapOptions(CLI::App& command, BootstrapArguments& options);

// The answers of step 4; none without --bootstrap.
std::optional<session::BootstrapAnswers> bootstrapAnswers(const BootstrapArguments& options);

// The bootstrap mean, SE and 95% percentile interval of C0 and, with the
// life table's samples, the Qp and Pc text boxes and the percentile
// intervals of Qp and Pc.
void printBootstrap(const session::BootstrapResult& result);

} // namespace kolmar::cli
