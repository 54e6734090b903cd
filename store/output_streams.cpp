// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/output_streams.h"

#include <exception>

#include "store/errors.h"

namespace kolmar {

void OpenFile::open(const std::string& path)
{
    close();
    file_.open(path);
}

void OpenFile::write(const std::string& bytes) { file_.write(bytes); }

void OpenFile::close() { file_.finish(); }

FlowRecord::~FlowRecord()
{
    if (!file_.isOpen() || std::uncaught_exceptions() > 0)
        return;
    try {
        file_.close();
    } catch (const OutputError&) {
        // Nothing is left to tell at the end of the program; the older
        // record stays.
    }
}

void FlowRecord::open(const std::string& path) { file_.open(path); }

void FlowRecord::enter(const char* routine)
{
    if (file_.isOpen())
        file_.write(std::string("In Sub ") + routine + "\r\n");
}

void ReportStream::open(const std::string& path)
{
    close();
    file_.open(path);
}

void ReportStream::flush()
{
    file_.write(printer_.take());
}

void ReportStream::close()
{
    if (file_.isOpen()) {
        flush();
        file_.close();
    }
    printer_.take();
}

void ReportStream::discard() noexcept
{
    file_.discard();
    printer_.take();
}

} // namespace kolmar
