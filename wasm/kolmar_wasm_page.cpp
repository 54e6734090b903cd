// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own functions of the binding: the core's number texts (the one
// formatter of every number the page shows), the full stage names of a data
// file and the data file of one specific bootstrap sample.
#include "wasm/kolmar_wasm_page.h"

#include <cmath>
#include <stdexcept>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "input/data_items.h"
#include "input/dialogs.h"
#include "input/recording_dialogs.h"
#include "input/item_reader.h"
#include "input/open_data_file.h"
#include "reports/result_tables.h"
#include "session/data_tools.h"
#include "session/store_text.h"
#include "store/errors.h"

using emscripten::val;

namespace kolmar::wasm {

std::string pageText(const std::string& bytes) { return session::storeTextUtf8(bytes); }

val messageOf(const ProgramEnds& e)
{
    val m = val::object();
    m.set("title", e.title());
    m.set("text", e.text());
    m.set("where", e.where());
    return m;
}

double shown(double v) { return std::isfinite(v) && v != kNoValue ? v : std::nan(""); }

namespace {

val limitsOf(const Limits& l)
{
    val v = val::object();
    v.set("lower", shown(l.lower));
    v.set("upper", shown(l.upper));
    v.set("text", intervalText(l));
    return v;
}

} // namespace

val intervalsOf(const std::vector<ParameterInterval>& intervals)
{
    val out = val::array();
    for (const ParameterInterval& p : intervals) {
        val v = val::object();
        v.set("name", p.name);
        v.set("estimate", shown(p.estimate));
        v.set("mean", shown(p.mean));
        v.set("se", shown(p.se));
        v.set("percentile", limitsOf(p.percentile));
        v.set("bca", limitsOf(p.bca));
        out.call<void>("push", v);
    }
    return out;
}

val bytesOf(const std::string& bytes)
{
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
}

val tableOf(const std::string& caption, const TextTable& t)
{
    val v = val::object();
    v.set("caption", caption);
    v.set("label", captionLabel(caption));
    v.set("accessKey", captionAccessKey(caption));
    v.set("fileName", captionFileName(caption));
    // rows: each cell's full text (the file's); shown: the text rounded as
    // the views round it (the same where a cell is not rounded).
    val rows = val::array(), shown = val::array();
    for (int r = 0; r < t.rows(); ++r) {
        val row = val::array(), shownRow = val::array();
        for (int c = 0; c < t.cols(); ++c) {
            row.call<void>("push", pageText(t.full(r, c)));
            shownRow.call<void>("push", pageText(t.at(r, c)));
        }
        rows.call<void>("push", row);
        shown.call<void>("push", shownRow);
    }
    v.set("rows", rows);
    v.set("shown", shown);
    v.set("tsv", pageText(tabSeparated(t)));
    v.set("csv", bytesOf(commaSeparated(t)));
    return v;
}

std::vector<std::string> fullStageNames(const CohortStore& header)
{
    const int m = header.StageCount;
    std::vector<std::string> names;
    for (int j = 1; j <= m; ++j)
        names.push_back(header.StageName(1, static_cast<std::size_t>(j)));
    names.push_back(header.StageName(2, static_cast<std::size_t>(m)));
    return names;
}

namespace {

std::vector<std::string> namesInFile(const std::string& dataFile)
{
    DataItems items(readWholeFile(dataFile));
    CohortStore header;
    readHeader(items, header);
    return fullStageNames(header);
}

} // namespace

FullStageNames::FullStageNames(CohortStore& s) : s_(s)
{
    const std::vector<std::string> full = namesInFile(s.DataFilePath);
    for (std::size_t j = 1; j <= full.size(); ++j) {
        kept_.push_back(s.StageName(1, j));
        s.StageName(1, j) = full[j - 1];
    }
}

FullStageNames::~FullStageNames()
{
    for (std::size_t j = 1; j <= kept_.size(); ++j)
        s_.StageName(1, j) = kept_[j - 1];
}

namespace {

std::string option(const val& o, const char* key)
{
    const val v = o[key];
    return v.isString() ? v.as<std::string>() : std::string();
}

// The full stage names of a data file's columns, read from its header.
val stageNames(val o)
{
    return outcome([&](val& r) {
        val names = val::array();
        for (const std::string& n : namesInFile(option(o, "dataFile")))
            names.call<void>("push", pageText(n));
        r.set("stages", names);
    });
}

// The data file of the one bootstrap sample a sample record lists.
val sample(val o)
{
    return outcome([&](val& r) {
        // Every report taken as OK; the page asks nothing.
        RecordingDialogs dialogs({"no answer was given to the question ", "no answer was given to "});
        const std::string record = option(o, "record");
        const std::optional<std::string> written = session::writeSpecificSample(option(o, "dataFile"), record, dialogs);
        if (!written)
            throw std::runtime_error("the sample record " + record + " was not taken");
        r.set("written", *written);
    });
}

} // namespace

} // namespace kolmar::wasm

EMSCRIPTEN_BINDINGS(kolmar_page)
{
    emscripten::function("numberText", &kolmar::generalText);
    emscripten::function("roundedNumberText", &kolmar::roundedText);
    emscripten::function("stageNames", &kolmar::wasm::stageNames);
    emscripten::function("sample", &kolmar::wasm::sample);
}
