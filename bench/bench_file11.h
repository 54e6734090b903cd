// SPDX-License-Identifier: GPL-3.0-or-later
// The companion file no. 11 of the benchmarks: B random samples of n
// individuals (seed 777), each with R0 and λ near the life table's.
#pragma once

#include <string>
#include <vector>

#include "bootstrap/sampling.h"
#include "support/companion_files.h"

namespace kolmar::bench {

inline std::string file11Text(const test::CompanionLifeTable& t, int B, int n)
{
    std::string text = "\"Life table\",\"bench\"\r\n\"AllBoot-Yes and TaverinM-No\"\r\n\"B\"," + std::to_string(B) +
                       "\r\n\"n\"," + std::to_string(n) + "\r\n";
    std::vector<int> sample(static_cast<std::size_t>(n) + 1);
    for (int b = 1; b <= B; ++b) {
        Bootstrap(777, b, n, n, sample.data());
        text += "\"Bootstrap no." + std::to_string(b) + "\"";
        for (int k = 1; k <= n; ++k)
            text += (k % 20 == 1 ? ",\r\n" : ",") + std::to_string(sample[static_cast<std::size_t>(k)]);
        text += "\r\n\"R0\"," + test::exactNumber(t.R0 * (0.9 + 0.2 * (b % 97) / 97.0)) + "\r\n\"Lambda\"," +
                test::exactNumber(t.lambda * (0.99 + 0.02 * (b % 89) / 89.0)) + "\r\n";
    }
    for (int k = 0; k < 8; ++k)
        text += "\"stat\"," + test::exactNumber(k < 4 ? t.R0 : t.lambda) + "\r\n";
    return text;
}

} // namespace kolmar::bench
