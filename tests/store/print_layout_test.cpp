// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "store/print_layout.h"

namespace kolmar {
namespace {

// Pins down the text forms of numbers, the rounding and the printer's column handling by comparing
// exact strings and values. The printer cases build their output through chained calls and then
// compare all the bytes, so a stray space or a changed line end shows up.
TEST(GeneralNumber, FormsOfTheTable)
{
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {0, "0"}, {-0.0, "0"}, {12, "12"}, {3.25, "3.25"}, {-2, "-2"}, {0.5, ".5"}, {-0.25, "-.25"},
        {1e-5, "1E-05"}, {1.5e20, "1.5E+20"}, {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"}, {0.1 + 0.2, ".3"}, {2.0 / 3.0, ".666666666666667"},
        {100000, "100000"}, {0.0001, ".0001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(generalNumber(c.v), c.text) << c.v;
}

TEST(NumberForms, StrPlainAndPrintFormatted)
{
    EXPECT_EQ(strForm(5), " 5");
    EXPECT_EQ(strForm(-5), "-5");
    EXPECT_EQ(strForm(0), " 0");
    EXPECT_EQ(plainForm(5), "5");
    EXPECT_EQ(printFormatted(12), " 12 ");
    EXPECT_EQ(printFormatted(3.25), " 3.25 ");
    EXPECT_EQ(printFormatted(-2), "-2 ");
    EXPECT_EQ(printFormatted(-0.0), " 0 ");
    EXPECT_EQ(displayNumber(0.5), "0.5");
}

TEST(Rounding, TiesGoToTheEvenNeighbour)
{
    // 0.125 and 0.375 are exact in binary, so scaling by 100 gives true ties: 12.5 goes to 12 and
    // 37.5 to 38.
    EXPECT_EQ(roundTo(0.125, 2), 0.12);
    EXPECT_EQ(roundTo(0.375, 2), 0.38);
    EXPECT_EQ(roundTo(2.5, 0), 2);
    EXPECT_EQ(roundTo(3.5, 0), 4);
    EXPECT_EQ(roundTo(12.3456789, 4), 12.3457);
    EXPECT_EQ(roundTo(123456.789, 2), 123456.79);
    EXPECT_EQ(roundTo(0.123456, 4), 0.1235);
    // Beyond the range of a 32-bit intermediate the value is still rounded.
    EXPECT_EQ(roundTo(5e9 + 0.25, 4), 5e9 + 0.25);
    EXPECT_EQ(roundTo(3e7 + 0.123, 2), 3e7 + 0.12);
    // A tiny negative value rounds to zero, and its text must carry no minus sign.
    EXPECT_EQ(generalNumber(roundTo(-0.00001, 2)), "0");
}

TEST(Printer, TabMovesOrStartsANewLine)
{
    Printer p;
    // Eleven letters leave the column at 12, past 10, so the tab starts a new line and pads nine
    // spaces.
    p.text("abcdefghijk").tab(10).text("X").endl();
    p.tab(5).text("Y").tab(5).text("Z").endl();
    p.text("ab").num(12).endl();
    EXPECT_EQ(p.bytes(), "abcdefghijk\r\n         X\r\n    Y\r\n    Z\r\nab 12 \r\n");
}

TEST(Printer, TabAtTheCurrentColumnWritesNothing)
{
    Printer p;
    // Columns count from 1: after four characters the column is already 5, so there is nothing to
    // pad.
    p.text("1234").tab(5).text("x");
    EXPECT_EQ(p.bytes(), "1234x");
    EXPECT_EQ(p.column(), 6);
}

TEST(Printer, PageBreakAndCommaRecords)
{
    Printer p;
    p.pageBreak();
    p.record({"Age", "l(x)", "k(x)", "q(x)", "cumu. C0"});
    p.record({3, 1, 2.5, 2.5, 7.25});
    p.record({0.02, Field::missing(), -1});
    EXPECT_EQ(p.bytes(), "\b\r\n\"Age\",\"l(x)\",\"k(x)\",\"q(x)\",\"cumu. C0\"\r\n3,1,2.5,2.5,7.25\r\n.02,\"-\",-1\r\n");
}

} // namespace
} // namespace kolmar
