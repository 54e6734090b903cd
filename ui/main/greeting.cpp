// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/greeting.h"

namespace kolmar::ui {

namespace {

constexpr const char* kGreetings[6][4] = {
    {"Buenos dias!", "Buenas tardes!", "Buenas noches!", "Gute Nacht!"},
    {"Guten Morgen!", "Guten Tag!", "Guten Abend!", "Gute Nacht!"},
    {"Good morning!", "Good afternoon!", "Good evening!", "Good night!"},
    {"How do you do?", "How are you?", "Hi......!", "Go bed!"},
    {"Wie geht's?", "Alles Gutes!", "Good evening!", "Good night!"},
    {"Como esta Vd.?", "Good afternoon!", "Good evening!", "Good night!"},
};

int column(int hour)
{
    if (hour >= 5 && hour < 8)
        return 0;
    if (hour >= 8 && hour < 17)
        return 1;
    if (hour >= 17 && hour < 21)
        return 2;
    return 3;
}

} // namespace

std::string Greeting::text(int cycle, int hour)
{
    const int block = cycle < 0 ? 0 : (cycle / 10) % 6;
    return kGreetings[block][column(hour)];
}

std::string Greeting::tick(int hour)
{
    if (ticks_ > 2000)
        return "Herzlichen Gruessen!";
    ++ticks_;
    cycle_ = cycle_ >= 59 ? 0 : cycle_ + 1;
    return text(cycle_, hour);
}

bool IntroductionOnce::due(double secondsSinceStart)
{
    if (pending_ && secondsSinceStart > 15) {
        pending_ = false;
        return true;
    }
    return false;
}

} // namespace kolmar::ui
