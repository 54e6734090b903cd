// SPDX-License-Identifier: GPL-3.0-or-later
// A run that cannot write one of its files ends with its output error and
// leaves the folder exactly as it was: the older files of an earlier run
// unchanged, no new file, no temporary left behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "input/open_data_file.h"
#include "consumption/basic_run.h"
#include "store/errors.h"
#include "store/output_files.h"
#include "support/test_support.h"

namespace kolmar {
namespace {

using test::folderState;
using test::runCli;
using test::TempDir;

// The example after an earlier run with the flow record, whose main report
// has since been annotated by its user.
struct EarlierRun {
    TempDir dir;
    std::string data = dir.file("ladybird.txt");
    EarlierRun()
    {
        std::filesystem::copy_file(test::sourcePath("examples/ladybird.txt"), data);
        const auto r = runCli({"run", data, "--flow"});
        if (r.status != 0)
            throw std::runtime_error(r.err);
        test::writeText(dir.file("ladybird_00_Basic_Output.txt"), "the older report, with notes\r\n");
    }
    std::map<std::string, std::string> state() const { return folderState(dir.path().string()); }
};

TEST(WholeFiles, RunOnADeviceThatFillsUp)
{
#ifdef _WIN32
    GTEST_SKIP() << "the file size limit of a POSIX shell";
#endif
    EarlierRun f;
    const auto before = f.state();
    const auto r = test::runCliWithFileLimit({"run", f.data, "--flow"}, 4096);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("kolmar-cli: Cannot write the output file " + f.dir.path().string() + "/ladybird_", 0), 0u)
        << r.err;
    EXPECT_EQ(f.state(), before);
}

TEST(WholeFiles, RunWhereAFolderTakesTheNameOfAFile)
{
    EarlierRun f;
    const std::string taken = f.dir.file("ladybird_2_Fig_Age_lx_Kx_qx.txt");
    std::filesystem::remove(taken);
    std::filesystem::create_directory(taken);
    const auto before = f.state();
    const auto r = runCli({"run", f.data, "--flow"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "kolmar-cli: Cannot create the output file " + taken + "\n");
    EXPECT_EQ(f.state(), before);
}

// The Basic Run in this process with a failure injected at the write layer:
// the main report, a data file, a file that cannot be created.
TEST(WholeFiles, BasicRunWithAFailingFile)
{
    EarlierRun f;
    const auto before = f.state();
    const OutputFault faults[] = {
        {OutputFault::DeviceFull, "_00_Basic_Output.txt", 20000},
        {OutputFault::DeviceFull, "_Lifelong consumption_All sexes.txt", 10},
        {OutputFault::DeviceFull, "_0_Flow.txt", 0},
        {OutputFault::CannotCreate, "_2_Fig_Age_lx_Kx_qx.txt", 0},
        {OutputFault::CannotCreate, "_00_Basic_Output.txt", 0},
    };
    for (const OutputFault& fault : faults) {
        SCOPED_TRACE(fault.nameEnding);
        setOutputFault(fault);
        try {
            // As the command line does: the store goes with the failure.
            CohortStore s;
            test::ScriptedDialogs d;
            d.answers = {Answer::Yes, Answer::No}; // flow record; no specific sample
            d.inputs = {std::string("1")};
            d.files = {f.data};
            openDataFile(s, d);
            BasicRun(s);
            ADD_FAILURE() << "the run did not fail";
        } catch (const OutputError& e) {
            EXPECT_NE(std::string(e.what()).find("ladybird" + fault.nameEnding), std::string::npos) << e.what();
        }
        setOutputFault(std::nullopt);
        EXPECT_EQ(f.state(), before);
    }
}

} // namespace
} // namespace kolmar
