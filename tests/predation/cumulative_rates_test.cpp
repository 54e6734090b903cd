// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "predation/cumulative_rates.h"
#include "support/test_support.h"

namespace kolmar::test {
namespace {

// Ages 0..5 covering every case of W(x), G(x) and Q(x).
struct RatesStore {
    TempDir dir;
    CohortStore s;
    RatesStore()
    {
        s.MaxAge = 5;
        s.ProjectText = "P";
        s.DateText = "D";
        s.UserText = "U";
        s.OutputBase = dir.file("rates");
        const std::vector<double> lc{0, 2, 0, 4, -1, 1}, lm{0, 0, 3, 2, 1, -1}, cum{0, 2, 2, 6, 5, 6},
            r{0, 0, 3, 5, 6, -1};
        for (int x = 0; x <= 5; ++x) {
            s.LxCx[x] = lc[x];
            s.LxMx[x] = lm[x];
            s.CumLxCx[x] = cum[x];
            s.Rx[x] = r[x];
            s.Px[x] = 9;
        }
    }
};

TEST(CumulativeRates, PxFromAge1WhereCxIsNotZero)
{
    RatesStore rs;
    rs.s.CumLxCx[2] = 0;
    computeCumulativeConversionRate(rs.s);
    EXPECT_EQ(rs.s.Px[0], 9);
    EXPECT_EQ(rs.s.Px[1], 0);
    EXPECT_EQ(rs.s.Px[2], 9);
    EXPECT_EQ(rs.s.Px[4], 6.0 / 5);
    EXPECT_EQ(rs.s.Px[5], -1.0 / 6);
}

TEST(CumulativeRates, FigureFilesMarkMissingRatiosAndSkipNegativeAges)
{
    RatesStore rs;
    rs.s.Px = {9, 0, 1.5, 5.0 / 6, 1.2, 0};
    rs.s.Px.resize(kAgeRows);
    WriteCxRxPx(rs.s);
    WriteQx(rs.s);
    EXPECT_EQ(readText(rs.dir.file("rates_4a_Fig_Cx_Rx_Px_Wx_Gx.txt")),
              crlf({"\"P\"", "\"D\"", "\"U\"",
                    "\"Age\",\"Cx (cumu. C0)\",\"Rx (cumu. R0)\",\"Px (Rx/Cx)\",\"Wx [(LxMx)/AgeNetCon]\","
                    "\"Gx [AgeNetCon/(LxMx)]\"",
                    "0,0,0,9,\"-\",\"-\"", "1,2,0,0,0,\"-\"", "2,2,3,1.5,\"-\",0", "3,6,5,.833333333333333,.5,2"}));
    EXPECT_EQ(readText(rs.dir.file("rates_4b_Fig_Cx_Rx_Qx.txt")),
              crlf({"\"P\"", "\"D\"", "\"U\"", "\"Age\",\"Cx (cumu. C0)\",\"Rx (cumu. R0)\",\"Qx (Cx/Rx)\"",
                    "0,0,0,\"-\"", "1,2,0,\"-\"", "2,2,3,.666666666666667", "3,6,5,1.2", "4,5,6,.833333333333333"}));
}

} // namespace
} // namespace kolmar::test
