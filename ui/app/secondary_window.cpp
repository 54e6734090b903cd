// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/secondary_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app/window_hub.h"
#include "ui/app/window_printer.h"

namespace kolmar::ui {

SecondaryWindow::SecondaryWindow(WindowHub& hub, const QString& formName, const QString& caption)
    : QWidget(nullptr), hub_(hub)
{
    setObjectName(formName);
    setWindowTitle(caption);
}

void SecondaryWindow::backToMain()
{
    hub_.showMain(this);
}

void SecondaryWindow::closeEvent(QCloseEvent* event)
{
    needsLoad_ = true;
    event->accept();
    hub_.showMain(nullptr);
}

QPushButton* SecondaryWindow::button(const QString& caption, const QString& objectName, std::function<void()> onClick)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(objectName);
    connect(b, &QPushButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
    return b;
}

QPushButton* SecondaryWindow::backButton(const QString& caption)
{
    return button(caption, QStringLiteral("cmdBack"), [this] { backToMain(); });
}

QPushButton* SecondaryWindow::printButton(const QString& caption)
{
    return button(caption, QStringLiteral("cmdPrint"), [this] { printWindowImage(this); });
}

namespace {

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

} // namespace

void SecondaryWindow::setContentAndButtons(QWidget* content, std::initializer_list<QPushButton*> buttons)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(content, 1);
    layout->addLayout(buttonRow(buttons));
}

void SecondaryWindow::setContentAndButtons(QBoxLayout* content, std::initializer_list<QPushButton*> buttons)
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content, 1);
    layout->addLayout(buttonRow(buttons));
}

} // namespace kolmar::ui
