// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/data_check.h"

#include "input/data_items.h"
#include "input/item_reader.h"
#include "input/open_data_file.h"
#include "store/cohort_store.h"

namespace kolmar::session {

DataCheck checkDataFile(const std::string& dataFile, double timeUnit)
{
    CohortStore s;
    runCheckPasses(s, dataFile, timeUnit);
    return {s.FemaleCount, s.MaleCount, s.NCount, s.CohortSize, s.StageCount};
}

CohortStore dataFileHeader(const std::string& dataFile)
{
    DataItems items(readWholeFile(dataFile));
    CohortStore header;
    readHeader(items, header);
    return header;
}

} // namespace kolmar::session
