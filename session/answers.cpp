// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/answers.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "bootstrap/boot_driver.h"
#include "bootstrap/boot_file11.h"
#include "input/dialogs.h"
#include "session/refusals.h"
#include "store/number_chars.h"

namespace kolmar::session {

namespace {

template <class Value>
std::optional<std::string> faultOf(const std::optional<Value>& value, Fault fault)
{
    if (value)
        return std::nullopt;
    return faultText({fault});
}

template <class Value>
Value valueOf(const std::optional<Value>& value, Fault fault, const std::string& text)
{
    if (!value)
        throw RefusedAnswer({fault, text});
    return *value;
}

} // namespace

std::optional<double> typedTimeUnit(const std::string& text)
{
    double v = 0;
    if (text.empty() || !readDecimalChars(text, v) || !std::isfinite(v) || v <= 0)
        return std::nullopt;
    return v;
}

std::optional<std::string> timeUnitFault(const std::string& text)
{
    return faultOf(typedTimeUnit(text), Fault::TimeUnit);
}

std::optional<double> timeUnitValue(const std::string& text)
{
    const std::optional<double> unit = leadingNumber(text);
    if (!unit || !(*unit > 0))
        return std::nullopt;
    return unit;
}

std::optional<std::uint64_t> seedValue(const std::string& text)
{
    std::uint64_t v = 0;
    const char* end = text.data() + text.size();
    const auto res = std::from_chars(text.data(), end, v);
    if (text.empty() || res.ec != std::errc() || res.ptr != end)
        return std::nullopt;
    return v;
}

std::optional<std::string> seedFault(const std::string& text)
{
    return faultOf(seedValue(text), Fault::Seed);
}

std::optional<int> wholeNumberIn(const std::string& text, int low, int high)
{
    const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    int v = 0;
    const auto res = std::from_chars(begin, end, v);
    if (begin == end || res.ec != std::errc() || res.ptr != end || v < low || v > high)
        return std::nullopt;
    return v;
}

std::optional<std::string> replicatesFault(const std::string& text)
{
    return faultOf(wholeNumberIn(text, kMinBootCount, kMaxBootCount), Fault::Replicates);
}

std::optional<std::string> sampleSizeFault(const std::string& text)
{
    return faultOf(wholeNumberIn(text, 1, kMaxSampleSize), Fault::SampleSize);
}

std::optional<std::string> askedReplicatesFault(const std::string& text)
{
    return faultOf(askedWholeNumber(text, kMinBootCount, kMaxBootCount), Fault::Replicates);
}

std::optional<std::string> askedSampleSizeFault(const std::string& text)
{
    return faultOf(askedWholeNumber(text, 1, kMaxSampleSize), Fault::SampleSize);
}

std::optional<std::string> threadsFault(const std::string& text)
{
    return faultOf(wholeNumberIn(text, 1, kMaxThreads), Fault::Threads);
}

int replicatesAnswer(const std::string& text)
{
    return valueOf(wholeNumberIn(text, kMinBootCount, kMaxBootCount), Fault::Replicates, text);
}

int sampleSizeAnswer(const std::string& text)
{
    return valueOf(wholeNumberIn(text, 1, kMaxSampleSize), Fault::SampleSize, text);
}

std::uint64_t seedAnswer(const std::string& text)
{
    return valueOf(seedValue(text), Fault::Seed, text);
}

double typedTimeUnitAnswer(const std::string& text)
{
    return valueOf(typedTimeUnit(text), Fault::TimeUnit, text);
}

double timeUnitAnswer(const std::string& text)
{
    return valueOf(timeUnitValue(text), Fault::TimeUnit, text);
}

} // namespace kolmar::session
