// SPDX-License-Identifier: GPL-3.0-or-later
// The items of a raw data file as the reader and the checks take them, with
// the "Error in data file" message for every malformation the record rules do
// not name themselves: a missing item, a text where a number belongs, a
// duration that is not a whole number of time units, a header outside the
// fixed bounds, an age beyond the tables.
#pragma once

#include <string>

#include "input/item_reader.h"
#include "store/cohort_store.h"

namespace kolmar {

// What an item stands for, as a message names it: a text, or a text and a
// stage number ("the duration of stage 2"). The words are only put together
// when a message needs them.
class ItemName {
public:
    ItemName(const char* text, int number = -1) : text_(text), number_(number) {}
    // text, number and the name in brackets (none when name is empty), as
    // "the consumption of stage 2 (L2)"; name must outlive the item name.
    ItemName(const char* text, int number, const std::string& name) : text_(text), number_(number), name_(&name) {}
    ItemName(std::string text) : owned_(std::move(text)) {}
    std::string str() const;

private:
    const char* text_ = nullptr;
    int number_ = -1;
    const std::string* name_ = nullptr;
    std::string owned_;
};

class DataItems {
public:
    // fileName names the file in the place of an error (none: the place
    // names only line and item). Bytes that are no plain text are an error.
    explicit DataItems(std::string text, std::string fileName = {});

    // The individual whose record is being read (0 while in the header).
    void setIndividual(int i) { individual_ = i; }

    std::string text(const ItemName& what);
    double number(const ItemName& what);
    // A text item that may also be missing at the very end of the file.
    bool atEnd() { return reader_.atEnd(); }

    void requireWholeDuration(double d, int stage);
    // An individual's ages must stay within 0..575: lifeSpan time units at most 576.
    void requireAgeWithinTables(double lifeSpan);

    // A malformation the record rules do not name: the individual (or the
    // header) above the problem, at the place of the item read last.
    [[noreturn]] void fail(const std::string& problem) const;
    // An error with a text of its own, at the item read last or at `at`.
    [[noreturn]] void dataError(const std::string& text) const;
    [[noreturn]] void dataError(const std::string& text, const ItemPlace& at) const;

    // The place of the item read last, and the same as an error names it.
    ItemPlace place() const { return reader_.place(); }
    // Where a list that holds one value too many (the item read last) lacks
    // its -1: when that value opens a line, at the list's last value on the
    // line before (the -1 is missing at its end); else at the value itself.
    ItemPlace placeOfMissingEnd() const;
    std::string where(const ItemPlace& at) const { return at.describe(fileName_); }
    const std::string& fileName() const { return fileName_; }
    std::optional<std::string> notPlainText() const { return kolmar::notPlainText(reader_.text()); }

private:
    ItemReader reader_;
    std::string fileName_;
    int individual_ = 0;
    ItemReader::Mark before_; // the item read before the last one
};

// Header items 1 to 7 into the store (FileCohortSize = CohortSize).
void readHeader(DataItems& items, CohortStore& store);

// The start of individual i's record, read alike by the reader and the first
// check pass: the serial number, which must be i, and the sex code, which
// must be F, M or N (C1 and E1: "Check data of individual no."). Gives the
// sex code and its place, at which later errors of the record point.
struct RecordStart {
    std::string sexCode;
    ItemPlace sexCodePlace;
};
RecordStart readRecordStart(DataItems& items, int i);

// The sex type of code (the first when no type has it): the row of the stage
// names that an individual of that code goes through.
int typeOfCode(const CohortStore& s, const std::string& code);

} // namespace kolmar
