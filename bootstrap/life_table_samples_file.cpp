// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/life_table_samples_file.h"

#include "bootstrap/life_table_samples.h"

namespace kolmar {

// Formats head and tail at once and leaves the sample records to a callback, which receives the
// samples as an argument and so keeps no reference to f.
SamplesFile lifeTableSamplesFile(const std::string& path, const BootFile11& f, const std::string& dateText)
{
    SamplesFile file;
    file.path = path;
    file.head = lifeTableFile11Head(f, dateText);
    file.tail = lifeTableFile11Tail(f);
    file.samples = [](std::string& piece, const BootFile11& samples, int first, int last) {
        appendLifeTableFile11Samples(piece, samples, first, last);
    };
    return file;
}

} // namespace kolmar
