// SPDX-License-Identifier: GPL-3.0-or-later
// A number as the page's views show it: rounded by the core's one table of
// view decimals (reports/view_decimals.h), by the name the table gives the
// value ("l(x)", "e(x,j)", "psi", "ln omega", "bootstrap" for a bootstrap
// statistic); the full value beside it is numberText's.
#include <stdexcept>
#include <string>

#include <emscripten/bind.h>

#include "session/views.h"

namespace kolmar::wasm {

namespace {

std::string viewNumberText(double v, const std::string& name)
{
    const ViewDecimals* d = viewDecimalsNamed(name);
    if (!d)
        throw std::invalid_argument("no view value " + name);
    return shownText(v, d->form);
}

} // namespace

} // namespace kolmar::wasm

EMSCRIPTEN_BINDINGS(kolmar_views)
{
    emscripten::function("viewText", &kolmar::wasm::viewNumberText);
}
