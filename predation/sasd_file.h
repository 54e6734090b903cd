// SPDX-License-Identifier: GPL-3.0-or-later
// The stable age-stage distribution file of the companion life table: λ, the
// stable age-stage distribution a(x,j) for x = 0..MaxAge and j = 1..m+1, the
// cohort size, one row per individual (sex, longevity, fecundity, first and
// last oviposition age, post-oviposition period) and one row per age with
// R(x) (file 10) or l(x), m(x) and R(x) (file 10A).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "input/dialogs.h"
#include "store/cohort_store.h"

namespace kolmar {

enum class SasdVariant {
    File10,  // age rows: x, R(x)
    File10A, // age rows: x, l(x), m(x), R(x)
};

inline constexpr const char* kSasdErrorTitle = "Error in life table SASD file.";
inline constexpr const char* kOpenFile10Title =
    "Open file no. \"..._10_SASD and Ovip. age_for_KOLMAR \" in life table folder";
inline constexpr const char* kOpenFile10ATitle =
    "Open file no. \"..._10A_SASD and Ovip. age_for_KOLMAR \" in life table folder";

// The message of a file whose cohort size differs from the data file's.
std::string cohortSizeMismatchMessage();

// One companion file as read, before it replaces anything in the store.
struct SasdFile {
    struct IndividualRow {
        int k = 0; // individual number, 1..290
        std::string sexCode;
        double longevity = 0, fecundity = 0, firstOvipAge = 0, lastOvipAge = 0, postP = 0;
    };

    double Lambda = 0;
    Grid<double> SASD{kAgeRows, kStageCols};
    double SumSASD = 0;
    int LifeTableCohortSize = 0;
    int OvipRecordCount = 0;
    std::vector<IndividualRow> individuals;
    std::vector<double> Rx, LifeTableLx, Mx; // ages 0..MaxAge (l(x), m(x) in file 10A only)
};

// A file that cannot be used; what() is the text of the message box, where()
// the place in the file (empty when unknown).
class SasdFileError : public std::runtime_error {
public:
    explicit SasdFileError(const std::string& text, std::string where = {})
        : std::runtime_error(text), where_(std::move(where))
    {
    }
    const std::string& where() const { return where_; }

private:
    std::string where_;
};

// Reads the text of a companion file written for a cohort of cohortSize
// individuals, ages 0..maxAge and m stages. Throws SasdFileError for a
// malformed file and ProgramEnds when the cohort size differs; fileName
// names the file in the place of an error.
SasdFile parseSasdFile(const std::string& text, SasdVariant variant, int maxAge, int m, int cohortSize,
                       const std::string& fileName = {});

// Replaces the file's values in the store: Lambda, SASD (and SumSASD for
// file 10A), LifeTableCohortSize, OvipRecordCount, the individual rows (rows
// the file does not list are cleared), R(x), and for file 10A l(x), m(x) and
// l(x)m(x).
void storeSasdFile(CohortStore& s, const SasdFile& file, SasdVariant variant);

// Asks for the file when path is empty, reads it and stores it. A missing,
// unreadable or malformed file shows a message box titled
// "Error in life table SASD file." and leaves the store as it was (false).
// A cohort size that differs from the data file's ends the program
// (ProgramEnds).
bool readSasdFile(CohortStore& s, Dialogs& dialogs, std::string path, SasdVariant variant);

} // namespace kolmar
