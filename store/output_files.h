// SPDX-License-Identifier: GPL-3.0-or-later
// Every output file of Kolmar is written whole or not at all. A file is
// written beside its final name under a temporary name, flushed, and only
// then renamed over the older file of that name; a failure removes the
// temporary and leaves the older file as it was.
//
// A command that writes several files holds an OutputCommand while it runs:
// the files finished meanwhile wait under their temporary names and are put
// in place together when the command completes. A command that fails or is
// cancelled puts none of them in place. Commands may nest (a step inside a
// command-line run); the outermost one puts the files in place. Files
// finished outside any command are put in place at once.
//
// Failures throw OutputError naming the final path.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kolmar {

class OutputFile {
public:
    OutputFile() = default;
    OutputFile(OutputFile&&) noexcept;
    OutputFile& operator=(OutputFile&&) noexcept;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile(); // an unfinished file is discarded

    // Creates the temporary beside path; throws OutputError.
    void open(const std::string& path);
    // Appends; throws OutputError after discarding the file.
    void write(std::string_view bytes);
    // Flushes and closes the temporary, then puts it in place now or when the
    // running command completes; throws OutputError after discarding it.
    void finish();
    // Removes the temporary; the older file stays as it was.
    void discard() noexcept;

    bool isOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }

private:
    [[noreturn]] void fail(const char* what);

    std::FILE* file_ = nullptr;
    std::string path_;      // the final name
    std::string temporary_; // the name it is written under
    std::size_t written_ = 0;
};

// Writes a whole output file, replacing an older one. Throws OutputError.
void writeOutputFile(const std::string& path, std::string_view bytes);

class OutputCommand {
public:
    OutputCommand();
    ~OutputCommand(); // without complete(): the files it holds are discarded
    OutputCommand(const OutputCommand&) = delete;
    OutputCommand& operator=(const OutputCommand&) = delete;

    // The command succeeded: its files are put in place (by the outermost
    // command), and files finished later are no longer held. Throws
    // OutputError when one cannot be put in place; none is when a final name
    // is taken by a folder.
    void complete();

private:
    std::size_t first_; // the first of the waiting files that belongs to this command
    bool done_ = false;
};

// For tests: an output device that fails. Every output file whose final path
// ends with `nameEnding` cannot be created (CannotCreate), or takes only
// `room` bytes before the device is full (DeviceFull).
struct OutputFault {
    enum Kind { CannotCreate, DeviceFull };
    Kind kind = DeviceFull;
    std::string nameEnding;
    std::size_t room = 0;
};
void setOutputFault(std::optional<OutputFault> fault);

} // namespace kolmar
