// SPDX-License-Identifier: GPL-3.0-or-later
// kolmar-cli: the steps of Kolmar from the command line.
//
// To add a command: write cli/cmd_<name>.cpp with a function
// `void add<Name>Command(CLI::App&)` that adds the subcommand, its options
// and its action (see cmd_check.cpp); declare the function in cli/commands.h;
// add it to kCommands below. The file is built by the glob of cli/*.cpp.
// Actions throw to fail; runGuarded turns every failure into its message and
// exit status.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "session/refusals.h"
#include "session/session.h"
#include "store/errors.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shellapi.h>
#endif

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
    addFecundityTemplateCommand,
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
    } catch (const UnansweredQuestion& e) {
        std::cerr << "kolmar-cli: " << e.what() << "\n";
        return kExitUsage;
    } catch (const session::RefusedAnswer& e) {
        std::cerr << "kolmar-cli: " << e.what() << "\n";
        return kExitUsage;
    } catch (const session::NotCarriedOut& e) {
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

#ifdef _WIN32
// The arguments as UTF-8, the form of every path inside Kolmar, whatever the
// code page of the console.
std::vector<std::string> utf8Arguments()
{
    std::vector<std::string> args;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 0; wide && i < count; ++i) {
        const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string a(n > 0 ? n - 1 : 0, '\0');
        if (n > 1)
            ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, a.data(), n, nullptr, nullptr);
        args.push_back(std::move(a));
    }
    ::LocalFree(wide);
    return args;
}
#endif

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    std::vector<std::string> args = utf8Arguments();
    std::vector<char*> pointers;
    for (std::string& a : args)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    argc = static_cast<int>(args.size());
    argv = pointers.data();
#endif
    CLI::App app{"Kolmar: age-stage, two-sex consumption life-table analysis"};
    app.set_version_flag("--version", std::string(KOLMAR_VERSION), "print the version of Kolmar and end");
    app.require_subcommand(1);
    for (const CommandRegistration add : kCommands)
        add(app);
    return runGuarded(app, argc, argv);
}
