// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/output_files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "store/errors.h"
#include "store/native_files.h"

namespace kolmar {

namespace {

constexpr const char* kCannotCreate = "Cannot create the output file ";
constexpr const char* kCannotWrite = "Cannot write the output file ";

#if defined(__EMSCRIPTEN__)
// In the WebAssembly build each write that reaches the file system is a call
// into JavaScript that copies into the in-memory file, and the C library's
// buffer holds only 1 KiB: each file is written through a buffer of its own
// of this size. Native builds keep the C library's buffer.
constexpr std::size_t kWriteBuffer = std::size_t{1} << 16;
#endif

// A finished file waiting for its command to complete.
struct Waiting {
    std::string temporary;
    std::string path;
};

// The files of the running commands; the worker threads of the bootstrap
// finish files too.
struct Commands {
    std::mutex mutex;
    int depth = 0;
    std::vector<Waiting> waiting;
    std::optional<OutputFault> fault;
};

Commands& commands()
{
    static Commands c;
    return c;
}

bool isFolder(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_directory(nativePath(path), ec);
}

bool faultHits(const std::string& path, OutputFault::Kind kind, OutputFault& fault)
{
    Commands& c = commands();
    std::lock_guard lock(c.mutex);
    if (!c.fault || c.fault->kind != kind)
        return false;
    const std::string& end = c.fault->nameEnding;
    if (path.size() < end.size() || path.compare(path.size() - end.size(), end.size(), end) != 0)
        return false;
    fault = *c.fault;
    return true;
}

// "<folder>/.<name>.<process>-<count>.tmp": beside the final name, so that the
// rename stays within one file system.
std::string temporaryName(const std::string& path, unsigned count)
{
    const std::size_t slash = lastSeparator(path);
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + "." + std::to_string(processId()) + "-" + std::to_string(count) + ".tmp";
}

void putInPlace(const Waiting& w)
{
    if (!replaceFile(w.temporary, w.path)) {
        removeFile(w.temporary);
        throw OutputError(kCannotWrite + w.path);
    }
}

void removeAll(std::vector<Waiting>& waiting, std::size_t first)
{
    for (std::size_t k = first; k < waiting.size(); ++k)
        removeFile(waiting[k].temporary);
    waiting.resize(first);
}

} // namespace

OutputFile::OutputFile(OutputFile&& o) noexcept
    : file_(std::exchange(o.file_, nullptr)), path_(std::move(o.path_)),
      temporary_(std::exchange(o.temporary_, std::string())), written_(o.written_)
{
}

OutputFile& OutputFile::operator=(OutputFile&& o) noexcept
{
    if (this != &o) {
        discard();
        file_ = std::exchange(o.file_, nullptr);
        path_ = std::move(o.path_);
        temporary_ = std::exchange(o.temporary_, std::string());
        written_ = o.written_;
    }
    return *this;
}

OutputFile::~OutputFile() { discard(); }

void OutputFile::open(const std::string& path)
{
    discard();
    path_ = path;
    written_ = 0;
    OutputFault fault;
    if (isFolder(path) || faultHits(path, OutputFault::CannotCreate, fault))
        throw OutputError(kCannotCreate + path);
    static std::atomic<unsigned> count{0};
    for (;;) {
        const std::string temporary = temporaryName(path, count++);
        std::FILE* f = createNewFile(temporary);
        if (f) {
#if defined(__EMSCRIPTEN__)
            std::setvbuf(f, nullptr, _IOFBF, kWriteBuffer);
#endif
            file_ = f;
            temporary_ = temporary;
            return;
        }
        if (errno != EEXIST)
            throw OutputError(kCannotCreate + path);
    }
}

void OutputFile::fail(const char* what)
{
    discard();
    throw OutputError(what + path_);
}

void OutputFile::write(std::string_view bytes)
{
    if (!file_ || bytes.empty())
        return;
    OutputFault fault;
    if (faultHits(path_, OutputFault::DeviceFull, fault) && written_ + bytes.size() > fault.room) {
        const std::size_t fits = fault.room > written_ ? fault.room - written_ : 0;
        std::fwrite(bytes.data(), 1, fits, file_);
        fail(kCannotWrite);
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        fail(kCannotWrite);
    written_ += bytes.size();
}

void OutputFile::finish()
{
    if (!file_)
        return;
    const bool flushed = std::fflush(file_) == 0;
    const bool closed = std::fclose(std::exchange(file_, nullptr)) == 0;
    if (!flushed || !closed)
        fail(kCannotWrite);
    Waiting w{std::exchange(temporary_, std::string()), path_};
    {
        Commands& c = commands();
        std::lock_guard lock(c.mutex);
        if (c.depth > 0) {
            c.waiting.push_back(std::move(w));
            return;
        }
    }
    putInPlace(w);
}

void OutputFile::discard() noexcept
{
    if (file_)
        std::fclose(std::exchange(file_, nullptr));
    if (!temporary_.empty())
        removeFile(std::exchange(temporary_, std::string()));
}

void writeOutputFile(const std::string& path, std::string_view bytes)
{
    OutputFile f;
    f.open(path);
    f.write(bytes);
    f.finish();
}

OutputCommand::OutputCommand()
{
    Commands& c = commands();
    std::lock_guard lock(c.mutex);
    first_ = c.waiting.size();
    ++c.depth;
}

OutputCommand::~OutputCommand()
{
    if (done_)
        return;
    Commands& c = commands();
    std::lock_guard lock(c.mutex);
    --c.depth;
    if (first_ <= c.waiting.size())
        removeAll(c.waiting, first_);
}

void OutputCommand::complete()
{
    Commands& c = commands();
    std::lock_guard lock(c.mutex);
    if (done_)
        return;
    done_ = true; // files finished from now on are no longer this command's
    --c.depth;
    if (c.depth > 0)
        return; // the enclosing command puts them in place
    // A final name taken by a folder would leave the files half in place: it
    // is found before any is renamed.
    for (std::size_t k = first_; k < c.waiting.size(); ++k) {
        if (isFolder(c.waiting[k].path)) {
            const std::string path = c.waiting[k].path;
            removeAll(c.waiting, first_);
            throw OutputError(kCannotCreate + path);
        }
    }
    for (std::size_t k = first_; k < c.waiting.size(); ++k) {
        try {
            putInPlace(c.waiting[k]);
        } catch (...) {
            removeAll(c.waiting, k + 1);
            c.waiting.resize(first_);
            throw;
        }
    }
    c.waiting.resize(first_);
}

void setOutputFault(std::optional<OutputFault> fault)
{
    Commands& c = commands();
    std::lock_guard lock(c.mutex);
    c.fault = std::move(fault);
}

} // namespace kolmar
