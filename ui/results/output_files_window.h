// SPDX-License-Identifier: GPL-3.0-or-later
// The list of output files: the main report and the graphic data files,
// each in a box after its label. A listed file that exists opens with the
// program the system uses for it; a family of files opens its folder.
#pragma once

#include <QList>
#include <functional>

#include "ui/app/secondary_window.h"
#include "ui/results/output_file_list.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kolmar::ui {

class OutputFilesWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit OutputFilesWindow(WindowHub& hub);

    // Fills the boxes with the names formed from the data file's name.
    void load() override;
    bool showsResults() const override { return true; }

    // Row 0 is the main report, rows 1..14 the listed data files, then the
    // life table's files (shown once they are written).
    int rowCount() const { return static_cast<int>(boxes_.size()); }
    QLineEdit* box(int row) const { return boxes_.value(row); }
    QPushButton* openButton(int row) const { return openButtons_.value(row); }
    // The file or folder that row opens; empty when nothing of it exists yet.
    QString openTarget(int row);
    static int firstLifeTableRow();
    // Whether the row is in sight (the life table's rows only once written).
    bool rowShown(int row) const;
    // Opens it; false when there is nothing to open or the system could not.
    bool openRow(int row);

    // Replaces the system's opening of files (the tests record it instead).
    void setFileOpener(std::function<bool(const QString&)> opener) { opener_ = std::move(opener); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshOpenButtons();
    static std::vector<ListedOutputFile> allFiles();

    QList<QLabel*> labels_;
    QLabel* lifeTableHeading_ = nullptr;
    QList<QLineEdit*> boxes_;
    QList<QPushButton*> openButtons_;
    std::function<bool(const QString&)> opener_;
};

} // namespace kolmar::ui
