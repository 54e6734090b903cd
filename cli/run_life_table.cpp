// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run_life_table.h"

#include <iostream>

#include "cli/run_bootstrap.h"
#include "session/views.h"
#include "store/print_layout.h"

namespace kolmar::cli {

// Prints the results of a life table analysis to standard output, ending after the table and
// predation results when there was no bootstrap, and otherwise adding the seed, the bootstrap
// summary and the intervals.
void printLifeTable(const CohortStore& s, const LifeTableAnalysis& a)
{
    for (const LifeTableHeadline& h : lifeTableHeadline(a.table))
        std::cout << h.label << ": " << h.value << "\n";
    if (!a.table.stable)
        std::cout << kNoEggsMessage << "\n";
    if (a.predation)
        std::cout << a.predation->message << "\n";
    if (!a.bootstrap)
        return;
    std::cout << "Random seed = " << s.BootSeed << "\n";
    if (a.redrawn > 0)
        std::cout << "Samples without eggs drawn again: " << a.redrawn << "\n";
    printBootstrap(session::bootstrapResultOf(s, *a.bootstrap, true));
    for (const ParameterInterval& v : a.intervals) {
        // A name without parameter info yields null; its interval is then shown with 4 decimals.
        const LifeTableParameterInfo* info = lifeTableParameter(v.name);
        std::cout << "95% percentile interval of " << v.name << ": "
                  << intervalText(v.percentile, info ? info->decimals : 4) << "\n";
    }
}

} // namespace kolmar::cli
