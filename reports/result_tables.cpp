// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/result_tables.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "store/number_chars.h"
#include "store/print_layout.h"

namespace kolmar {

namespace {

enum Page {
    MatrixS = 1,
    MatrixG,
    MatrixD,
    MatrixC,
    Consumption,
    StageMean,
    SurvivalRate,
    AgeSpecific,
    NetConsumption,
    MeanConsumption
};

std::string wholeText(int n) { return std::to_string(n); }

// The first layout of every page: "Age" and the stage columns 1..m+1 in row
// 0, the ages 0..MaxAge in column 0.
TextTable ageStageLayout(const CohortStore& s, int cols)
{
    const int m = s.StageCount;
    TextTable t(s.MaxAge + 2, cols);
    t.at(0, 0) = "Age";
    for (int j = 1; j <= m + 1 && j < cols; ++j)
        t.at(0, j) = s.StageName(1, static_cast<std::size_t>(j));
    for (int x = 0; x <= s.MaxAge; ++x)
        t.at(x + 1, 0) = wholeText(x);
    return t;
}

// The ages at which column j of a matrix holds a value. The development
// out of the last pre-adult stage is kept in two columns: m - 1 to the female
// and m to the male adults. Both belong to the ages of stage m - 1, whether or
// not a female adult was alive at that age.
std::pair<int, int> ageRange(const CohortStore& s, int page, int j)
{
    const int m = s.StageCount;
    const int column = (page == MatrixD && j == m && m >= 2) ? m - 1 : j;
    return {s.StageAgeRange(static_cast<std::size_t>(column), 1), s.StageAgeRange(static_cast<std::size_t>(column), 2)};
}

TextTable matrixPage(const CohortStore& s, int page, const Grid<double>& matrix, int decimals)
{
    const int m = s.StageCount;
    TextTable t = ageStageLayout(s, m + 2);
    if (page == MatrixD && m >= 2) {
        t.at(0, m - 1) = "P->F";
        t.at(0, m) = "P->M";
    }
    for (int j = 1; j <= m + 1; ++j) {
        const auto [first, last] = ageRange(s, page, j);
        for (int x = 0; x <= s.MaxAge; ++x) {
            const bool outside = x < first || x > last;
            t.at(x + 1, j) = outside ? "-" : roundedText(matrix(static_cast<std::size_t>(x), static_cast<std::size_t>(j)), decimals);
        }
    }
    return t;
}

// Rows "N", "Mean", "SD", "SE" of one statistic per stage column.
void statisticRows(TextTable& t, int j, const StageStat& st)
{
    t.at(1, j) = wholeText(st.N);
    if (st.N <= 0) {
        t.at(2, j) = t.at(3, j) = t.at(4, j) = "-";
        return;
    }
    t.at(2, j) = roundedText(st.Mean, 2);
    t.at(3, j) = roundedText(st.SD, 2);
    t.at(4, j) = roundedText(st.SD / std::sqrt(static_cast<double>(st.N)), 2);
}

void statisticHeadings(TextTable& t)
{
    t.at(0, 0) = "Age";
    t.at(1, 0) = "N";
    t.at(2, 0) = "Mean";
    t.at(3, 0) = "SD";
    t.at(4, 0) = "SE";
}

// The consumption in each stage of those that completed it: the pre-adult
// stages, then the adults of both sexes ("Adult", ConsStat(m)), the female
// (ConsStat(m+1)) and the male adults (ConsStat(m+2)).
TextTable consumptionPage(const CohortStore& s)
{
    const int m = s.StageCount;
    TextTable t(5, m + 3);
    statisticHeadings(t);
    for (int j = 1; j <= m + 2; ++j) {
        t.at(0, j) = j < m ? s.StageName(1, static_cast<std::size_t>(j)) : j == m ? "Adult" : j == m + 1 ? "Female" : "Male";
        statisticRows(t, j, s.ConsStat[static_cast<std::size_t>(j)]);
    }
    return t;
}

TextTable stageMeanPage(const CohortStore& s)
{
    const int m = s.StageCount;
    TextTable t(5, m + 1);
    statisticHeadings(t);
    for (int j = 1; j <= m; ++j) {
        t.at(0, j) = j == m ? "Adult" : s.StageName(1, static_cast<std::size_t>(j));
        statisticRows(t, j, s.DurStat[static_cast<std::size_t>(j)]);
    }
    return t;
}

template <typename Value>
TextTable agePage(const CohortStore& s, const char* heading, Value value)
{
    TextTable t = ageStageLayout(s, 2);
    t.at(0, 1) = heading;
    for (int x = 0; x <= s.MaxAge; ++x)
        t.at(x + 1, 1) = roundedText(value(static_cast<std::size_t>(x)), 4);
    return t;
}

TextTable meanConsumptionPage(const CohortStore& s)
{
    TextTable t(4, 2);
    t.at(0, 1) = "Total consumption";
    t.at(1, 0) = "Mean";
    t.at(2, 0) = "SD";
    t.at(3, 0) = "SE";
    t.at(1, 1) = generalText(s.TotalConsStat.Mean);
    t.at(2, 1) = generalText(s.TotalConsStat.SD);
    t.at(3, 1) = generalText(s.TotalConsStat.SE);
    return t;
}

bool needsQuotes(const std::string& cell)
{
    return cell.find_first_of(",\"\r\n") != std::string::npos;
}

} // namespace

std::string roundedText(double v, int decimals)
{
    if (!std::isfinite(v))
        return "-";
    const double r = roundTo(v, decimals);
    return std::isfinite(r) ? displayNumber(r) : "-";
}

std::string generalText(double v)
{
    return std::isfinite(v) ? displayNumber(v) : "-";
}

std::string significantText(double v, int digits)
{
    if (!std::isfinite(v))
        return "-";
    return v == 0 ? std::string("0") : generalChars(v, digits);
}

std::string shownText(double v, NumberForm form)
{
    return form.kind == NumberForm::Kind::Significant ? significantText(v, form.digits) : roundedText(v, form.digits);
}

void TextTable::setNumber(int r, int c, double v, NumberForm form) { set(r, c, shownText(v, form), generalText(v)); }

std::string resultPageCaption(int page)
{
    static const char* const captions[kResultPageCount] = {
        "Matrix S",    "Matrix G",   "Matrix D",
        "Matrix C",    "Consumption", "Stage mean",
        "&l(x): survival rate", "&c(x): age-specific ", "k(x)=c(x)*l(x)",
        " Mean consumption"};
    return page >= 1 && page <= kResultPageCount ? captions[page - 1] : std::string();
}

std::string captionLabel(const std::string& caption)
{
    std::string bare;
    for (char c : caption)
        if (c != '&')
            bare += c;
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t first = 0, end = bare.size();
    while (first < end && isSpace(bare[first]))
        ++first;
    while (end > first && isSpace(bare[end - 1]))
        --end;
    return bare.substr(first, end - first);
}

std::string captionAccessKey(const std::string& caption)
{
    const std::size_t mark = caption.find('&');
    return mark == std::string::npos || mark + 1 >= caption.size() ? std::string() : caption.substr(mark + 1, 1);
}

std::string captionFileName(const std::string& caption)
{
    const auto kept = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               std::string_view("()=.-").find(c) != std::string_view::npos;
    };
    std::string name;
    bool inRun = false;
    for (const char c : captionLabel(caption)) {
        if (kept(c)) {
            name += c;
            inRun = false;
        } else if (!inRun) {
            name += '_';
            inRun = true;
        }
    }
    return name;
}

