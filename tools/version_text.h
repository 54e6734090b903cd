// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version text, shown on the main window and appended to the
// project line of the data files that the tools write.
#pragma once

namespace kolmar {

inline constexpr const char* VersionText = "Ver. 10/15/2025";

} // namespace kolmar
