// SPDX-License-Identifier: GPL-3.0-or-later
// The sayings shown by the desktop program: the main window's quotation list
// with the introduction text after it, the quiz window's saying on theory and
// observation, and the dedication's four sayings about teachers. Every saying
// is by a writer, philosopher or scientist long dead, and carries the
// author's name. Plain C++, so the choice rules can be checked without a window.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kolmar::ui {

struct Saying {
    std::string_view text;
    std::string_view author;
};

// "text — author".
std::string sayingWithAuthor(const Saying& saying);

// Number of quotations in the main window's list (indices 0..52).
inline constexpr int QuoteCount = 53;
// Index of the introduction text in the list, right after the quotations.
inline constexpr int IntroductionIndex = 53;

// The 53 quotations with their authors.
const std::array<Saying, QuoteCount>& quoteSayings();

// The main window's list: the 53 quotations ("text — author") at 0..52 and
// the introduction text at 53.
const std::vector<std::string>& quoteList();

// The short introduction to the steps of an analysis (the list's index 53).
const std::string& introductionText();

// A random quotation's index from a uniform number u in [0, 1): 52·u rounded
// to the nearest integer, a half going to the even one. 0 and 52 are reached
// half as often as the others.
int randomQuoteIndex(double u);

// The quiz window's saying on theory and observation.
const Saying& quizSaying();
std::string quizQuotation();

// The dedication's four sayings about teachers.
const std::array<Saying, 4>& dedicationSayings();

// Which of the four sayings (0..3) the dedication shows for a uniform number
// r in [0, 1): r < 0.1 and 0.2 <= r < 0.3 the first, 0.1 <= r < 0.2 the
// second, 0.3 <= r < 0.9 the third, r >= 0.9 the fourth.
int dedicationSayingIndex(double r);

} // namespace kolmar::ui
