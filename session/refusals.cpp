// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/refusals.h"

#include <utility>

#include "bootstrap/boot_driver.h"
#include "bootstrap/boot_file11.h"
#include "input/open_data_file.h"
#include "session/answers.h"
#include "store/print_layout.h"

namespace kolmar::session {

RefusedAnswer::RefusedAnswer(FaultDetail detail) : std::runtime_error(faultText(detail)), detail_(std::move(detail)) {}

std::string faultText(const FaultDetail& d)
{
    const std::string range = plainForm(d.low) + " to " + plainForm(d.high);
    switch (d.fault) {
    case Fault::TimeUnit:
        return kTimeUnitAgain;
    case Fault::Replicates:
        return "B must be a whole number from " + plainForm(kMinBootCount) + " to " + plainForm(kMaxBootCount);
    case Fault::SampleSize:
        return "n must be a whole number from 1 to " + plainForm(kMaxSampleSize);
    case Fault::Seed:
        return kSeedFault;
    case Fault::Threads:
        return "the number of threads must be a whole number from 1 to " + plainForm(kMaxThreads);
    case Fault::GroupStart:
        return "the first stage of the group must be a stage from " + range;
    case Fault::GroupEnd:
        return "the last stage of the group must be a stage from " + range;
    case Fault::GroupName:
        return "the name of the group must not be blank nor hold a comma, a double quote or a line break";
    case Fault::Multiplier:
        return "the multiplier must be a number greater than 0";
    case Fault::MultiplierTooLarge:
        return "the multiplier would make some value too large";
    case Fault::SplitFactor:
        return "the factor must be 2, 4 or 5";
    case Fault::SameSamplesNeedFile11:
    case Fault::StepsNeedFile11:
        return "the same samples need the life table's file no. 11";
    case Fault::File11WithoutSame:
        return "file no. 11 is read only with the same samples";
    case Fault::NormalCurvesNeedStep:
        return "the normal density curves need step 3 or 3a";
    case Fault::StableTablesNeedStep:
        return "the stable age-stage tables need step 3 or 3a";
    case Fault::FecundityWithSteps:
        return "the life table from the fecundity file makes its own file 10A: it does not go with step 3 or 3a";
    case Fault::FecundityOwnSamples:
        return "the life table's bootstrap draws the same samples for the life table and the consumption";
    case Fault::FecundityWithFile11:
        return "with the fecundity file Kolmar draws the samples itself: file no. 11 is not read";
    case Fault::FecunditySampleSize:
        return "with the fecundity file every sample holds the cohort's number of individuals";
    }
    return {};
}

} // namespace kolmar::session
