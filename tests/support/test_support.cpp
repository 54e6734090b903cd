#include "support/test_support.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace kolmar::test {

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
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    for (;;) {
        auto p = std::filesystem::temp_directory_path() /
                 ("kolmar-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                  std::to_string(rd() % 100000));
        if (std::filesystem::create_directory(p)) {
            path_ = p;
            return;
        }
    }
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream f(path, std::ios::binary);
    f << text;
}

std::string readText(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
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

std::string shellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

} // namespace

namespace {

CommandResult runCliAfter(const std::string& prefix, const std::vector<std::string>& args)
{
    TempDir tmp;
    std::string cmd = prefix + shellQuote(KOLMAR_CLI);
    for (const auto& a : args)
        cmd += " " + shellQuote(a);
    const std::string outPath = tmp.file("out"), errPath = tmp.file("err");
    cmd += " </dev/null >" + shellQuote(outPath) + " 2>" + shellQuote(errPath);
    const int raw = std::system(cmd.c_str());
    CommandResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readText(outPath);
    r.err = readText(errPath);
    return r;
}

} // namespace

CommandResult runCli(const std::vector<std::string>& args) { return runCliAfter("", args); }

CommandResult runCliWithFileLimit(const std::vector<std::string>& args, std::size_t bytes)
{
    // The shell's file size limit counts blocks of 512 bytes; the program
    // ignores the signal of a file that hits it and sees the write fail.
    return runCliAfter("trap '' XFSZ; ulimit -f " + std::to_string(bytes / 512) + "; ", args);
}

std::map<std::string, std::string> folderState(const std::string& folder)
{
    std::map<std::string, std::string> state;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        state[entry.path().filename().string()] =
            entry.is_directory() ? std::string("<folder>") : readText(entry.path().string());
    return state;
}

} // namespace kolmar::test
