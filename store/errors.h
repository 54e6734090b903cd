// SPDX-License-Identifier: GPL-3.0-or-later
// The error types of the core. A data error ends the program: ProgramEnds
// carries the title and text of the message box that each front end shows
// (the desktop: a message box, then quit; the command line: stderr, status 3)
// and, where the reader knows it, the place in the file ("data.txt: line 14,
// item 7: '3x'"): the desktop shows it as the box's detailed text, the
// command line on a line of its own below the text.
#pragma once

#include <stdexcept>
#include <string>

namespace kolmar {

inline constexpr const char* kDataFileErrorTitle = "Error in data file";

class ProgramEnds : public std::runtime_error {
public:
    ProgramEnds(std::string title, std::string text, std::string where = {})
        : std::runtime_error(title + ": " + text), title_(std::move(title)), text_(std::move(text)),
          where_(std::move(where))
    {
    }
    const std::string& title() const { return title_; }
    const std::string& text() const { return text_; }
    // The place in the file; empty when unknown.
    const std::string& where() const { return where_; }

private:
    std::string title_;
    std::string text_;
    std::string where_;
};

// The user cancelled a dialog; the command ends without further effect.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("cancelled") {}
};

// An output file could not be created or written.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An input file could not be opened or read.
class InputFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kolmar
