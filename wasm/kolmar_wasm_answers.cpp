// SPDX-License-Identifier: GPL-3.0-or-later
// The session's checks of the answers the page's user types, for the page
// to refuse an answer before a command runs, with the session's one text
// for each refusal (the text kolmar-cli gives for the same answer):
// answerFaults({replicates, sampleSize}) gives {replicates, sampleSize},
// each the fault's text, or empty where the answer is taken or not given.
#include <optional>
#include <string>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "session/answers.h"

using emscripten::val;

namespace kolmar::wasm {

namespace {

val answerFaults(val o)
{
    val r = val::object();
    const auto check = [&](const char* key, std::optional<std::string> (*fault)(const std::string&)) {
        const val v = o[key];
        const std::string text = v.isString() ? v.as<std::string>() : std::string();
        r.set(key, text.empty() ? std::string() : fault(text).value_or(std::string()));
    };
    check("replicates", &session::replicatesFault);
    check("sampleSize", &session::sampleSizeFault);
    r.set("ok", true);
    return r;
}

} // namespace

} // namespace kolmar::wasm

EMSCRIPTEN_BINDINGS(kolmar_answers)
{
    emscripten::function("answerFaults", &kolmar::wasm::answerFaults);
}
