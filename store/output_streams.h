// The two streams that stay open across routines: the flow record
// ("In Sub <routine>" lines) and the report stream, the one text report open
// at a time, to which the report writers append in turn. Copying a stream
// yields a closed one, so a copied store never writes to another's files.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "reports/print_layout.h"

namespace kolmar {

class OpenFile {
public:
    OpenFile() = default;
    OpenFile(const OpenFile&) {}
    OpenFile& operator=(const OpenFile&) { return *this; }
    OpenFile(OpenFile&&) noexcept = default;
    OpenFile& operator=(OpenFile&&) noexcept = default;
    ~OpenFile() = default;

    void open(const std::string& path);   // creates the file anew; throws OutputError
    void write(const std::string& bytes); // appends; throws OutputError
    void close();                         // throws OutputError
    bool isOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::string path_;
};

class FlowRecord {
public:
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
    bool isOpen() const { return file_.isOpen(); }

private:
    OpenFile file_;
    Printer printer_;
};

} // namespace kolmar
