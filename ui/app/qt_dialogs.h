// The core's dialogs shown as Qt dialogs: a message box with the buttons
// asked for, an input box with its prompt, title and default text, and an
// open-file dialog with its title and no filter. GuiThreadDialogs lets a
// command running on a worker thread ask its questions on the window thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "input/dialogs.h"

namespace kolmar::ui {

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

private:
    QPointer<QWidget> parent_;
};

// Forwards every question to `inner` on the thread of `context` (the window
// thread) and waits for the answer. Called on that thread itself, it asks
// directly.
class GuiThreadDialogs : public Dialogs {
public:
    GuiThreadDialogs(Dialogs& inner, QObject* context) : inner_(inner), context_(context) {}

    Answer messageBox(const std::string& prompt, Buttons buttons, const std::string& title) override;
    Answer detailedMessageBox(const std::string& prompt, const std::string& detail, Buttons buttons,
                              const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::string openFile(const std::string& title) override;

private:
    template <class F>
    auto onWindowThread(F&& f) -> decltype(f());

    Dialogs& inner_;
    QObject* context_;
};


} // namespace kolmar::ui
