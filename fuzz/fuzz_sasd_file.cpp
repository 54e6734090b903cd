// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a stable age-stage distribution file (10 and 10A): the
// reader ends normally or with its own errors, never with anything else; an
// error that names a problem in the file names its place too; a file it
// takes has every age row and fits the store. The first three bytes choose
// the oldest age, the stage count and the cohort size; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "predation/sasd_file.h"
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
    if (size < 3)
        return 0;
    const int maxAge = data[0] % 64;
    const int m = kMinStages + data[1] % (kMaxStages - kMinStages + 1);
    const int cohortSize = 1 + data[2] % kMaxIndividuals;
    const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);

    static CohortStore store;
    for (const SasdVariant variant : {SasdVariant::File10, SasdVariant::File10A}) {
        try {
            const SasdFile f = parseSasdFile(text, variant, maxAge, m, cohortSize, "f.txt");
            require(f.Rx.size() == static_cast<std::size_t>(maxAge) + 1);
            require(f.LifeTableCohortSize == cohortSize);
            require(static_cast<int>(f.individuals.size()) == f.OvipRecordCount);
            for (const auto& r : f.individuals)
                require(r.k >= 1 && r.k <= kMaxIndividuals);
            store.StageCount = m;
            store.MaxAge = maxAge;
            storeSasdFile(store, f, variant);
        } catch (const SasdFileError& e) {
            require(!e.where().empty());
        } catch (const ProgramEnds& e) {
            require(e.title() == kSasdErrorTitle && !e.where().empty());
        }
    }
    return 0;
}
