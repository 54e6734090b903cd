// SPDX-License-Identifier: GPL-3.0-or-later
// Stage names inside output file names. A stage name is written into reports
// exactly as read, but in a file name it may only add to the name of a file in
// the data file's folder: characters that a file system takes as separators,
// wildcards or device syntax (/ \ : * ? " < > |) and every control character
// become "_", and a name that would still be ".", ".." or empty becomes "_".
#pragma once

#include <string>

namespace kolmar {

std::string safeFileNamePart(std::string name);

} // namespace kolmar
