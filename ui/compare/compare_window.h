// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of treatments: two or more cohorts (each with its data file,
// and optionally its life table's file no. 11 and file 10A) are bootstrapped
// and compared parameter by parameter with the paired bootstrap test. The
// window takes the files and the settings, runs the comparison on a worker
// thread with a progress bar and a cancel button, and shows each
// parameter's estimates with the letters of the treatments that do not
// differ, the p-values of the pairs and the files written.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "session/views.h"
#include "ui/app/secondary_window.h"
#include "ui/compare/compare_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kolmar {
class Dialogs;
struct BootstrapProgress;
}

namespace kolmar::ui {

class BootstrapRunner;

class CompareWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit CompareWindow(WindowHub& hub);
    ~CompareWindow() override;

    // Shows the default beginning of the output names.
    void load() override;

    // The messages of the window (bad settings, errors in the files) go to
    // these dialogs instead of Qt message boxes (tests, the screenshots).
    void setDialogs(Dialogs& dialogs) { dialogs_ = &dialogs; }
    // Worker threads of the bootstrap (0: one per core).
    void setThreads(int threads) { threads_ = threads; }

    // A treatment: its data file and, optionally, its files no. 11 and 10A
    // or its fecundity file.
    void addDataFile(const QString& dataFile, const QString& file11 = {}, const QString& sasd10a = {},
                     const QString& fecundity = {});
    // The form's texts as they stand.
    CompareForm form() const;

    // "Run": checks the form and starts the comparison; false when the form
    // cannot run (its message was shown) or a comparison runs already.
    bool run();
    // "Cancel": the running comparison stops and writes nothing.
    void cancel();
    bool running() const;
    // Waits until a running comparison has ended (tests, the screenshots).
    void waitForRun();
    // The program ends: a running comparison is cancelled and waited for,
    // and no message is shown any more.
    void finish();

    // The last comparison that ended: completed, or cancelled/failed
    // (completed false).
    const CompareResult& result() const { return result_; }

    QTableWidget* treatmentTable() const { return treatments_; }
    QSpinBox* replicatesBox() const { return replicates_; }
    QCheckBox* replicatesFromFile11Box() const { return bFromFile11_; }
    QLineEdit* seedBox() const { return seed_; }
    QLineEdit* timeUnitBox() const { return timeUnit_; }
    QLineEdit* outBaseBox() const { return outBase_; }
    QPushButton* runButton() const { return run_; }
    QPushButton* cancelButton() const { return cancel_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* statusLabel() const { return status_; }
    QTableWidget* lettersTable() const { return letters_; }
    QTableWidget* pairsTable() const { return pairs_; }
    QPlainTextEdit* writtenBox() const { return written_; }

signals:
    void progressShown();
    void runEnded();

private:
    // What the worker thread ends with.
    struct Outcome {
        enum class Kind { Completed, Cancelled, BadOptions, DataError, Failed } kind = Kind::Failed;
        CompareResult result;
        std::string title, text, detail;
    };

    void chooseDataFiles();
    void chooseCompanion(int column);
    void removeSelected();
    void updateDefaultBase();
    void updateControls();
    void showProgress(const BootstrapProgress& progress);
    void runFinished();
    void showResult();
    void clearResult();

    Dialogs* dialogs_ = nullptr;
    std::unique_ptr<Dialogs> ownDialogs_;
    int threads_ = 0;

    QTableWidget* treatments_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* file11_ = nullptr;
    QPushButton* sasd10a_ = nullptr;
    QPushButton* fecundity_ = nullptr;
    QSpinBox* replicates_ = nullptr;
    QCheckBox* bFromFile11_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QLineEdit* timeUnit_ = nullptr;
    QLineEdit* outBase_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QTableWidget* letters_ = nullptr;
    QTableWidget* pairs_ = nullptr;
    QPlainTextEdit* written_ = nullptr;
    QPushButton* back_ = nullptr;

    BootstrapRunner* runner_ = nullptr;
    Outcome outcome_;
    CompareResult result_;
    QString lastFolder_;
};

} // namespace kolmar::ui
