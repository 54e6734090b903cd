// kolmar-cli: the steps of Kolmar from the command line.
//
// To add a command: write cli/cmd_<name>.cpp with a function
// `void add<Name>Command(CLI::App&)` that adds the subcommand, its options
// and its action (see cmd_check.cpp); declare the function in cli/commands.h;
// add it to kCommands below. The file is built by the glob of cli/*.cpp.
// Actions throw to fail; runGuarded turns every failure into its message and
// exit status.
#include <iostream>

#include "cli/commands.h"
#include "store/errors.h"

namespace {

using namespace kolmar;
using namespace kolmar::cli;

const CommandRegistration kCommands[] = {
    addCheckCommand,
    addSampleCommand,
    addRunCommand,
    addGroupCommand,
    addRescaleCommand,
    addSplitCommand,
    addCompareCommand,
};

int runGuarded(CLI::App& app, int argc, char** argv)
{
    try {
        app.parse(argc, argv);
        return kExitOk;
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? kExitOk : kExitUsage;
    } catch (const ProgramEnds& e) {
        // The message box: its title, then its text, then the place in the file.
        std::cerr << e.title() << "\n" << e.text() << "\n";
        if (!e.where().empty())
            std::cerr << e.where() << "\n";
        return kExitDataError;
    } catch (const UsageError& e) {
        std::cerr << "kolmar-cli: " << e.what() << "\n";
        return kExitUsage;
    } catch (const InputFileError& e) {
        std::cerr << "kolmar-cli: " << e.what() << "\n";
        return kExitUsage;
    } catch (const OutputError& e) {
        std::cerr << "kolmar-cli: " << e.what() << "\n";
        return kExitFailure;
    } catch (const Cancelled&) {
        std::cerr << "kolmar-cli: the command was cancelled\n";
        return kExitFailure;
    } catch (const std::exception& e) {
        std::cerr << "kolmar-cli: " << e.what() << "\n";
        return kExitFailure;
    }
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Kolmar: age-stage, two-sex consumption life-table analysis"};
    app.require_subcommand(1);
    for (const CommandRegistration add : kCommands)
        add(app);
    return runGuarded(app, argc, argv);
}
