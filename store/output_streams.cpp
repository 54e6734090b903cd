#include "store/output_streams.h"

#include "store/errors.h"

namespace kolmar {

void OpenFile::open(const std::string& path)
{
    close();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        throw OutputError("Cannot create the output file " + path);
    file_.reset(f);
    path_ = path;
}

void OpenFile::write(const std::string& bytes)
{
    if (!file_ || bytes.empty())
        return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
        throw OutputError("Cannot write the output file " + path_);
}

void OpenFile::close()
{
    if (!file_)
        return;
    if (std::fclose(file_.release()) != 0)
        throw OutputError("Cannot write the output file " + path_);
}

void FlowRecord::open(const std::string& path) { file_.open(path); }

void FlowRecord::enter(const char* routine)
{
    if (file_.isOpen())
        file_.write(std::string("In Sub ") + routine + "\r\n");
}

void ReportStream::open(const std::string& path)
{
    close();
    file_.open(path);
}

void ReportStream::flush()
{
    file_.write(printer_.take());
}

void ReportStream::close()
{
    if (file_.isOpen()) {
        flush();
        file_.close();
    }
    printer_.take();
}

} // namespace kolmar
