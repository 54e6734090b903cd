// SPDX-License-Identifier: GPL-3.0-or-later
// Small raw data files for the input and command-line tests: a header with
// m = 4 stages (egg, larva, pupa, adult) for the sex types F, M and N.
#pragma once

#include <string>

namespace kolmar::test {

inline std::string dataHeader(int cohortSize)
{
    return "Ladybird test\nA. User\n2026-01-05\n" + std::to_string(cohortSize) +
           "\n3,4\nF,Egg,Larva,Pupa,Female\nM,Egg,Larva,Pupa,Male\nN,Egg,Larva,Pupa,N\nLarva,Pupa\n";
}

// Three individuals, one of each sex type, that pass both checks.
inline std::string threeIndividuals()
{
    return dataHeader(3) +
           " 1,F,2,3,6,3,-1,2,5,5,-1,-1,4,6,-1\n"
           " 2,M,2,3,6,2,-1,2,5,5,-1,-1,2,1,-1\n"
           " 3,N,3,2,-4,-1,3,5,-1,-1\n";
}

// A record for the sample service: the first three texts, three labelled
// whole numbers (the last two the sample size and sample number), the
// serial numbers drawn, two labelled numbers that are not used.
inline std::string sampleRecord(const std::string& size, const std::string& number, const std::string& drawn)
{
    return "\"Ladybird bootstrap\"\n\"A. User\"\n\"Lab, 25 C\"\n\"Cohort\",3\n\"Sample size\"," + size +
           "\n\"Sample no.\"," + number + "\n" + drawn + "\n\"Lambda\",1.2\n\"r\",.18\n";
}

} // namespace kolmar::test
