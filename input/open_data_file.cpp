#include "input/open_data_file.h"

#include <filesystem>
#include <system_error>

#include "input/check_data.h"
#include "input/spec_boot_sample.h"

namespace kolmar {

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
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t nameLength = path.size() - nameStart;
    if (nameLength <= 4)
        return path;
    return path.substr(0, path.size() - 4);
}

namespace {

bool sameFile(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    std::error_code ec;
    const bool same = std::filesystem::equivalent(a, b, ec);
    return !ec && same;
}

} // namespace

OpenDataFileResult openDataFile(CohortStore& s, Dialogs& dialogs)
{
    // Flow record and time unit.
    s.FlowRecordOn = dialogs.messageBox(kFlowRecordPrompt, Buttons::YesNo, kFlowRecordTitle) == Answer::Yes;
    std::string prompt = kTimeUnitPrompt;
    for (;;) {
        const auto answer = dialogs.inputBox(prompt, kTimeUnitTitle, kTimeUnitDefault);
        if (!answer)
            return {};
        const auto unit = leadingNumber(*answer);
        if (unit && *unit > 0) {
            s.TimeUnit = *unit;
            break;
        }
        prompt = std::string(kTimeUnitAgain) + "\n" + kTimeUnitPrompt;
    }

    // The data file and the names of every output file.
    const std::string path = dialogs.openFile("");
    if (path.empty())
        return {};
    s.DataFilePath = path;
    s.OutputBase = outputBase(path);
    if (s.FlowRecordOn) {
        s.Flow.open(s.OutputBase + kFlowSuffix);
        s.flow("cmdOpenDataFile");
    }

    CheckData2005(s);

    for (;;) {
        if (dialogs.messageBox(specSamplePrompt(), Buttons::YesNo, kSpecSampleTitle) != Answer::Yes) {
            InputDataAforCheckingData(s);
            s.ReportPath = s.OutputBase + kMainReportSuffix;
            s.Report.open(s.ReportPath);
            return {OpenOutcome::ReportOpened, {}};
        }
        const std::string recordPath = dialogs.openFile("");
        if (recordPath.empty())
            return {OpenOutcome::SampleCancelled, {}};
        if (sameFile(recordPath, s.DataFilePath))
            continue; // the data file itself is no sample record: ask again
        const SpecBootSample sample = InputSpecBootSample(s, recordPath);
        OpenDataFileResult result{OpenOutcome::SampleWritten, WriteSpecBootSampleFile(s, sample)};
        dialogs.messageBox(kDataFileReady, Buttons::OKCancel, kSpecSampleTitle);
        return result;
    }
}

} // namespace kolmar
