// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tool_data_file.h"

#include "input/check_data.h"
#include "input/item_reader.h"
#include "input/open_data_file.h"
#include "input/read_data_file.h"
#include "store/print_layout.h"

namespace kolmar {

void readToolDataFile(CohortStore& own, const std::string& path)
{
    own.DataFilePath = path;
    own.OutputBase = outputBase(path);
    const std::string text = readWholeFile(path);
    const std::string name = fileNameOf(path);
    checkDataText(own, text, name);
    countSexesText(own, text, name);
    readDataText(own, text, ReadPass::Basic, name);
}

std::string withoutFirstCharacter(double v) { return strForm(v).substr(1); }

} // namespace kolmar
