// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/output_files_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/results/output_file_list.h"
#include "ui/app/window_hub.h"
#include "ui/app/window_printer.h"

namespace kolmar::ui {

namespace {

QLineEdit* readOnlyBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setMinimumWidth(520);
    return box;
}

} // namespace

OutputFilesWindow::OutputFilesWindow(WindowHub& hub) : SecondaryWindow(hub, "doneform", "Well done!")
{
    opener_ = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };

    auto* banner = new QLabel(tr("You can find all results in the output file. Please read it carefully."), this);
    banner->setObjectName("lblBanner");
    QFont bannerFont = banner->font();
    bannerFont.setBold(true);
    bannerFont.setPointSizeF(bannerFont.pointSizeF() * 1.25);
    banner->setFont(bannerFont);
    banner->setWordWrap(true);

    auto* grid = new QGridLayout;
    auto addRow = [&](int gridRow, const QString& label, bool family) {
        QLabel* text = label.isEmpty() ? nullptr : new QLabel(label, this);
        if (text)
            grid->addWidget(text, gridRow, 0);
        labels_ << text;
        QLineEdit* box = readOnlyBox(this);
        auto* open = new QPushButton(tr("Open"), this);
        open->setToolTip(family ? tr("Open the folder that holds these files")
                                : tr("Open this file with the program the system uses for it"));
        const int row = static_cast<int>(boxes_.size());
        connect(open, &QPushButton::clicked, this, [this, row] { openRow(row); });
        boxes_ << box;
        openButtons_ << open;
        grid->addWidget(box, gridRow, 1);
        grid->addWidget(open, gridRow, 2);
    };

    addRow(0, QString(), false);
    boxes_.first()->setObjectName("txtReportPath");
    auto* heading = new QLabel(tr("Followings are the graphic data files:"), this);
    heading->setObjectName("lblHeading");
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    grid->addWidget(heading, 1, 0, 1, 3);
    int gridRow = 2;
    for (const ListedOutputFile& f : listedOutputFiles())
        addRow(gridRow++, QString::fromStdString(f.label), f.family);
    lifeTableHeading_ = new QLabel(tr("The files of the life table from the fecundity file:"), this);
    lifeTableHeading_->setObjectName("lblLifeTableHeading");
    lifeTableHeading_->setFont(headingFont);
    grid->addWidget(lifeTableHeading_, gridRow++, 0, 1, 3);
    for (const ListedOutputFile& f : lifeTableOutputFiles())
        addRow(gridRow++, QString::fromStdString(f.label), f.family);
    grid->setColumnStretch(1, 1);

    auto* print = new QPushButton(tr("Print page"), this);
    print->setObjectName("cmdPrint");
    connect(print, &QPushButton::clicked, this, [this] { printWindowImage(this); });
    auto* help = new QPushButton(tr("What you should know about these files"), this);
    help->setObjectName("cmdHowToPrint");
    connect(help, &QPushButton::clicked, this, [this] { this->hub().open(WindowId::PrintHelp, this, true); });
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { backToMain(); });
    auto* quit = new QPushButton(tr("Quit"), this);
    quit->setObjectName("cmdQuit");
    connect(quit, &QPushButton::clicked, this, [this] { this->hub().endProgram(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(quit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

void OutputFilesWindow::load()
{
    const CohortStore& s = hub().store();
    boxes_[0]->setText(QDir::toNativeSeparators(QString::fromStdString(s.ReportPath)));
    const std::vector<ListedOutputFile> files = allFiles();
    for (std::size_t i = 0; i < files.size(); ++i)
        boxes_[static_cast<int>(i) + 1]->setText(
            QDir::toNativeSeparators(QString::fromStdString(files[i].shownName(s.OutputBase))));
    // The life table's rows once its files are written.
    bool lifeTable = false;
    for (const ListedOutputFile& f : lifeTableOutputFiles())
        lifeTable = lifeTable || !existingFiles(f, s.OutputBase).empty();
    lifeTableHeading_->setVisible(lifeTable);
    for (int row = firstLifeTableRow(); row < rowCount(); ++row) {
        if (labels_[row])
            labels_[row]->setVisible(lifeTable);
        boxes_[row]->setVisible(lifeTable);
        openButtons_[row]->setVisible(lifeTable);
    }
    refreshOpenButtons();
}

QString OutputFilesWindow::openTarget(int row)
{
    const CohortStore& s = hub().store();
    if (row == 0) {
        const QString report = QString::fromStdString(s.ReportPath);
        return !report.isEmpty() && QFileInfo(report).isFile() ? report : QString();
    }
    const std::vector<ListedOutputFile> files = allFiles();
    if (row < 1 || row > static_cast<int>(files.size()))
        return {};
    return QString::fromStdString(kolmar::ui::openTarget(files[static_cast<std::size_t>(row - 1)], s.OutputBase));
}

bool OutputFilesWindow::rowShown(int row) const
{
    return !boxes_.value(row) || !boxes_[row]->isHidden();
}

std::vector<ListedOutputFile> OutputFilesWindow::allFiles()
{
    std::vector<ListedOutputFile> files = listedOutputFiles();
    const auto& lifeTable = lifeTableOutputFiles();
    files.insert(files.end(), lifeTable.begin(), lifeTable.end());
    return files;
}

int OutputFilesWindow::firstLifeTableRow()
{
    return 1 + static_cast<int>(listedOutputFiles().size());
}

bool OutputFilesWindow::openRow(int row)
{
    const QString target = openTarget(row);
    if (target.isEmpty()) {
        refreshOpenButtons();
        return false;
    }
    return opener_(target);
}

void OutputFilesWindow::showEvent(QShowEvent* event)
{
    refreshOpenButtons();
    SecondaryWindow::showEvent(event);
}

void OutputFilesWindow::refreshOpenButtons()
{
    for (int row = 0; row < openButtons_.size(); ++row)
        openButtons_[row]->setEnabled(!openTarget(row).isEmpty());
}

} // namespace kolmar::ui
