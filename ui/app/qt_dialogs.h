// SPDX-License-Identifier: GPL-3.0-or-later
// The core's dialogs shown as Qt dialogs: a message box with the buttons
// asked for, an input box with its prompt, title and default text, and an
// open-file dialog with its title, offering the data files (*.txt) first and
// every file second. The open-file dialog starts in the data file's folder
// once there is one (the companion files lie beside it), else in the folder
// of the file chosen last.
#pragma once

#include <QPointer>
#include <QWidget>

#include "session/session.h"
#include "store/cohort_store.h"

namespace kolmar::ui {

// The filter of the open-file dialogs of fecundity files.
inline constexpr const char* kFecundityFilter = "Fecundity files (*.txt)";

// The filter of every open-file dialog: "Data files (*.txt)", "All files (*)".
QString dataFileFilter();

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    Answer messageBox(const std::string& prompt, Buttons buttons, const std::string& title) override;
    Answer detailedMessageBox(const std::string& prompt, const std::string& detail, Buttons buttons,
                              const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::string openFile(const std::string& title) override;
    std::string openFileOfKind(const std::string& title, const std::string& filter) override;

    // The store whose data file's folder the open-file dialog starts in.
    void followDataFile(const CohortStore& store) { store_ = &store; }
    // The folder the next open-file dialog starts in (empty: the current one).
    QString startFolder() const;

private:
    QPointer<QWidget> parent_;
    const CohortStore* store_ = nullptr;
    QString lastFolder_;
};

} // namespace kolmar::ui
