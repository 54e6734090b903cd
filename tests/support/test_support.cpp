// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_support.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "store/native_files.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <sys/wait.h>
#endif

namespace kolmar::test {

// Answers dialogs from queues, hands out temporary folders and runs the command-line program with
// its output captured. A dialog call first records what it was shown, then takes the front of its
// queue; an empty queue throws, so a dialog the test did not script ends in an exception instead
// of a wait. runCli and runCliWithFileLimit both go through runCliAfter, which quotes the
// arguments with shellQuote, sends the streams to files in a TempDir and reads them back with
// readText before that folder is removed.
Answer ScriptedDialogs::messageBox(const std::string& prompt, Buttons, const std::string& title)
{
    shownTitles.push_back(title);
    shownPrompts.push_back(prompt);
    if (answers.empty())
        throw std::runtime_error("unexpected message box: " + title);
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> ScriptedDialogs::inputBox(const std::string& prompt, const std::string& title,
                                                     const std::string&)
{
    shownTitles.push_back(title);
    shownPrompts.push_back(prompt);
    if (inputs.empty())
        throw std::runtime_error("unexpected input box: " + title);
    auto a = inputs.front();
    inputs.pop_front();
    return a;
}

// Records a title but no prompt, so after a file dialog the indices of shownPrompts lag those of
// shownTitles by one.
std::string ScriptedDialogs::openFile(const std::string& title)
{
    shownTitles.push_back(title);
    if (files.empty())
        throw std::runtime_error("unexpected file dialog");
    auto f = files.front();
    files.pop_front();
    return f;
}

TempDir::TempDir()
{
    // One counter serves all TempDir objects of the process, so two of them never try the same
    // number; the process id separates test programs running at once, and the random part makes a
    // clash with a leftover folder unlikely.
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    for (;;) {
        auto p = std::filesystem::temp_directory_path() /
                 ("kolmar-test-" + std::to_string(processId()) + "-" + std::to_string(counter++) + "-" +
                  std::to_string(rd() % 100000));
        // create_directory returns false when the folder already exists, and the loop then tries
        // another name, so the folder taken is new and empty. Other failures throw and end the
        // loop.
        if (std::filesystem::create_directory(p)) {
            path_ = p;
            return;
        }
    }
}

TempDir::~TempDir()
{
    // The overload with an error code reports a failed removal through ec instead of throwing,
    // which would be fatal in a destructor. The folder then stays behind.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void writeText(const std::string& path, const std::string& text)
{
    // Binary mode keeps the bytes as given; text mode on Windows would turn the "\n" of a "\r\n"
    // into another "\r\n".
    std::ofstream f(nativePath(path), std::ios::binary);
    f << text;
}

std::string readText(const std::string& path)
{
    std::ifstream f(nativePath(path), std::ios::binary);
    if (!f)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::string crlf(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

std::string sourcePath(const std::string& relative) { return std::string(KOLMAR_SOURCE_DIR) + "/" + relative; }

namespace {

#ifdef _WIN32
// One argument of a Windows command line, as the program's start-up code
// splits it again: in double quotes, backslashes doubled before a quote.
std::string shellQuote(const std::string& s)
{
    std::string q = "\"";
    std::size_t backslashes = 0;
    for (char c : s) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character shows what they mean. Before a quote,
        // n of them become 2n + 1, so one backslash and a quote give three backslashes and the
        // quote; before other characters they stay as they are.
        q.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        q += c;
    }
    // Trailing backslashes meet the closing quote, so they are doubled; otherwise the last one
    // would escape it and the next argument would run into this one.
    q.append(2 * backslashes, '\\');
    return q + "\"";
}
#else
std::string shellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s) {
        // Nothing can be escaped inside single quotes, so the string is closed, an escaped quote
        // added and the string reopened: it's becomes 'it'\''s'.
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}
#endif

} // namespace

namespace {

#ifdef _WIN32
// The program started directly (no shell: cmd.exe would read quotes and
// redirections inside the arguments), its standard streams in files. The
// console's line ends "\r\n" are read as "\n".
CommandResult runCliAfter(const std::string&, const std::vector<std::string>& args)
{
    TempDir tmp;
    // A program built on Linux and run under Wine has a path from "/":
    // Wine's drive Z: is that root.
    std::string program = KOLMAR_CLI;
    if (!program.empty() && program[0] == '/')
        program = "Z:" + program;
    std::replace(program.begin(), program.end(), '/', '\\');
    std::string line = shellQuote(program);
    for (const auto& a : args)
        line += " " + shellQuote(a);
    const std::string outPath = tmp.file("out"), errPath = tmp.file("err");

    // TRUE makes the handles inheritable. The child gets them only because CreateProcessW is also
    // told to inherit handles.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const auto create = [&inherit](const std::string& path) {
        return ::CreateFileW(nativePath(path).wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE in = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    HANDLE out = create(outPath);
    HANDLE err = create(errPath);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = in;
    start.hStdOutput = out;
    start.hStdError = err;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into its command line, so it needs a buffer of its own that can be
    // changed, not a constant string.
    std::wstring commandLine = nativePath(line).wstring();
    const BOOL started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                          &start, &process);
    DWORD code = 0;
    if (started) {
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ::GetExitCodeProcess(process.hProcess, &code);
        ::CloseHandle(process.hProcess);
        ::CloseHandle(process.hThread);
    }
    ::CloseHandle(in);
    ::CloseHandle(out);
    ::CloseHandle(err);

    // Drops a "\r" only where "\n" follows; a lone "\r" stays and still shows up in a comparison.
    const auto lf = [](std::string text) {
        std::string plain;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
                plain += text[i];
        return plain;
    };
    CommandResult r;
    r.status = started ? static_cast<int>(code) : -1;
    r.out = lf(readText(outPath));
    r.err = lf(readText(errPath));
    return r;
}
#else
CommandResult runCliAfter(const std::string& prefix, const std::vector<std::string>& args)
{
    TempDir tmp;
    // The prefix runs in the same shell just before the program, so limits and traps set there
    // reach the program but not the test process.
    std::string cmd = prefix + shellQuote(KOLMAR_CLI);
    for (const auto& a : args)
        cmd += " " + shellQuote(a);
    const std::string outPath = tmp.file("out"), errPath = tmp.file("err");
    // With /dev/null as input, a program that reads gets end of file at once instead of waiting
    // for the terminal.
    cmd += " </dev/null >" + shellQuote(outPath) + " 2>" + shellQuote(errPath);
    const int raw = std::system(cmd.c_str());
    CommandResult r;
    // std::system returns a wait status, not the exit code, so it has to be unpacked. A shell
    // ended by a signal gives -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readText(outPath);
    r.err = readText(errPath);
    return r;
}
#endif

} // namespace

CommandResult runCli(const std::vector<std::string>& args) { return runCliAfter("", args); }

CommandResult runCliWithFileLimit(const std::vector<std::string>& args, std::size_t bytes)
{
    // The shell's file size limit counts blocks of 512 bytes; the program
    // ignores the signal of a file that hits it and sees the write fail.
    return runCliAfter("trap '' XFSZ; ulimit -f " + std::to_string(bytes / 512) + "; ", args);
}

// Lists one level only: a subfolder is noted but not entered. The map sorts by name, so two states
// compare equal whatever order the file system lists the entries in. A folder that doesn't exist
// throws.
std::map<std::string, std::string> folderState(const std::string& folder)
{
    std::map<std::string, std::string> state;
    for (const auto& entry : std::filesystem::directory_iterator(nativePath(folder)))
        state[utf8Path(entry.path().filename())] =
            entry.is_directory() ? std::string("<folder>") : readText(utf8Path(entry.path()));
    return state;
}

} // namespace kolmar::test
