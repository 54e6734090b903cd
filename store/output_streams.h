// SPDX-License-Identifier: GPL-3.0-or-later
// The two streams that stay open across routines: the flow record
// ("In Sub <routine>" lines) and the report stream, the one text report open
// at a time, to which the report writers append in turn. Copying a stream
// yields a closed one, so a copied store never writes to another's files.
#pragma once

#include <string>

#include "store/print_layout.h"
#include "store/output_files.h"

namespace kolmar {

// An output file that stays open while several routines write to it; it is
// put in place when closed (see store/output_files.h). A copy is closed.
class OpenFile {
public:
    OpenFile() = default;
    OpenFile(const OpenFile&) {}
    OpenFile& operator=(const OpenFile&) { return *this; }
    OpenFile(OpenFile&&) noexcept = default;
    OpenFile& operator=(OpenFile&&) noexcept = default;
    ~OpenFile() = default; // a file not closed is discarded

    void open(const std::string& path);   // closes an open one first; throws OutputError
    void write(const std::string& bytes); // appends; throws OutputError
    void close();                         // throws OutputError
    void discard() noexcept { file_.discard(); }
    bool isOpen() const { return file_.isOpen(); }
    const std::string& path() const { return file_.path(); }

private:
    OutputFile file_;
};

class FlowRecord {
public:
    FlowRecord() = default;
    FlowRecord(const FlowRecord&) = default;
    FlowRecord& operator=(const FlowRecord&) = default;
    FlowRecord(FlowRecord&&) noexcept = default;
    FlowRecord& operator=(FlowRecord&&) noexcept = default;
    // The record of the program flow is put in place when the program ends,
    // unless it ends through a failure.
    ~FlowRecord();

    void open(const std::string& path);
    void enter(const char* routine);
    void close() { file_.close(); }
    bool isOpen() const { return file_.isOpen(); }

private:
    OpenFile file_;
};

class ReportStream {
public:
    void open(const std::string& path);
    // The print layout of the open report; appended text reaches the file
    // at the latest when the report is closed.
    Printer& out() { return printer_; }
    void flush();
    void close();
    // The report is given up: the older report of that name stays.
    void discard() noexcept;
    bool isOpen() const { return file_.isOpen(); }

private:
    OpenFile file_;
    Printer printer_;
};

} // namespace kolmar
