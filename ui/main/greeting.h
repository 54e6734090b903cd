// SPDX-License-Identifier: GPL-3.0-or-later
// The greeting of the main window, changed by its 500 ms timer: after 2000
// ticks it stays "Herzlichen Gruessen!"; before, a cycle counter 0..59 picks a
// block of ten ticks (five seconds), and the hour of the day picks the column:
// early morning (5-8 h), day (8-17 h), evening (17-21 h) and night.
#pragma once

#include <string>

namespace kolmar::ui {

class Greeting {
public:
    // One tick of the timer at hour h (0..23): the text the label shows.
    std::string tick(int hour);

    int ticks() const { return ticks_; }
    int cycle() const { return cycle_; }
    void setCounters(int ticks, int cycle) { ticks_ = ticks; cycle_ = cycle; }

    // The greeting of a cycle counter at an hour.
    static std::string text(int cycle, int hour);

private:
    int ticks_ = 0;
    int cycle_ = 0;
};

// The introduction panel replaces the decorative picture once, when more
// than 15 seconds have passed since the start.
class IntroductionOnce {
public:
    // True at the first tick past 15 seconds, false before and after.
    bool due(double secondsSinceStart);

private:
    bool pending_ = true;
};

} // namespace kolmar::ui
