// SPDX-License-Identifier: GPL-3.0-or-later
// The screenshot walk on the screen the test program was given, with every
// main-window state also at the size the window opens at: the lines of its
// text dumps that record a chart text shown elided or a label cut.
#pragma once

#include <QStringList>

namespace kolmar::uitest {

// Runs the walk from the project's folder into a temporary folder; the
// files it wrote (their names) and the elided or cut texts ("file: line").
struct WalkResult {
    int status = -1;
    QStringList files;
    QStringList notWhole;
};
WalkResult walkAndFindCutTexts();

// The check of a test program: the walk ran, took the opening-size states,
// and every text of every dump is whole (QtTest's checks, in a test slot).
void verifyEveryTextWhole();

} // namespace kolmar::uitest
