// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli group DATAFILE --start S --end E --name NAME [--time-unit T]:
// step 1 (both checks), the Basic Run (its reports and data files are
// written next to the data file), then stages S..E merged into one stage
// named NAME. S and E are read as the input boxes read them and must obey
// their bounds (1 <= S < E < m). Prints the path of the grouped data file.
#include <iostream>
#include <memory>

#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "input/data_items.h"
#include "input/item_reader.h"
#include "input/open_data_file.h"
#include "lifetable/basic_run.h"
#include "store/print_layout.h"
#include "tools/stage_grouping.h"

namespace kolmar::cli {

namespace {

struct GroupOptions {
    std::string dataFile;
    std::string start, end, name;
    std::string timeUnit = "1";
};

// The stage count m of the data file's header.
int stageCountOf(const std::string& dataFile)
{
    DataItems items(readWholeFile(dataFile));
    CohortStore header;
    readHeader(items, header);
    return header.StageCount;
}

void runGroup(const GroupOptions& o)
{
    const int m = stageCountOf(o.dataFile);
    const std::optional<int> start = groupStartAnswer(o.start, m);
    if (!start)
        throw UsageError("--start must be a stage from 1 to " + plainForm(m - 1) + ", not \"" + o.start + "\"");
    const std::optional<int> end = groupEndAnswer(o.end, *start, m);
    if (!end)
        throw UsageError("--end must be a stage from " + plainForm(*start + 1) + " to " + plainForm(m - 1) +
                         ", not \"" + o.end + "\"");
    if (!acceptableGroupName(o.name))
        throw UsageError("--name must not be blank nor hold a comma, a double quote or a line break");

    CohortStore s;
    NoticeDialogs dialogs;
    OpenDataFileOptions open;
    open.timeUnit = timeUnitValue(o.timeUnit);
    open.dataFile = o.dataFile;
    if (openDataFile(s, open, dialogs).outcome != OpenOutcome::ReportOpened)
        throw UsageError("the data file was not opened");
    BasicRun(s);

    const std::string written = groupStages(s, {*start, *end, o.name}, dialogs);
    std::cout << written << "\n";
}

} // namespace

void addGroupCommand(CLI::App& app)
{
    auto options = std::make_shared<GroupOptions>();
    CLI::App* cmd = app.add_subcommand(
        "group", "Run step 1 and the Basic Run, then merge consecutive pre-adult stages into one stage");
    cmd->add_option("DATAFILE", options->dataFile, "the raw data file")->required();
    cmd->add_option("--start", options->start, "first stage of the group (1 <= S < m)")->required();
    cmd->add_option("--end", options->end, "last stage of the group (S < E < m)")->required();
    cmd->add_option("--name", options->name, "name of the merged stage")->required();
    addTimeUnitOption(*cmd, options->timeUnit);
    cmd->callback([options] { runGroup(*options); });
}

} // namespace kolmar::cli