TextTable resultPageTable(const CohortStore& s, int page)
{
    switch (page) {
    case MatrixS: return matrixPage(s, page, s.Sxj, 4);
    case MatrixG: return matrixPage(s, page, s.Gxj, 4);
    case MatrixD: return matrixPage(s, page, s.Dxj, 4);
    case MatrixC: return matrixPage(s, page, s.Cxj, 2);
    case Consumption: return consumptionPage(s);
    case StageMean: return stageMeanPage(s);
    case SurvivalRate: return agePage(s, "l(x)", [&](std::size_t x) { return s.Lx[x]; });
    case AgeSpecific: return agePage(s, "c(x)", [&](std::size_t x) { return s.Cx[x]; });
    case NetConsumption: return agePage(s, "k(x)", [&](std::size_t x) { return s.Lx[x] * s.Cx[x]; });
    case MeanConsumption: return meanConsumptionPage(s);
    default: return {};
    }
}

TextTable stageMeanTable(const CohortStore& s)
{
    const int m = s.StageCount;
    TextTable t(std::max(kStageMeanRows, m) + 1, 3);
    t.at(0, 0) = "Stage";
    t.at(0, 1) = "Mean";
    t.at(0, 2) = "SE";
    for (int j = 1; j <= m; ++j) {
        const StageStat& st = s.DurStat[static_cast<std::size_t>(j)];
        t.at(j, 0) = j == m ? "Adult" : s.StageName(1, static_cast<std::size_t>(j));
        t.at(j, 1) = st.N > 0 ? roundedText(st.Mean, 2) : "-";
        t.at(j, 2) = st.N > 0 ? roundedText(st.SD / std::sqrt(static_cast<double>(st.N)), 2) : "-";
    }
    return t;
}

std::string stageMeanHeading(const CohortStore& s)
{
    std::string heading = s.ProjectText;
    if (!s.ReportPath.empty())
        heading += "   (details in " + std::filesystem::path(s.ReportPath).filename().string() + ")";
    return heading;
}

std::string tabSeparated(const TextTable& t)
{
    std::string out;
    for (int r = 0; r < t.rows(); ++r) {
        for (int c = 0; c < t.cols(); ++c) {
            if (c > 0)
                out += '\t';
            out += t.full(r, c);
        }
        out += '\n';
    }
    return out;
}

std::string commaSeparated(const TextTable& t)
{
    std::string out;
    for (int r = 0; r < t.rows(); ++r) {
        for (int c = 0; c < t.cols(); ++c) {
            if (c > 0)
                out += ',';
            const std::string& cell = t.full(r, c);
            if (!needsQuotes(cell)) {
                out += cell;
                continue;
            }
            out += '"';
            for (char ch : cell) {
                if (ch == '"')
                    out += '"';
                out += ch;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

} // namespace kolmar
