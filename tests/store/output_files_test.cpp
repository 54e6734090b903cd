// SPDX-License-Identifier: GPL-3.0-or-later
// Output files are written whole or not at all: under a temporary name
// beside the final one, renamed over the older file only once whole, and the
// files of one command together.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>

#include "store/errors.h"
#include "store/native_files.h"
#include "store/output_files.h"
#include "store/output_streams.h"
#include "support/test_support.h"

namespace kolmar::test {
namespace {

// Removes an injected fault at the end of a test, also when it fails.
struct Fault {
    explicit Fault(OutputFault f) { setOutputFault(std::move(f)); }
    ~Fault() { setOutputFault(std::nullopt); }
};

// A folder holding the older a.txt and b.txt of an earlier run.
struct Folder {
    TempDir dir;
    Folder()
    {
        writeText(dir.file("a.txt"), "older a\r\n");
        writeText(dir.file("b.txt"), "older b\r\n");
    }
    std::string file(const std::string& name) const { return dir.file(name); }
    std::map<std::string, std::string> state() const { return folderState(dir.path().string()); }
};

void expectOutputError(const std::function<void()>& action, const std::string& message)
{
    try {
        action();
        ADD_FAILURE() << "no OutputError, expected: " << message;
    } catch (const OutputError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST(OutputFiles, AFileReplacesTheOlderOneOnlyWhenWhole)
{
    Folder f;
    writeOutputFile(f.file("a.txt"), "new a\r\n");
    auto expected = f.state();
    EXPECT_EQ(expected.at("a.txt"), "new a\r\n");
    EXPECT_EQ(expected.size(), 2u) << "no temporary is left";

    // The device fills up after 10 bytes of a.txt.
    Fault full({OutputFault::DeviceFull, "a.txt", 10});
    expectOutputError([&] { writeOutputFile(f.file("a.txt"), std::string(100, 'x')); },
                      "Cannot write the output file " + f.file("a.txt"));
    EXPECT_EQ(f.state(), expected);
    writeOutputFile(f.file("b.txt"), "new b\r\n"); // another file is not hit
    expected["b.txt"] = "new b\r\n";
    EXPECT_EQ(f.state(), expected);
}

// Paths are UTF-8 on every system: a folder and a file whose names have a
// space and letters outside ASCII are created, replaced and read under the
// very names given, also where the system's own calls take UTF-16.
TEST(OutputFiles, NamesWithSpacesAndLettersOutsideAscii)
{
    TempDir dir;
    const std::string folder = dir.file("Daten und L\xc3\xa4ufe \xce\xb1");
    const std::string path = folder + "/r\xc3\xa9sultat_00.txt";
    std::filesystem::create_directory(nativePath(folder));
    writeOutputFile(path, "first\r\n");
    writeOutputFile(path, "second\r\n");
    EXPECT_EQ(readText(path), "second\r\n");
    const auto state = folderState(folder);
    ASSERT_EQ(state.size(), 1u) << "no temporary is left";
    EXPECT_EQ(state.begin()->first, "r\xc3\xa9sultat_00.txt");
    std::FILE* f = openFile(path, "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

TEST(OutputFiles, FilesThatCannotBeCreated)
{
    Folder f;
    const auto before = f.state();
    {
        Fault denied({OutputFault::CannotCreate, "a.txt", 0});
        expectOutputError([&] { writeOutputFile(f.file("a.txt"), "x"); },
                          "Cannot create the output file " + f.file("a.txt"));
    }
    std::filesystem::create_directory(f.file("c.txt")); // a folder takes the name
    expectOutputError([&] { writeOutputFile(f.file("c.txt"), "x"); }, "Cannot create the output file " + f.file("c.txt"));
    expectOutputError([&] { writeOutputFile(f.file("no folder/d.txt"), "x"); },
                      "Cannot create the output file " + f.file("no folder/d.txt"));
    std::filesystem::remove(f.file("c.txt"));
    EXPECT_EQ(f.state(), before);

#ifndef _WIN32
    // A folder without write permission; root may write anywhere, so there
    // the injected failure above stands for it.
    if (geteuid() == 0)
        return;
    ::chmod(f.dir.path().c_str(), 0555);
    expectOutputError([&] { writeOutputFile(f.file("a.txt"), "x"); }, "Cannot create the output file " + f.file("a.txt"));
    ::chmod(f.dir.path().c_str(), 0755);
    EXPECT_EQ(f.state(), before);
#endif
}

TEST(OutputFiles, ACommandPutsItsFilesInPlaceTogether)
{
    Folder f;
    const auto before = f.state();
    {
        OutputCommand command;
        writeOutputFile(f.file("a.txt"), "new a\r\n");
        writeOutputFile(f.file("c.txt"), "new c\r\n");
        EXPECT_EQ(f.state().size(), 4u) << "two temporaries wait beside the older files";
        EXPECT_EQ(f.state().at("a.txt"), "older a\r\n");
    } // not completed: a failure or a cancel
    EXPECT_EQ(f.state(), before);

    {
        OutputCommand outer;
        {
            OutputCommand inner;
            writeOutputFile(f.file("a.txt"), "new a\r\n");
            inner.complete();
        }
        {
            OutputCommand cancelled;
            writeOutputFile(f.file("b.txt"), "new b\r\n");
        }
        EXPECT_EQ(f.state().at("a.txt"), "older a\r\n") << "the outer command is still running";
        outer.complete();
    }
    auto expected = before;
    expected["a.txt"] = "new a\r\n";
    EXPECT_EQ(f.state(), expected);
}

TEST(OutputFiles, AFailingFileOfACommandLeavesEveryFileAsItWas)
{
    Folder f;
    const auto before = f.state();
    {
        Fault full({OutputFault::DeviceFull, "b.txt", 3});
        OutputCommand command;
        writeOutputFile(f.file("a.txt"), "new a\r\n");
        EXPECT_THROW(writeOutputFile(f.file("b.txt"), "new b\r\n"), OutputError);
    }
    EXPECT_EQ(f.state(), before);

    // A folder that takes a final name while the command runs: none of the
    // files is put in place.
    {
        OutputCommand command;
        writeOutputFile(f.file("a.txt"), "new a\r\n");
        writeOutputFile(f.file("c.txt"), "new c\r\n");
        std::filesystem::create_directory(f.file("c.txt"));
        expectOutputError([&] { command.complete(); }, "Cannot create the output file " + f.file("c.txt"));
    }
    std::filesystem::remove(f.file("c.txt"));
    EXPECT_EQ(f.state(), before);
}

TEST(OutputFiles, StreamsThatStayOpen)
{
    Folder f;
    const auto before = f.state();
    {
        // A report given up, and one left open when its store goes: neither
        // replaces the older file.
        ReportStream report;
        report.open(f.file("a.txt"));
        report.out().line("part of a report");
        report.flush();
        report.discard();
        ReportStream open;
        open.open(f.file("b.txt"));
        open.out().line("part of a report");
        open.flush();
    }
    EXPECT_EQ(f.state(), before);
    {
        ReportStream report;
        report.open(f.file("a.txt"));
        report.out().line("a whole report");
        report.close();
        FlowRecord flow; // put in place when it goes, the end of the program
        flow.open(f.file("flow.txt"));
        flow.enter("life01");
        EXPECT_EQ(f.state().at("a.txt"), "a whole report\r\n");
    }
    auto expected = before;
    expected["a.txt"] = "a whole report\r\n";
    expected["flow.txt"] = "In Sub life01\r\n";
    EXPECT_EQ(f.state(), expected);

    // A flow record that goes through a failure is not put in place.
    try {
        FlowRecord flow;
        flow.open(f.file("flow2.txt"));
        flow.enter("life01");
        throw OutputError("a failure elsewhere");
    } catch (const OutputError&) {
    }
    EXPECT_EQ(f.state(), expected);
}

} // namespace
} // namespace kolmar::test
