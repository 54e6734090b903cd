// SPDX-License-Identifier: GPL-3.0-or-later
// What the page needs beside the commands: a data error and texts of the
// store as the page shows them, and the stage columns under the data file's own (full) stage
// names while the page's charts and tables are made.
#pragma once

#include <string>
#include <vector>

#include <emscripten/val.h>

#include "bootstrap/confidence_intervals.h"
#include "reports/result_tables.h"
#include "store/cohort_store.h"
#include "store/errors.h"

namespace kolmar::wasm {

// The data error that ended a command, as the desktop's message box shows
// it: {title, text, where} (where: the place in the file).
emscripten::val messageOf(const ProgramEnds& e);

// The result object of a command that may end with a data error: {ok,
// message} or {ok, failure}, and what body sets.
template <class Body>
emscripten::val outcome(const Body& body)
{
    emscripten::val r = emscripten::val::object();
    r.set("ok", false);
    try {
        body(r);
        r.set("ok", true);
    } catch (const ProgramEnds& e) {
        r.set("message", messageOf(e));
    } catch (const std::exception& e) {
        r.set("failure", std::string(e.what()));
    }
    return r;
}

// A text of the store for the page: UTF-8 as it is, other bytes taken as
// single-byte (Latin-1) text, as the desktop's windows show them.
std::string pageText(const std::string& bytes);

// A number for the page: NaN where the core has none.
double shown(double v);

// The bootstrap's table of a parameter each: {name, estimate, mean, se,
// percentile, bca}, the intervals {lower, upper, text}.
emscripten::val intervalsOf(const std::vector<ParameterInterval>& intervals);

// The bytes of a file for the page, as a Uint8Array over them.
emscripten::val bytesOf(const std::string& bytes);

// One table as the page shows it: its caption (with the access key marked
// by "&"), the caption as shown, the name part of its CSV file, the cells'
// full texts row by row (rows) and their texts rounded as the views round
// them (shown), the tab-separated text that "Copy" puts on the clipboard and
// the bytes of its CSV file, as the desktop copies and saves them.
emscripten::val tableOf(const std::string& caption, const TextTable& t);

// The names of the stage columns j = 1..m+1 as the data file writes them:
// the stages of type 1 (its adult stage, the female adults, in column m) and
// the adult stage of type 2 (the male adults) in column m+1.
std::vector<std::string> fullStageNames(const CohortStore& header);

// While it lives, StageName(1, j) of the store holds the full names read
// again from the data file (the reports keep four characters); the store's
// own names come back when it ends.
class FullStageNames {
public:
    explicit FullStageNames(CohortStore& s);
    ~FullStageNames();
    FullStageNames(const FullStageNames&) = delete;
    FullStageNames& operator=(const FullStageNames&) = delete;

private:
    CohortStore& s_;
    std::vector<std::string> kept_;
};

} // namespace kolmar::wasm
