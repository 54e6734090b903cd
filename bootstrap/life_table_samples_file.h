// SPDX-License-Identifier: GPL-3.0-or-later
// The file no. 11 of Kolmar's own life-table samples as the bootstrap on
// those samples writes it while its replicates run: the head (title, mode,
// B, n), the record of each sample b with R0(b) and λ(b), formatted block by
// block on the threads that run the replicates and joined in sample order,
// and the closing statistics; byte for byte lifeTableFile11(f, dateText)
// whatever the number of threads.
#pragma once

#include <string>

#include "bootstrap/boot_driver.h"
#include "bootstrap/boot_file11.h"

namespace kolmar {

SamplesFile lifeTableSamplesFile(const std::string& path, const BootFile11& f, const std::string& dateText);

} // namespace kolmar
