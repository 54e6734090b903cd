// SPDX-License-Identifier: GPL-3.0-or-later
// The answers a caller without windows gives beforehand, read and checked
// once for every front end: the time unit (days per time unit, > 0), the
// seed of own samples (0 .. 2^64 - 1), the number of bootstrap samples B
// (2 .. 100000), the sample size n (1 .. 290) and the worker threads
// (1 .. 1024). Each fault is the one text of its answer (session/refusals.h),
// that every front end shows as it is; a check returns no text for an answer
// it takes, a value reader throws RefusedAnswer with that text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kolmar::session {

inline constexpr int kMaxThreads = 1024;

// The time unit as typed: a decimal number (nothing before or after it),
// finite and greater than 0; nothing for any other text. The strict rule of
// the page and the command line.
std::optional<double> typedTimeUnit(const std::string& text);
std::optional<std::string> timeUnitFault(const std::string& text);
double typedTimeUnitAnswer(const std::string& text);
// The value of a time unit as step 1 reads a typed answer on the desktop
// (its leading number); nothing when step 1 would not take it.
std::optional<double> timeUnitValue(const std::string& text);
// The same, a text step 1 would not take refused (RefusedAnswer).
double timeUnitAnswer(const std::string& text);

// The seed: a whole number from 0 to 18446744073709551615, nothing else.
std::optional<std::uint64_t> seedValue(const std::string& text);
std::optional<std::string> seedFault(const std::string& text);
inline constexpr const char* kSeedFault = "the seed must be a whole number from 0 to 18446744073709551615";

// A whole number (an optional sign, then decimal digits) from low to high.
std::optional<int> wholeNumberIn(const std::string& text, int low, int high);

std::optional<std::string> replicatesFault(const std::string& text); // B
std::optional<std::string> sampleSizeFault(const std::string& text); // n
std::optional<std::string> threadsFault(const std::string& text);
// B and n as the desktop's input boxes read them (the leading number,
// rounded; askedWholeNumber): the refusal of a value outside the range, in
// the same words.
std::optional<std::string> askedReplicatesFault(const std::string& text);
std::optional<std::string> askedSampleSizeFault(const std::string& text);

// The values of typed answers; a text the rule refuses is RefusedAnswer.
int replicatesAnswer(const std::string& text);
int sampleSizeAnswer(const std::string& text);
std::uint64_t seedAnswer(const std::string& text);

} // namespace kolmar::session
