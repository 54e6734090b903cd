// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/compare/compare_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "session/session.h"
#include "session/views.h"
#include "store/errors.h"
#include "ui/app/bootstrap_runner.h"
#include "ui/app/qt_dialogs.h"
#include "ui/app/window_hub.h"

namespace kolmar::ui {

namespace {

constexpr const char* kTitle = "Compare treatments";
enum Column { DataFileColumn, File11Column, Sasd10aColumn, FecundityColumn };

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

QTableWidget* resultTable(const std::vector<std::string>& columns, const QString& name)
{
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()));
    table->setObjectName(name);
    QStringList headers;
    for (const std::string& c : columns)
        headers << q(c);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    // Rows of one text line, and the last column takes the width that is
    // left: the window's room goes to the results, not to a scroll bar.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setWordWrap(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void fill(QTableWidget* table, const TableRows& rows)
{
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            auto* item = new QTableWidgetItem(q(rows[r][c]));
            if (c >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
}

std::string capitalized(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace

CompareWindow::CompareWindow(WindowHub& hub) : SecondaryWindow(hub, "frmCompare", kTitle)
{
    ownDialogs_ = std::make_unique<QtDialogs>(this);
    dialogs_ = ownDialogs_.get();
    // The comparison asks nothing while it runs.
    runner_ = new BootstrapRunner(*ownDialogs_, this);
    connect(runner_, &BootstrapRunner::progress, this, &CompareWindow::showProgress);
    connect(runner_, &BootstrapRunner::ended, this, &CompareWindow::runFinished);

    // The treatments.
    auto* files = new QGroupBox(tr("Treatments (one data file each)"), this);
    treatments_ = new QTableWidget(0, 4, files);
    treatments_->setObjectName("tblTreatments");
    treatments_->setHorizontalHeaderLabels({tr("Data file"), tr("File no. 11 (optional)"), tr("File 10A (optional)"),
                                            tr("Fecundity file (optional)")});
    treatments_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    treatments_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A few rows in sight; the rest of the height is for the result tables.
    treatments_->setMaximumHeight(treatments_->horizontalHeader()->sizeHint().height() +
                                  3 * treatments_->verticalHeader()->defaultSectionSize() + 4);
    treatments_->setToolTip(tr("Each row is a treatment, named by its data file. The life table's file no. 11 gives the "
                               "samples of the life table (for every treatment or for none); file 10A adds ψ and ω. "
                               "A fecundity file instead gives each treatment Kolmar's own life table and samples, and "
                               "adds r, λ, R0 and T."));
    add_ = new QPushButton(tr("Add..."), files);
    add_->setObjectName("cmdAdd");
    remove_ = new QPushButton(tr("Remove"), files);
    remove_->setObjectName("cmdRemove");
    file11_ = new QPushButton(tr("File no. 11..."), files);
    file11_->setObjectName("cmdFile11");
    sasd10a_ = new QPushButton(tr("File 10A..."), files);
    sasd10a_->setObjectName("cmdFile10A");
    fecundity_ = new QPushButton(tr("Fecundity file..."), files);
    fecundity_->setObjectName("cmdFecundity");
    auto* fileButtons = new QVBoxLayout;
    for (QPushButton* b : {add_, remove_, file11_, sasd10a_, fecundity_})
        fileButtons->addWidget(b);
    fileButtons->addStretch();
    auto* filesLayout = new QHBoxLayout(files);
    filesLayout->addWidget(treatments_, 1);
    filesLayout->addLayout(fileButtons);

    // The settings.
    auto* settings = new QGroupBox(tr("Bootstrap"), this);
    replicates_ = new QSpinBox(settings);
    replicates_->setObjectName("spnReplicates");
    replicates_->setRange(kMinBootCount, kMaxBootCount);
    replicates_->setValue(kDefaultBootCount);
    replicates_->setToolTip(tr("Bootstrap samples B of each treatment"));
    bFromFile11_ = new QCheckBox(tr("as in the files no. 11"), settings);
    bFromFile11_->setObjectName("chkReplicatesFromFile11");
    auto* bRow = new QHBoxLayout;
    bRow->addWidget(replicates_);
    bRow->addWidget(bFromFile11_);
    bRow->addStretch();
    seed_ = new QLineEdit(settings);
    seed_->setObjectName("txtSeed");
    seed_->setPlaceholderText(tr("from the clock"));
    seed_->setToolTip(tr("The same seed gives the same samples and the same files"));
    timeUnit_ = new QLineEdit(QStringLiteral("1"), settings);
    timeUnit_->setObjectName("txtTimeUnit");
    timeUnit_->setToolTip(tr("Days per time unit, for every data file"));
    outBase_ = new QLineEdit(settings);
    outBase_->setObjectName("txtOutBase");
    outBase_->setToolTip(tr("The beginning of the names of the three files written; empty: the one shown"));
    auto* form = new QFormLayout(settings);
    form->addRow(tr("B:"), bRow);
    form->addRow(tr("Seed:"), seed_);
    form->addRow(tr("Time unit (days):"), timeUnit_);
    form->addRow(tr("Output files begin with:"), outBase_);

    // The run.
    run_ = new QPushButton(tr("Run"), this);
    run_->setObjectName("cmdRun");
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName("cmdCancel");
    cancel_->setToolTip(tr("Stop the comparison; no file is written"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progress");
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setFormat(QStringLiteral("%v / %m"));
    status_ = new QLabel(this);
    status_->setObjectName("lblStatus");
    status_->setWordWrap(true);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(run_);
    runRow->addWidget(cancel_);
    runRow->addWidget(progress_, 1);

    // The result.
    letters_ = resultTable(kLetterColumns, "tblLetters");
    pairs_ = resultTable(kPairColumns, "tblPairs");
    written_ = new QPlainTextEdit(this);
    written_->setObjectName("txtWritten");
    written_->setReadOnly(true);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("tabResult");
    tabs->addTab(letters_, tr("Letters"));
    tabs->addTab(pairs_, tr("Pairs"));
    tabs->addTab(written_, tr("Files written"));

    back_ = new QPushButton(tr("Back to the main form"), this);
    back_->setObjectName("cmdBack");
    auto* backRow = new QHBoxLayout;
    backRow->addStretch();
    backRow->addWidget(back_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(files);
    layout->addWidget(settings);
    layout->addLayout(runRow);
    layout->addWidget(status_);
    layout->addWidget(tabs, 1);
    layout->addLayout(backRow);
    // Wide enough for every column of the pairs on a laptop's screen (the
    // window is then made no larger than the screen).
    resize(1200, 720);

    connect(add_, &QPushButton::clicked, this, &CompareWindow::chooseDataFiles);
    connect(remove_, &QPushButton::clicked, this, &CompareWindow::removeSelected);
    connect(file11_, &QPushButton::clicked, this, [this] { chooseCompanion(File11Column); });
    connect(sasd10a_, &QPushButton::clicked, this, [this] { chooseCompanion(Sasd10aColumn); });
    connect(fecundity_, &QPushButton::clicked, this, [this] { chooseCompanion(FecundityColumn); });
    connect(treatments_, &QTableWidget::itemChanged, this, [this] {
        updateDefaultBase();
        updateControls();
    });
    connect(treatments_, &QTableWidget::itemSelectionChanged, this, &CompareWindow::updateControls);
    connect(bFromFile11_, &QCheckBox::toggled, this, &CompareWindow::updateControls);
    connect(run_, &QPushButton::clicked, this, [this] { run(); });
    connect(cancel_, &QPushButton::clicked, this, &CompareWindow::cancel);
    connect(back_, &QPushButton::clicked, this, [this] { backToMain(); });
    updateControls();
}

CompareWindow::~CompareWindow()
{
    runner_->finish();
}

bool CompareWindow::running() const
{
    return runner_->running();
}

void CompareWindow::load()
{
    updateDefaultBase();
    updateControls();
}

void CompareWindow::addDataFile(const QString& dataFile, const QString& file11, const QString& sasd10a,
                                const QString& fecundity)
{
    const int row = treatments_->rowCount();
    treatments_->blockSignals(true);
    treatments_->insertRow(row);
    auto* data = new QTableWidgetItem(dataFile);
    data->setFlags(data->flags() & ~Qt::ItemIsEditable);
    data->setToolTip(dataFile);
    treatments_->setItem(row, DataFileColumn, data);
    treatments_->setItem(row, File11Column, new QTableWidgetItem(file11));
    treatments_->setItem(row, Sasd10aColumn, new QTableWidgetItem(sasd10a));
    treatments_->setItem(row, FecundityColumn, new QTableWidgetItem(fecundity));
    treatments_->blockSignals(false);
    lastFolder_ = QFileInfo(dataFile).absolutePath();
    updateDefaultBase();
    updateControls();
}

CompareForm CompareWindow::form() const
{
    CompareForm f;
    const auto text = [this](int row, int column) {
        const QTableWidgetItem* item = treatments_->item(row, column);
        return item ? item->text().toStdString() : std::string();
    };
    for (int row = 0; row < treatments_->rowCount(); ++row)
    {
        f.rows.push_back({text(row, DataFileColumn), text(row, File11Column), text(row, Sasd10aColumn)});
        f.fecundity.push_back(text(row, FecundityColumn));
    }
    const bool fromFile11 = bFromFile11_->isChecked() && bFromFile11_->isEnabled();
    f.replicates = fromFile11 ? std::string() : std::to_string(replicates_->value());
    f.seed = seed_->text().toStdString();
    f.timeUnit = timeUnit_->text().toStdString();
    f.outBase = outBase_->text().toStdString();
    f.threads = threads_;
    return f;
}

void CompareWindow::chooseDataFiles()
{
    // The first choice starts beside the data file of the main window.
    if (lastFolder_.isEmpty() && !hub().store().DataFilePath.empty())
        lastFolder_ = QFileInfo(QString::fromStdString(hub().store().DataFilePath)).absolutePath();
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Data files of the treatments"), lastFolder_,
                                                            dataFileFilter());
    for (const QString& path : paths)
        addDataFile(path);
}

void CompareWindow::chooseCompanion(int column)
{
    const int row = treatments_->currentRow();
    if (row < 0)
        return;
    const QString title = column == File11Column     ? tr("File no. 11 of the life table")
                          : column == Sasd10aColumn ? tr("File 10A of the life table")
                                                    : tr("Fecundity file of the treatment");
    const QString path = QFileDialog::getOpenFileName(
        this, title, lastFolder_, column == FecundityColumn ? QString::fromLatin1(kFecundityFilter) : dataFileFilter());
    if (!path.isEmpty())
        treatments_->item(row, column)->setText(path);
}

void CompareWindow::removeSelected()
{
    const int row = treatments_->currentRow();
    if (row < 0)
        return;
    treatments_->removeRow(row);
    updateDefaultBase();
    updateControls();
}

void CompareWindow::updateDefaultBase()
{
    outBase_->setPlaceholderText(q(defaultOutBase(form())));
}

void CompareWindow::updateControls()
{
    const bool busy = running();
    bool every11 = treatments_->rowCount() > 0;
    for (int row = 0; row < treatments_->rowCount(); ++row)
        every11 = every11 && !treatments_->item(row, File11Column)->text().trimmed().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{add_, seed_, timeUnit_, outBase_, treatments_})
        w->setEnabled(!busy);
    remove_->setEnabled(!busy && treatments_->currentRow() >= 0);
    file11_->setEnabled(!busy && treatments_->currentRow() >= 0);
    sasd10a_->setEnabled(!busy && treatments_->currentRow() >= 0);
    fecundity_->setEnabled(!busy && treatments_->currentRow() >= 0);
    bFromFile11_->setEnabled(!busy && every11);
    replicates_->setEnabled(!busy && !(every11 && bFromFile11_->isChecked()));
    run_->setEnabled(!busy);
    cancel_->setEnabled(busy && !runner_->cancelRequested());
}

// ---- The run -----------------------------------------------------------------

bool CompareWindow::run()
{
    if (running())
        return false;
    const CompareFormCheck check = compareOptionsFromForm(form());
    if (!check.options) {
        dialogs_->messageBox(check.message, Buttons::OK, kTitle);
        return false;
    }
    clearResult();
    outcome_ = Outcome{};
    const int treatments = static_cast<int>(check.options->dataFiles.size());
    progress_->setRange(0, check.options->replicates.value_or(kDefaultBootCount) * treatments);
    progress_->setValue(0);
    status_->setText(tr("Checking and analysing the data files..."));

    const CompareOptions options = *check.options;
    const bool started = runner_->start([this, options](Dialogs&, const BootstrapControl& control) {
        Outcome out;
        try {
            out.result = session::Session::compare(options, control.progress, control.cancel);
            out.kind = out.result.completed ? Outcome::Kind::Completed : Outcome::Kind::Cancelled;
        } catch (const CompareError& e) {
            out.kind = Outcome::Kind::BadOptions;
            out.text = capitalized(e.what());
        } catch (const TreatmentDataError& e) {
            out.kind = Outcome::Kind::DataError;
            out.title = e.title();
            out.text = e.text();
            // The place in the file, or at least the file when the reader
            // does not know the place.
            out.detail = e.where().empty() ? e.file() : e.where();
        } catch (const ProgramEnds& e) {
            out.kind = Outcome::Kind::DataError;
            out.title = e.title();
            out.text = e.text();
            out.detail = e.where();
        } catch (const std::exception& e) {
            out.kind = Outcome::Kind::Failed;
            out.text = capitalized(e.what());
        }
        outcome_ = std::move(out);
    });
    updateControls();
    return started;
}

void CompareWindow::cancel()
{
    if (!running())
        return;
    runner_->cancel();
    status_->setText(tr("Cancelling..."));
    updateControls();
}

void CompareWindow::showProgress(const BootstrapProgress& p)
{
    if (!running())
        return;
    progress_->setRange(0, p.total);
    progress_->setValue(p.done);
    if (!runner_->cancelRequested())
        status_->setText(tr("Bootstrap of the treatments: %1 of %2 samples, about %3 s left")
                             .arg(p.done)
                             .arg(p.total)
                             .arg(static_cast<long long>(p.secondsLeft + 0.5)));
    emit progressShown();
}

void CompareWindow::runFinished()
{
    // The runner hands over each end once.
    const Outcome out = std::move(outcome_);
    result_ = out.result;
    updateControls();
    switch (out.kind) {
    case Outcome::Kind::Completed:
        showResult();
        break;
    case Outcome::Kind::Cancelled:
        progress_->setValue(0);
        status_->setText(tr("Cancelled: no file was written."));
        break;
    case Outcome::Kind::BadOptions:
    case Outcome::Kind::Failed:
        status_->setText(tr("Not compared: no file was written."));
        if (!runner_->ending())
            dialogs_->messageBox(out.text, Buttons::OK, kTitle);
        break;
    case Outcome::Kind::DataError:
        // The comparison stops; the desktop program goes on.
        status_->setText(tr("Not compared: no file was written."));
        if (!runner_->ending())
            dialogs_->detailedMessageBox(out.text, out.detail, Buttons::OK, out.title);
        break;
    }
    emit runEnded();
}

void CompareWindow::waitForRun()
{
    runner_->wait();
    QApplication::processEvents(); // the progress still queued
}

void CompareWindow::finish()
{
    runner_->finish();
}

void CompareWindow::clearResult()
{
    result_ = CompareResult{};
    letters_->setRowCount(0);
    pairs_->setRowCount(0);
    written_->clear();
}

void CompareWindow::showResult()
{
    progress_->setValue(progress_->maximum());
    const QString samples = result_.ownSamples ? tr("own samples, random seed = %1").arg(result_.seed)
                                               : tr("the life table's samples");
    status_->setText(tr("Compared %1 treatments with B = %2 (%3).")
                         .arg(result_.treatments.size())
                         .arg(result_.B)
                         .arg(samples));
    fill(letters_, letterRows(result_));
    fill(pairs_, pairRows(result_));
    QStringList paths;
    for (const std::string& path : result_.written)
        paths << q(path);
    written_->setPlainText(paths.join(QLatin1Char('\n')));
}

} // namespace kolmar::ui
