// SPDX-License-Identifier: GPL-3.0-or-later
// Bootstrap file no. 11 of the companion life-table program. That program
// numbers its output files; no. 11, whose name ends in "_11_Boot_samples.txt",
// holds its B bootstrap samples of the cohort (the serial numbers drawn for
// each), with R0 and λ of each sample and their bootstrap statistics. It is
// read so that the consumption parameters pair up with R0 and λ sample by
// sample.
//
// Fields, with the data file's item rules: 2 ignored fields; the sampling
// mode; a label and B; a label and n; for b = 1..B a label, n serial numbers,
// a label and R0(b), a label and λ(b); then 8 labelled numbers: the mean,
// variance, SE and whole-cohort value of R0, then the same of λ.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "store/cohort_store.h"

namespace kolmar {

inline constexpr const char* kBootFileErrorTitle = "Error in bootstrap file";
inline constexpr const char* kBootR0ZeroTitle = "Bootstrap R0 = 0";
inline constexpr const char* kOpenFile11Title = "Open file no. 11 from life table folder";
inline constexpr int kMaxBootCount = 100000;
// The B offered, and taken where none is given.
inline constexpr int kDefaultBootCount = kMaxBootCount;

// The four sampling modes of the life-table program.
inline constexpr const char* kFile11Modes[] = {
    "EffectBoot-Yes and TaverinM-Yes",
    "EffectBoot-Yes and TaverinM-No",
    "AllBoot-Yes and TaverinM-Yes",
    "AllBoot-Yes and TaverinM-No",
};

// An allocator that leaves new elements uninitialised (the reader sets each).
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept
    {
    }
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

struct BootFile11 {
    std::string mode;
    int B = 0, n = 0;
    std::vector<std::uint16_t, UninitializedAllocator<std::uint16_t>> FileSample; // sample b, position k at (b-1)·n + k-1
    std::vector<double> BootR0, BootLambda; // b = 1..B (cell 0 unused)
    double R0Mean = 0, R0Variance = 0, R0SE = 0, R0Original = 0;
    double LambdaMean = 0, LambdaVariance = 0, LambdaSE = 0, LambdaOriginal = 0;

    const std::uint16_t* sample(int b) const { return FileSample.data() + static_cast<std::size_t>(b - 1) * n; }
};

// A file no. 11 that cannot be used; what() is the text of the message box
// titled "Error in bootstrap file", where() the place in the file (empty
// when unknown).
class BootFileError : public std::runtime_error {
public:
    explicit BootFileError(const std::string& text, std::string where = {})
        : std::runtime_error(text), where_(std::move(where))
    {
    }
    const std::string& where() const { return where_; }

private:
    std::string where_;
};

// Reads the text of a file no. 11 for a cohort of cohortSize individuals:
// B must be 2..100000, n the cohort size, every serial number 1..cohortSize
// and every λ above 0 (BootFileError otherwise). A sample whose R0 is 0 stops
// the reading with the message "Bootstrap no. b.  R0 = 0. ..." (ProgramEnds
// titled "Bootstrap R0 = 0"). The first of these problems in the order of the
// file is the one reported, with its place (fileName names the file there).
// The samples are read on `threads` threads.
BootFile11 readBootFile11Text(const std::string& text, int cohortSize, int threads = 1,
                              const std::string& fileName = {});

// The same from a file; a file that cannot be read is a BootFileError.
BootFile11 readBootFile11(const std::string& path, int cohortSize, int threads = 1);

// The message of a sample with R0 = 0.
std::string bootR0ZeroMessage(int b);

// The statistics of R0 and λ that close file no. 11 into the store, and the
// whole cohort's Qp = SumLxCx/R0 (0 without R0).
void useFile11(CohortStore& s, const BootFile11& f);

} // namespace kolmar
