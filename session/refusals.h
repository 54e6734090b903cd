// SPDX-License-Identifier: GPL-3.0-or-later
// Why a command of the session did not run: an answer it cannot take
// (RefusedAnswer, worded for a caller that names its answers by their
// meaning; a front end may word it again from the fault), or a command
// that did not come to its end (NotCarriedOut).
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace kolmar::session {

enum class Fault {
    TimeUnit,             // the time unit is not a number greater than 0
    Replicates,           // B is not a whole number from 2 to 100000
    SampleSize,           // n is not a whole number from 1 to 290
    Seed,                 // the seed is not a whole number from 0 to 2^64 - 1
    Threads,              // the worker threads are not a whole number from 1 to 1024
    GroupStart,           // the first stage of a group out of low..high
    GroupEnd,             // the last stage of a group out of low..high
    GroupName,            // the name of a group is blank or holds a comma, a double quote or a line break
    Multiplier,           // the multiplier is not a number greater than 0
    MultiplierTooLarge,   // some product of the multiplier would not be finite
    SplitFactor,          // the factor is not 2, 4 or 5
    SameSamplesNeedFile11, // the life table's samples without their file no. 11
    StepsNeedFile11,      // after step 3 or 3a the bootstrap needs file no. 11
    File11WithoutSame,    // a file no. 11 given for own samples
    NormalCurvesNeedStep, // the normal density curves without step 3 or 3a
    StableTablesNeedStep, // the stable age-stage tables without step 3 or 3a
    FecundityWithSteps,   // the life table from a fecundity file makes its own file 10A: no step 3 or 3a
    FecundityOwnSamples,  // the life table's bootstrap uses the same samples for the life table and consumption
    FecundityWithFile11,  // the life table's samples are drawn by Kolmar: no file no. 11
    FecunditySampleSize,  // the life table's samples hold the whole cohort: no sample size
};

struct FaultDetail {
    FaultDetail(Fault f, std::string givenText = {}, int lowest = 0, int highest = 0)
        : fault(f), given(std::move(givenText)), low(lowest), high(highest)
    {
    }
    Fault fault;
    std::string given; // the answer as given
    int low, high;     // the bounds of a stage
};

class RefusedAnswer : public std::runtime_error {
public:
    explicit RefusedAnswer(FaultDetail detail);
    const FaultDetail& detail() const { return detail_; }

private:
    FaultDetail detail_;
};

// The text of a fault as the session words it.
std::string faultText(const FaultDetail& detail);

class NotCarriedOut : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kolmar::session
