// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of a command run with its answers given: every box that only
// reports is acknowledged (OK where offered, otherwise No), and a question
// the answers left out stops the benchmark.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "input/open_data_file.h"

namespace kolmar::bench {

class ReportBoxes : public Dialogs {
public:
    Answer messageBox(const std::string&, Buttons buttons, const std::string&) override
    {
        return buttons == Buttons::OK || buttons == Buttons::OKCancel ? Answer::OK : Answer::No;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string& title, const std::string&) override
    {
        throw std::logic_error("unexpected question: " + title);
    }
    std::string openFile(const std::string& title) override
    {
        throw std::logic_error("unexpected file dialog: " + title);
    }
};

// Step 1 with no flow record, time unit 1 and the given file.
inline OpenDataFileOptions stepOne(const std::string& dataFile)
{
    OpenDataFileOptions o;
    o.dataFile = dataFile;
    return o;
}

} // namespace kolmar::bench
