// SPDX-License-Identifier: GPL-3.0-or-later
// The question after each Basic Run: the total number of prey killed by the
// cohort, P·C0. The correct answer is P·C0 rounded to 3 decimals (halves to
// even); an answer equal to it is "Excellent!", one within 5% of the exact
// product "Not bad at all!", any other "Wrong!".
#pragma once

#include <string>

namespace kolmar::ui {

enum class QuizVerdict { AnswerNeeded, Excellent, NotBad, Wrong };

struct QuizResult {
    QuizVerdict verdict = QuizVerdict::AnswerNeeded;
    std::string correctAnswer; // the rounded product in general form
};

QuizResult judgeQuizAnswer(const std::string& answer, int cohortSize, double c0);

const char* verdictText(QuizVerdict v);

} // namespace kolmar::ui
