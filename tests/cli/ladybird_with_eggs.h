// SPDX-License-Identifier: GPL-3.0-or-later
// The bundled example and its egg record copied into a folder of their own,
// for a kolmar-cli run with --fecundity; file(suffix) reads one of the run's
// files.
#pragma once

#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace kolmar::test {

struct LadybirdWithEggs {
    TempDir dir;
    std::string data = dir.file("ladybird.txt");
    std::string eggs = dir.file("ladybird-fecundity.txt");
    LadybirdWithEggs()
    {
        std::filesystem::copy_file(sourcePath("examples/ladybird.txt"), data);
        std::filesystem::copy_file(sourcePath("examples/ladybird-fecundity.txt"), eggs);
    }
    std::string file(const char* suffix) const { return readText(dir.file(std::string("ladybird") + suffix)); }
};

} // namespace kolmar::test
