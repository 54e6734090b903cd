// SPDX-License-Identifier: GPL-3.0-or-later
// The question shown after each Basic Run, "Total number of preys killed":
// the user estimates P·C0; "Submit" reveals the correct answer and a verdict,
// "Continue" hides the window, "End" ends the program. Only its top row shows
// until an answer is submitted.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kolmar::ui {

class WindowHub;

class PreyQuizWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreyQuizWindow(WindowHub& hub, QWidget* parent = nullptr);

    // Shows the window below `below` with only its top row visible.
    void showBelow(QWidget* below);
    // The answer box and "Submit", as a user types and clicks.
    void submit();
    QString answerText() const;
    void setAnswerText(const QString& text);

    QLabel* verdictLabel() const { return verdict_; }
    QLabel* correctLabel() const { return correct_; }
    QLabel* neededLabel() const { return needed_; }
    QPushButton* submitButton() const { return submit_; }
    QPushButton* continueButton() const { return continue_; }

private:
    WindowHub& hub_;
    QLineEdit* answer_ = nullptr;
    QLabel* needed_ = nullptr;
    QLabel* correct_ = nullptr;
    QLabel* verdict_ = nullptr;
    QPushButton* submit_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* end_ = nullptr;
    QWidget* lower_ = nullptr;
};

} // namespace kolmar::ui
