// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/window_hub.h"

#include "ui/app/window_placement.h"

#include "ui/results/boot_result_window.h"
#include "ui/compare/compare_window.h"
#include "ui/info/data_format_window.h"
#include "ui/info/dedication_window.h"
#include "ui/info/intro_diagram_window.h"
#include "ui/info/intro_picture_window.h"
#include "ui/info/intro_stages_window.h"
#include "ui/results/large_graph_window.h"
#include "ui/results/life_table_window.h"
#include "ui/info/note_window.h"
#include "ui/results/output_files_window.h"
#include "ui/results/projection_window.h"
#include "ui/info/print_help_window.h"
#include "ui/info/quiz_window.h"
#include "ui/info/references_window.h"
#include "ui/results/result_window.h"
#include "ui/results/stage_mean_window.h"

namespace kolmar::ui {

WindowHub::WindowHub(CohortStore& store) : store_(store) {}

WindowHub::~WindowHub()
{
    for (auto& w : windows_)
        delete w.data();
}

SecondaryWindow* WindowHub::create(WindowId id)
{
    switch (id) {
    case WindowId::LargeGraph: return new LargeGraphWindow(*this);
    case WindowId::Results: return new ResultWindow(*this);
    case WindowId::OutputFiles: return new OutputFilesWindow(*this);
    case WindowId::StageMeans: return new StageMeanWindow(*this);
    case WindowId::BootResults: return new BootResultWindow(*this);
    case WindowId::DataFormat: return new DataFormatWindow(*this);
    case WindowId::Note: return new NoteWindow(*this);
    case WindowId::IntroDiagram: return new IntroDiagramWindow(*this);
    case WindowId::IntroStages: return new IntroStagesWindow(*this);
    case WindowId::IntroPicture: return new IntroPictureWindow(*this);
    case WindowId::PrintHelp: return new PrintHelpWindow(*this);
    case WindowId::References: return new ReferencesWindow(*this);
    case WindowId::Quiz: return new QuizWindow(*this);
    case WindowId::Dedication: return new DedicationWindow(*this);
    case WindowId::Compare: return new CompareWindow(*this);
    case WindowId::LifeTable: return new LifeTableWindow(*this);
    case WindowId::Projection: return new ProjectionWindow(*this);
    case WindowId::Count: break;
    }
    return nullptr;
}

SecondaryWindow* WindowHub::window(WindowId id)
{
    auto& slot = windows_[static_cast<int>(id)];
    if (!slot)
        slot = create(id);
    return slot.data();
}

SecondaryWindow* WindowHub::existing(WindowId id) const
{
    return windows_[static_cast<int>(id)].data();
}

SecondaryWindow* WindowHub::open(WindowId id, QWidget* from, bool showFirst)
{
    SecondaryWindow* w = window(id);
    if (w->needsLoad() || w->showsResults()) {
        w->load();
        w->setLoaded();
    }
    // A window that opens stands centred on the main window, within the screen.
    if (!w->isVisible())
        placeCentred(w, main_ ? main_.data() : from);
    if (showFirst) {
        w->show();
        if (from && from != w)
            from->hide();
    } else {
        if (from && from != w)
            from->hide();
        w->show();
    }
    w->raise();
    w->activateWindow();
    return w;
}

void WindowHub::setLifeTable(const LifeTable& table, std::vector<ParameterInterval> intervals)
{
    lifeTable_.table = table;
    lifeTable_.intervals = std::move(intervals);
}

void WindowHub::clearLifeTable()
{
    lifeTable_ = ShownLifeTable{};
}

void WindowHub::showMain(QWidget* from)
{
    if (from)
        from->hide();
    if (main_) {
        main_->show();
        main_->raise();
        main_->activateWindow();
    }
}

void WindowHub::endProgram()
{
    emit programEndRequested();
}

void WindowHub::setIntroductionText(const QString& text, int pointSize)
{
    emit introductionTextRequested(text, pointSize);
}

void WindowHub::disableOpenDataFile()
{
    emit openDataFileDisableRequested();
}

} // namespace kolmar::ui
