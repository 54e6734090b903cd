// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the desktop program and the moves between them. Every
// window other than the main window is created on first use and kept; the
// hub shows it, hides the window it came from, and brings the main window
// back. It also carries what every window reads: the one cohort store.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <optional>
#include <vector>

#include "session/views.h"
#include "store/cohort_store.h"
#include "ui/app/secondary_window.h"

namespace kolmar::ui {

enum class WindowId {
    LargeGraph,   // grafform
    Results,      // ResultFm
    OutputFiles,  // doneform
    StageMeans,   // stagmean
    BootResults,  // JackBootform
    DataFormat,   // dataform
    Note,         // Howto
    IntroDiagram, // Intro0
    IntroStages,  // Intro1
    IntroPicture, // Introfrm
    PrintHelp,    // Druckaus
    References,   // Referenc
    Quiz,         // Quiz
    Dedication,   // Vater
    Compare,      // frmCompare
    LifeTable,    // the life table from the eggs
    Projection,   // the population projected from the life table
    Count
};

// The life table of the analysis and, after its bootstrap, the intervals of
// r, λ, R0, T and GRR, as the life-table window shows them.
struct ShownLifeTable {
    std::optional<LifeTable> table;
    std::vector<ParameterInterval> intervals;
};

class WindowHub : public QObject {
    Q_OBJECT
public:
    explicit WindowHub(CohortStore& store);
    ~WindowHub() override;

    CohortStore& store() { return store_; }
    const CohortStore& store() const { return store_; }

    // The latest life table of the analysis (none before step 3b).
    const ShownLifeTable& lifeTable() const { return lifeTable_; }
    void setLifeTable(const LifeTable& table, std::vector<ParameterInterval> intervals = {});
    void clearLifeTable();

    // The main window (Form1), set once by the main window itself.
    void setMainWindow(QWidget* main) { main_ = main; }
    QWidget* mainWindow() const { return main_; }

    // Opens window id from `from` (may be null): loads it when it must be
    // loaded, then either shows it first and hides `from` (showFirst), or
    // hides `from` first and then shows it. Returns the window.
    SecondaryWindow* open(WindowId id, QWidget* from, bool showFirst = false);
    // The window, created when it does not exist yet (not shown).
    SecondaryWindow* window(WindowId id);
    // The window if it exists, else null.
    SecondaryWindow* existing(WindowId id) const;

    // Hides `from` (may be null) and shows the main window.
    void showMain(QWidget* from);

    // "End", "Quit" of the dedication window and the like: the program ends.
    void endProgram();

    // The main window's introduction panel receives a text (the bootstrap
    // result window's "Go back to mainform").
    void setIntroductionText(const QString& text, int pointSize);
    // The bootstrap result window's "Go back to mainform" disables "Open data file".
    void disableOpenDataFile();

signals:
    void programEndRequested();
    void introductionTextRequested(const QString& text, int pointSize);
    void openDataFileDisableRequested();

private:
    SecondaryWindow* create(WindowId id);

    CohortStore& store_;
    ShownLifeTable lifeTable_;
    QPointer<QWidget> main_;
    std::array<QPointer<SecondaryWindow>, static_cast<int>(WindowId::Count)> windows_{};
};

} // namespace kolmar::ui
