// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the tests: scripted dialog answers, a fresh temporary
// folder per test, small file helpers.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "input/dialogs.h"
#include "store/native_files.h"

namespace kolmar::test {

// Answers dialogs from a script, in order; records every prompt shown.
class ScriptedDialogs : public Dialogs {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> inputs;
    std::deque<std::string> files;
    std::vector<std::string> shownTitles;
    std::vector<std::string> shownPrompts;

    Answer messageBox(const std::string& prompt, Buttons buttons, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::string openFile(const std::string& title) override;
};

// A new empty folder under the system's temporary folder, removed at exit of scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return utf8Path(path_ / nativePath(name)); }

private:
    std::filesystem::path path_;
};

void writeText(const std::string& path, const std::string& text);
std::string readText(const std::string& path);
// Lines joined with CR LF, as Kolmar writes them (a CR LF after the last line too).
std::string crlf(const std::vector<std::string>& lines);
std::string sourcePath(const std::string& relative);

struct CommandResult {
    int status = 0;
    std::string out;
    std::string err;
};
// Runs kolmar-cli with the given arguments (each quoted for the shell).
CommandResult runCli(const std::vector<std::string>& args);
// The same on a device where no file can grow beyond `bytes` (a multiple of
// 512): writing more fails as on a device that is full.
CommandResult runCliWithFileLimit(const std::vector<std::string>& args, std::size_t bytes);

// Every entry of a folder, hidden ones too, by name: a file's content, or
// "<folder>" for a folder.
std::map<std::string, std::string> folderState(const std::string& folder);

} // namespace kolmar::test
