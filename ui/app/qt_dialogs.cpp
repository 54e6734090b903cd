// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/qt_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace kolmar::ui {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

QString dataFileFilter()
{
    return QStringLiteral("Data files (*.txt);;All files (*)");
}

Answer QtDialogs::messageBox(const std::string& prompt, Buttons buttons, const std::string& title)
{
    return detailedMessageBox(prompt, {}, buttons, title);
}

Answer QtDialogs::detailedMessageBox(const std::string& prompt, const std::string& detail, Buttons buttons,
                                     const std::string& title)
{
    QMessageBox box(parent_);
    box.setWindowTitle(q(title));
    box.setText(q(prompt));
    // The place of an error stands below the message itself, in sight.
    if (!detail.empty())
        box.setInformativeText(q(detail));
    switch (buttons) {
    case Buttons::OK:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    box.setDefaultButton(defaultAnswer(buttons) == Answer::No ? QMessageBox::No : QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: break;
    }
    // The frame's close button of a box without Cancel answers as its Escape
    // button would: No for Yes/No, OK for OK.
    if (buttons == Buttons::YesNo)
        return Answer::No;
    if (buttons == Buttons::OK)
        return Answer::OK;
    return Answer::Cancel;
}

std::optional<std::string> QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText)
{
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(q(title));
    dialog.setLabelText(q(prompt));
    dialog.setTextValue(q(defaultText));
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

QString QtDialogs::startFolder() const
{
    if (store_ && !store_->DataFilePath.empty())
        return QFileInfo(q(store_->DataFilePath)).absolutePath();
    return lastFolder_;
}

std::string QtDialogs::openFile(const std::string& title)
{
    return openFileOfKind(title, dataFileFilter().toStdString());
}

std::string QtDialogs::openFileOfKind(const std::string& title, const std::string& filter)
{
    const QString path = QFileDialog::getOpenFileName(parent_, q(title), startFolder(), q(filter));
    if (!path.isEmpty())
        lastFolder_ = QFileInfo(path).absolutePath();
    return path.toStdString();
}

} // namespace kolmar::ui
