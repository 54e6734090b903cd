// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/new_analysis.h"

#include <exception>

namespace kolmar::session {

bool analysisOpen(const CohortStore& s) { return !s.DataFilePath.empty(); }

void closeAnalysis(CohortStore& s)
{
    // The store starts again even when its flow record cannot be put in place.
    std::exception_ptr failure;
    try {
        s.Flow.close();
    } catch (...) {
        failure = std::current_exception();
    }
    s = CohortStore{};
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace kolmar::session
