// SPDX-License-Identifier: GPL-3.0-or-later
// The result boxes of the main window ("Results"): the six headline values
// of the Basic Run, Qp and Pc of the bootstrap with file no. 11, ψ, ω and
// ln ω of step 3 or 3a, the data file's path, and the red "Error!!!!" shown
// when the sex types of the records do not match their count; after the life
// table from a fecundity file, a line of its R0, r, λ, T and GRR. The boxes
// stand in pairs, two to a row, so that the panel stays low; ψ, ω and ln ω
// show 4 decimals, their full values in the tooltips.
#pragma once

#include <QGroupBox>
#include <array>
#include <vector>

#include "session/views.h"
#include "store/cohort_store.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kolmar::ui {

enum class Headline {
    CohortSize, EffectivePredators, FemaleAdults, MaleAdults, C0, MeanEffectivePredation, Qp, Pc, Psi, Omega,
    LnOmega, DataFile, Count
};

class HeadlinePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit HeadlinePanel(QWidget* parent = nullptr);

    void set(Headline h, const QString& text);
    // A number shown rounded, its full value in the box's tooltip.
    void set(Headline h, const QString& shown, const QString& full);
    // ψ, ω and ln ω of the store, rounded as the views round them.
    void showPredationRates(const CohortStore& s);
    QLineEdit* box(Headline h) const { return boxes_[static_cast<int>(h)]; }
    void showTypeError(bool shown);
    // The life table's line, shown from its first run on: each value by
    // its symbol on two lines that are always whole, the names in the
    // tooltip.
    void showLifeTable(const std::vector<LifeTableHeadline>& values);
    QLabel* lifeTableLine() const { return lifeTable_; }
    // "Life-table window", shown with the line.
    QPushButton* lifeTableButton() const { return lifeTableButton_; }
    // "Projection…", beside it (shown as the command state says).
    QPushButton* projectionButton() const { return projectionButton_; }

private:
    std::array<QLineEdit*, static_cast<int>(Headline::Count)> boxes_{};
    QLabel* typeError_ = nullptr;
    QLabel* lifeTable_ = nullptr;
    QPushButton* lifeTableButton_ = nullptr;
    QPushButton* projectionButton_ = nullptr;
};

} // namespace kolmar::ui
