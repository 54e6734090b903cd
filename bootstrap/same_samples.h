// SPDX-License-Identifier: GPL-3.0-or-later
// Which samples the bootstrap takes: after step 3 or 3a (a file 10 or 10A
// read) the life table's samples of file no. 11, whatever the answer to
// "Same bootstrap samples =?"; before, those samples only when the answer
// asks for them, else its own. The session's steps add the life table's own
// draws (session/step_state.h); the core's questions and step 4 read it here.
#pragma once

namespace kolmar {

constexpr bool takesFile11Samples(bool askedSame, bool stepRead) { return askedSame || stepRead; }

} // namespace kolmar
