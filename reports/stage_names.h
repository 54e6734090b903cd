// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the stage columns j = 1..m+1 in Kolmar's own files and views
// (the reports laid out by the matrix report keep their four characters):
// the pre-adult stages j < m by their whole names in the data file, the
// female adults (j = m) "Female" and the male adults (j = m+1) "Male". Where
// two columns share a name, each of them carries its stage number:
// "Larva (2)", "Larva (3)".
#pragma once

#include <string>
#include <vector>

#include "store/cohort_store.h"

namespace kolmar {

// Cell j - 1 names column j.
std::vector<std::string> fullStageNames(const CohortStore& s);

} // namespace kolmar
