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

class DataItems {
public:
    explicit DataItems(std::string text) : reader_(std::move(text)) {}

    // The individual whose record is being read (0 while in the header).
    void setIndividual(int i) { individual_ = i; }

    std::string text(const std::string& what);
    double number(const std::string& what);
    // A text item that may also be missing at the very end of the file.
    bool atEnd() { return reader_.atEnd(); }

    void requireWholeDuration(double d, int stage);
    // An individual's ages must stay within 0..575: lifeSpan time units at most 576.
    void requireAgeWithinTables(double lifeSpan);

    [[noreturn]] void fail(const std::string& problem) const;

private:
    ItemReader reader_;
    int individual_ = 0;
};

// Header items 1 to 7 into the store (FileCohortSize = CohortSize).
void readHeader(DataItems& items, CohortStore& store);

} // namespace kolmar
