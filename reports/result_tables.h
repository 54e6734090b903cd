// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the result tables, built from the cohort store without any
// window: the ten pages of the results window (s(x,j), g(x,j), d(x,j), c(x,j)
// by age and stage, the stage consumption and duration statistics, l(x), c(x),
// l(x)c(x) and the mean total consumption), the table of stage means, and the
// tab-separated and comma-separated forms of a table for other programs.
#pragma once

#include <string>
#include <vector>

#include "store/cohort_store.h"

namespace kolmar {

// How a view rounds a number: to a number of decimals (halves to the even
// neighbour, trailing zeros dropped) or to a number of significant digits.
struct NumberForm {
    enum class Kind { Decimals, Significant };
    Kind kind = Kind::Decimals;
    int digits = 4;
};
inline constexpr NumberForm decimalsForm(int d) { return {NumberForm::Kind::Decimals, d}; }
inline constexpr NumberForm significantForm(int d) { return {NumberForm::Kind::Significant, d}; }

// A grid of texts addressed (row, column) from 0; row 0 and column 0 hold the
// headings. Each cell has the text a view shows (at) and its full text
// (full): the unrounded value that a tooltip, Copy and CSV give. A cell
// whose full text was never set gives its shown text. Cells never written
// are empty.
class TextTable {
public:
    TextTable() = default;
    TextTable(int rows, int cols)
        : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)), full_(cells_.size())
    {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // The shown text.
    std::string& at(int r, int c) { return cells_[index(r, c)]; }
    const std::string& at(int r, int c) const { return cells_[index(r, c)]; }
    // The full text: the shown text where no other was set.
    const std::string& full(int r, int c) const
    {
        const std::string& f = full_[index(r, c)];
        return f.empty() ? cells_[index(r, c)] : f;
    }
    // True where the full text differs from the shown one.
    bool rounded(int r, int c) const { return full(r, c) != at(r, c); }
    void set(int r, int c, std::string shown, std::string full)
    {
        cells_[index(r, c)] = std::move(shown);
        full_[index(r, c)] = std::move(full);
    }
    // v shown in the form, its full text in the general form ("-" for both
    // when it does not exist).
    void setNumber(int r, int c, double v, NumberForm form);

private:
    std::size_t index(int r, int c) const { return static_cast<std::size_t>(r * cols_ + c); }
    int rows_ = 0, cols_ = 0;
    std::vector<std::string> cells_, full_;
};

// v rounded to d decimals (halves to the even neighbour) in general form,
// without trailing zeros: 0.125 -> "0.12", 2.5 -> "2.5". A value that does
// not exist (not finite) is "-".
std::string roundedText(double v, int decimals);

// A value unrounded in general form (at most 15 significant digits); "-"
// when it does not exist.
std::string generalText(double v);

// v correctly rounded to d significant digits in general form (an exponent
// below 1e-4): 0.000123456 -> "0.0001235", 15.70221 -> "15.7"; "-" when it
// does not exist.
std::string significantText(double v, int digits);

// v as the form shows it.
std::string shownText(double v, NumberForm form);

// The pages of the results window, numbered 1..10.
inline constexpr int kResultPageCount = 10;
inline constexpr int kMeanConsumptionPage = 10; // the page shown on opening

// The tab caption of a page; "&" marks the access key.
std::string resultPageCaption(int page);

// A caption as shown: without its access-key mark "&" and the spaces around
// it ("&l(x): survival rate" -> "l(x): survival rate").
std::string captionLabel(const std::string& caption);
// The access key of a caption: the character after its first "&"; empty
// when it has none.
std::string captionAccessKey(const std::string& caption);

// The part of a file name that stands for a caption: the caption without its
// access-key mark and the spaces around it, each run of characters other
// than letters, digits and "()=.-" replaced by one "_":
// "k(x)=c(x)*l(x)" -> "k(x)=c(x)_l(x)", "&l(x): survival rate" ->
// "l(x)_survival_rate".
std::string captionFileName(const std::string& caption);

// The grid of a page. The age-stage pages hold MaxAge + 2 rows and m + 2
// columns, "-" where an age lies outside a stage column's age range. The
// consumption page holds N, mean, SD and SE of the stage consumption of those
// that completed each stage: the pre-adult stages, "Adult" (both sexes),
// "Female" and "Male" (m + 3 columns).
TextTable resultPageTable(const CohortStore& s, int page);

// The caption and the title of the window of stage means.
inline constexpr const char* kStageMeanCaption = "Mean of stage";
inline constexpr const char* kStageMeanTitle = "Table of stage means and SEs";

// Stage means of the development time: row 0 "Stage", "Mean", "SE"; row j
// for stage j = 1..m ("Adult" for the last). There are at least nine stage
// rows; rows beyond m are empty. A stage that no individual completed shows
// "-" as its mean and standard error.
TextTable stageMeanTable(const CohortStore& s);
inline constexpr int kStageMeanRows = 9;

// The line above the stage means: the project and where the details are.
std::string stageMeanHeading(const CohortStore& s);

// The table's full texts with a tab between cells and a line end ("\n")
// after each row, as spreadsheets paste it.
std::string tabSeparated(const TextTable& t);

// The whole table's full texts as comma-separated records with CR LF line
// ends. A cell that holds a comma, a double quote or a line end is quoted,
// its quotes doubled; every other cell is written as it is.
std::string commaSeparated(const TextTable& t);

} // namespace kolmar
