// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "input/item_reader.h"
#include "tools/data_file_header.h"

namespace kolmar {
namespace {

// Every stage name a data file can hold comes back from the line a tool
// writes, the last one of a line too (an empty last item would vanish).
TEST(DataFileHeader, StageNamesReadBackAsWritten)
{
    for (const std::string& name : {std::string("Larva"), std::string(""), std::string("L1, L2"), std::string(" a "),
                                    std::string("a\"b"), std::string("\tx")}) {
        ItemReader r(stageNameItem("F") + "," + stageNameItem(name) + "\r\n" + stageNameItem(name) + "\r\n");
        EXPECT_EQ(r.next(), "F");
        EXPECT_EQ(r.next(), name) << "[" << name << "] at the end of a line";
        EXPECT_EQ(r.next(), name) << "[" << name << "] alone on a line";
    }
}

} // namespace
} // namespace kolmar
