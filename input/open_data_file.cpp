// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/open_data_file.h"

#include <filesystem>
#include <system_error>

#include "input/check_data.h"
#include "input/spec_boot_sample.h"
#include "store/native_files.h"

namespace kolmar {

// Runs the first step from the answers to a data file that is checked and ready for use. One
// openDataFile takes the answers ready-made, the other asks for them through Dialogs; both go
// through prepareDataFile, which sets the paths and runs the first check. After that the path
// divides: openMainReport makes the second check and opens the report, while writeSampleDataFile
// writes a sample's data file and opens no report. Data errors leave as exceptions, not as an
// outcome.
std::string specSamplePrompt()
{
    return "Write predation data for specific bootstrap sample only?\n"
           "\n"
           "If yes, open the bootstrap sample record in your life table folder:\n"
           " \"..._Ka_boot_0.025 lambda-sample_xxxxx.txt\".\n"
           " \"..._Ka_boot_0.975 lambda-sample_xxxxx.txt\".\n"
           " \"..._Kb_boot_0.025 r-sample_xxxxx.txt\".\n"
           " \"..._Kb_boot_0.975 r-sample_xxxxx.txt\".\n"
           " \"..._Kc_boot_0.025 R0-sample_xxxxx.txt\".\n"
           " \"..._Kc_boot_0.975 R0-sample_xxxxx.txt\".\n"
           "Attention! Don't choose the \"life table\" file!";
}

std::string outputBase(const std::string& path)
{
    if (fileNameOf(path).size() <= 4)
        return path;
    return path.substr(0, path.size() - 4);
}

namespace {

bool sameFile(const std::string& a, const std::string& b)
{
    // Equal paths need no file access. Otherwise the file system decides, so two spellings of one
    // file match; if it reports an error, the files count as different.
    if (a == b)
        return true;
    std::error_code ec;
    const bool same = std::filesystem::equivalent(nativePath(a), nativePath(b), ec);
    return !ec && same;
}

// The first part of the command: the paths of every output file, the flow
// record and the first check pass.
void prepareDataFile(CohortStore& s, const OpenDataFileOptions& o)
{
    CheckPasses first;
    first.secondPass = false;
    first.flowRecord = o.flowRecord;
    runCheckPasses(s, o.dataFile, o.timeUnit, first);
}

OpenDataFileResult writeSampleDataFile(CohortStore& s, const std::string& recordPath, Dialogs& dialogs)
{
    const SpecBootSample sample = InputSpecBootSample(s, recordPath);
    OpenDataFileResult result{OpenOutcome::SampleWritten, WriteSpecBootSampleFile(s, sample)};
    // Shown after the file is written; the button chosen makes no difference.
    dialogs.messageBox(kDataFileReady, Buttons::OKCancel, kSpecSampleTitle);
    return result;
}

} // namespace

void runCheckPasses(CohortStore& s, const std::string& dataFile, double timeUnit, const CheckPasses& passes)
{
    s.FlowRecordOn = passes.flowRecord;
    s.TimeUnit = timeUnit;
    s.DataFilePath = dataFile;
    s.OutputBase = passes.outputBase.empty() ? outputBase(dataFile) : passes.outputBase;
    if (s.FlowRecordOn) {
        s.Flow.open(s.OutputBase + kFlowSuffix);
        s.flow("cmdOpenDataFile");
    }
    CheckData2005(s);
    if (passes.secondPass)
        InputDataAforCheckingData(s);
}

// The second check pass and the main report, open for the Basic Run.
OpenDataFileResult openMainReport(CohortStore& s)
{
    // Checked before the report is opened, so a data error throws without creating or emptying a
    // report.
    InputDataAforCheckingData(s);
    s.ReportPath = s.OutputBase + kMainReportSuffix;
    s.Report.open(s.ReportPath);
    return {OpenOutcome::ReportOpened, {}};
}

OpenDataFileResult openDataFile(CohortStore& s, const OpenDataFileOptions& options, Dialogs& dialogs)
{
    // The default result is Cancelled, and the store has not been touched.
    if (options.dataFile.empty())
        return {};
    prepareDataFile(s, options);
    if (options.sampleRecord.empty())
        return openMainReport(s);
    if (sameFile(options.sampleRecord, s.DataFilePath))
        return {OpenOutcome::SampleCancelled, {}};
    return writeSampleDataFile(s, options.sampleRecord, dialogs);
}

OpenDataFileResult openDataFile(CohortStore& s, Dialogs& dialogs)
{
    OpenDataFileOptions options;
    // Each answer takes effect as it is given, also when a later one is cancelled.
    options.flowRecord = dialogs.messageBox(kFlowRecordPrompt, Buttons::YesNo, kFlowRecordTitle) == Answer::Yes;
    s.FlowRecordOn = options.flowRecord;
    std::string prompt = kTimeUnitPrompt;
    for (;;) {
        const auto answer = dialogs.inputBox(prompt, kTimeUnitTitle, kTimeUnitDefault);
        if (!answer)
            return {};
        const auto unit = leadingNumber(*answer);
        // A decimal comma is not read: "0,5" gives 0 and the question is asked again.
        if (unit && *unit > 0) {
            options.timeUnit = s.TimeUnit = *unit;
            break;
        }
        prompt = std::string(kTimeUnitAgain) + "\n" + kTimeUnitPrompt;
    }
    options.dataFile = dialogs.openFile("");
    if (options.dataFile.empty())
        return {};
    prepareDataFile(s, options);

    // Asked once the data file has passed the first checks.
    for (;;) {
        // Any answer but Yes leads to the main report.
        if (dialogs.messageBox(specSamplePrompt(), Buttons::YesNo, kSpecSampleTitle) != Answer::Yes)
            return openMainReport(s);
        const std::string recordPath = dialogs.openFile("");
        // Cancel here ends the command; it does not return to the question or open the report.
        if (recordPath.empty())
            return {OpenOutcome::SampleCancelled, {}};
        if (!sameFile(recordPath, s.DataFilePath))
            return writeSampleDataFile(s, recordPath, dialogs);
        // the data file itself is no sample record: ask again
    }
}

} // namespace kolmar
