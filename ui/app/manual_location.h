// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user manual is read: the installed copy beside the program
// (<prefix>/share/doc/kolmar/html), else the copy that scripts/build-docs.sh
// built in the source folder. Plain C++, so the choice is tested without a
// window.
#pragma once

#include <filesystem>
#include <optional>

namespace kolmar::ui {

// The manual's first page, or nothing when neither copy exists.
// `programFolder`: the folder of the running program; `sourceFolder`: the
// folder of the sources it was built from.
std::optional<std::filesystem::path> manualIndex(const std::filesystem::path& programFolder,
                                                 const std::filesystem::path& sourceFolder);

} // namespace kolmar::ui
