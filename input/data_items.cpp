// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/data_items.h"

#include <cmath>

#include "input/read_data_file.h"
#include "store/print_layout.h"
#include "store/errors.h"

namespace kolmar {

DataItems::DataItems(std::string text, std::string fileName)
    : reader_(std::move(text)), fileName_(std::move(fileName))
{
}

void DataItems::fail(const std::string& problem) const
{
    std::string who = individual_ > 0 ? "Check data of individual no. " + plainForm(individual_)
                                      : std::string("Check the header of the data file.");
    dataError(who + "\n" + problem + kPleaseCorrect);
}

void DataItems::dataError(const std::string& text) const { dataError(text, reader_.place()); }

void DataItems::dataError(const std::string& text, const ItemPlace& at) const
{
    throw ProgramEnds(kDataFileErrorTitle, text, where(at));
}

std::string ItemName::str() const
{
    if (!text_)
        return owned_;
    std::string text = number_ >= 0 ? text_ + plainForm(number_) : std::string(text_);
    if (name_ && !name_->empty())
        text += " (" + *name_ + ")";
    return text;
}

ItemPlace DataItems::placeOfMissingEnd() const
{
    const ItemPlace last = reader_.place();
    const ItemPlace before = reader_.placeOf(before_);
    return before.line > 0 && before.line < last.line && last.item == 1 ? before : last;
}

std::string DataItems::text(const ItemName& what)
{
    before_ = reader_.mark();
    auto item = reader_.next();
    if (!item)
        fail("The file ends where " + what.str() + " should follow.");
    return *item;
}

double DataItems::number(const ItemName& what)
{
    before_ = reader_.mark();
    auto item = reader_.next();
    if (!item)
        fail("The file ends where " + what.str() + " should follow.");
    auto v = parseNumberItem(*item);
    if (!v)
        fail("\"" + *item + "\" stands where " + what.str() + " should be a number.");
    return *v;
}

void DataItems::requireWholeDuration(double d, int stage)
{
    if (d != std::trunc(d))
        fail("The duration of stage " + plainForm(stage) + " (" + generalNumber(d) +
             ") is not a whole number of time units.");
}

void DataItems::requireAgeWithinTables(double lifeSpan)
{
    if (lifeSpan > kMaxAge + 1)
        fail("The record reaches beyond age " + plainForm(kMaxAge) + ", the last age the tables hold.");
}

namespace {

int wholeNumberIn(DataItems& items, const std::string& what, int low, int high)
{
    const double v = items.number(what);
    if (v != std::trunc(v) || v < low || v > high)
        items.fail("The " + what + " (" + generalNumber(v) + ") must be a whole number from " +
                   plainForm(low) + " to " + plainForm(high) + ".");
    return static_cast<int>(v);
}

} // namespace

void readHeader(DataItems& items, CohortStore& s)
{
    items.setIndividual(0);
    if (const auto problem = items.notPlainText())
        throw ProgramEnds(kDataFileErrorTitle, *problem + kPleaseCorrect, items.fileName());
    s.ProjectText = items.text("the project description");
    s.UserText = items.text("the user name");
    s.DateText = items.text("the date of the experiment");
    s.CohortSize = wholeNumberIn(items, "number of individuals", 1, kMaxIndividuals);
    s.FileCohortSize = s.CohortSize;
    s.TypeCount = wholeNumberIn(items, "number of sex types", 1, kMaxTypes);
    s.StageCount = wholeNumberIn(items, "number of stages", kMinStages, kMaxStages);
    for (int t = 0; t < kTypeCells; ++t) {
        s.TypeCode[t].clear();
        for (int j = 0; j < kStageCols; ++j) {
            s.StageName(t, j).clear();
            s.StageFullName(t, j).clear();
        }
    }
    for (int t = 1; t <= s.TypeCount; ++t) {
        s.TypeCode[t] = items.text("the code letter of sex type " + plainForm(t));
        for (int j = 1; j <= s.StageCount; ++j) {
            s.StageName(t, j) = items.text("the name of stage " + plainForm(j) + " of sex type " + plainForm(t));
            s.StageFullName(t, j) = s.StageName(t, j);
        }
    }
    s.SpecialGroup[1] = items.text("the first stage of the special grouping");
    s.SpecialGroup[2] = items.text("the last stage of the special grouping");
}

int typeOfCode(const CohortStore& s, const std::string& code)
{
    for (int t = 1; t <= s.TypeCount; ++t)
        if (s.TypeCode[t] == code)
            return t;
    return 1;
}

RecordStart readRecordStart(DataItems& items, int i)
{
    items.setIndividual(i);
    const double serial = items.number("the serial number");
    const ItemPlace serialPlace = items.place();
    RecordStart start{items.text("the sex code"), items.place()};
    const std::string& code = start.sexCode;
    if (serial != i)
        items.dataError(messageCheckIndividual(i), serialPlace);
    if (code != "F" && code != "M" && code != "N")
        items.dataError(messageCheckIndividual(i), start.sexCodePlace);
    return start;
}

} // namespace kolmar
