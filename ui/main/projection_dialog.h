// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of "Projection…": the horizon in days, the start (eggs of
// age 0, the stable age-stage distribution, or a release of adults) and its
// size, and after the bootstrap the bands' B and seed, each with a short
// help beside it. The texts are read by the session (session/projection_form.h);
// a fault is shown under the fields and the dialog stays open.
#pragma once

#include <QDialog>

#include "session/projection_form.h"
#include "store/cohort_store.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kolmar::ui {

inline constexpr const char* kProjectionDialogTitle = "Projection";

class ProjectionDialog : public QDialog {
    Q_OBJECT
public:
    ProjectionDialog(const CohortStore& s, const session::ProjectionOffer& offer, QWidget* parent = nullptr);

    // The answers read when "Project" was accepted.
    const session::ProjectionForm& form() const { return form_; }
    session::ProjectionTexts texts() const;
    void setTexts(const session::ProjectionTexts& t);
    QLabel* faultLabel() const { return fault_; }
    QPushButton* projectButton() const { return project_; }

    // Reads the texts: accepted with answers, or the fault shown.
    void tryAccept();

private:
    void showStartFields();

    double timeUnit_;
    session::ProjectionOffer offer_;
    session::ProjectionForm form_;
    QLineEdit* horizon_ = nullptr;
    QComboBox* start_ = nullptr;
    QLineEdit* size_ = nullptr;
    QLineEdit* females_ = nullptr;
    QLineEdit* males_ = nullptr;
    QCheckBox* bands_ = nullptr;
    QLineEdit* samples_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QList<QWidget*> sizeRow_, releaseRows_;
    QLabel* fault_ = nullptr;
    QPushButton* project_ = nullptr;
};

} // namespace kolmar::ui
