// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as bootstrap file no. 11: the reader ends normally or with
// its own errors, never with anything else; every error names its place in
// the file; a file it takes holds B samples of n serial numbers of the
// cohort, each with λ above 0 and R0 not 0; the items counted at once are
// those taken one by one. The first byte chooses the cohort size; the rest
// is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "bootstrap/boot_file11.h"
#include "bootstrap/file11_items.h"
#include "store/errors.h"

namespace {

using namespace kolmar;

void require(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int cohortSize = 1 + data[0] % 16;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t pos = 0, items = 0;
    while (nextFile11Item(text, pos))
        ++items;
    require(countFile11Items(text) == items);
    try {
        const BootFile11 f = readBootFile11Text(text, cohortSize, 1, "f.txt");
        require(f.B >= 2 && f.B <= kMaxBootCount && f.n == cohortSize);
        require(f.FileSample.size() == static_cast<std::size_t>(f.B) * static_cast<std::size_t>(f.n));
        for (const std::uint16_t k : f.FileSample)
            require(k >= 1 && k <= cohortSize);
        for (int b = 1; b <= f.B; ++b)
            require(f.BootLambda[static_cast<std::size_t>(b)] > 0 && f.BootR0[static_cast<std::size_t>(b)] != 0);
    } catch (const BootFileError& e) {
        require(!e.where().empty());
    } catch (const ProgramEnds& e) {
        require(e.title() == kBootR0ZeroTitle && !e.where().empty());
    }
    return 0;
}
