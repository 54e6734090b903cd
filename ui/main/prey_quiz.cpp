// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/prey_quiz.h"

#include <cmath>

#include "session/session.h"
#include "store/print_layout.h"

namespace kolmar::ui {

QuizResult judgeQuizAnswer(const std::string& answer, int cohortSize, double c0)
{
    QuizResult r;
    if (answer.empty())
        return r;
    const double exact = cohortSize * c0;
    const double rounded = roundTo(exact, 3);
    r.correctAnswer = displayNumber(rounded);
    const double given = leadingNumber(answer).value_or(0);
    if (given == rounded)
        r.verdict = QuizVerdict::Excellent;
    else if (std::fabs(given - exact) < 0.05 * std::fabs(exact))
        r.verdict = QuizVerdict::NotBad;
    else
        r.verdict = QuizVerdict::Wrong;
    return r;
}

const char* verdictText(QuizVerdict v)
{
    switch (v) {
    case QuizVerdict::AnswerNeeded: return "Answer needed!";
    case QuizVerdict::Excellent: return "Excellent!";
    case QuizVerdict::NotBad: return "Not bad at all!";
    case QuizVerdict::Wrong: return "Wrong!";
    }
    return "";
}

} // namespace kolmar::ui
