// SPDX-License-Identifier: GPL-3.0-or-later
#include "bootstrap/sampling.h"

#include <array>
#include <chrono>
#include <cstring>
#include <cmath>

namespace kolmar {

namespace {

// Turns a seed and a replicate number into a repeatable list of pool individuals, or copies such a
// list from file no. 11. Each replicate builds its own generator, so samples can be drawn in any
// order and on any thread with the same outcome. Samples can also be appended to a text record,
// with a table of preformatted numbers for speed.
constexpr std::uint64_t kGamma = 0x9E3779B97F4A7C15ull;

// Each step can be undone modulo 2^64, so different inputs give different outputs.
std::uint64_t mix64(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A serial number 0..9999 in Str form: a leading space, then the digits.
char* putStrForm(char* out, int v)
{
    *out++ = ' ';
    if (v >= 1000)
        *out++ = static_cast<char>('0' + v / 1000 % 10);
    if (v >= 100)
        *out++ = static_cast<char>('0' + v / 100 % 10);
    if (v >= 10)
        *out++ = static_cast<char>('0' + v / 10 % 10);
    *out++ = static_cast<char>('0' + v % 10);
    return out;
}

// The Str forms of the serial numbers 0..9999, each padded to 8 bytes, its
// length in the last byte, so that an index is copied rather than formatted.
struct StrForms {
    static constexpr int kCount = 10000;
    std::array<std::array<char, 8>, kCount> forms{};
    StrForms()
    {
        for (int v = 0; v < kCount; ++v) {
            // The longest form, a space and four digits, takes 5 bytes, so byte 7 is free for the
            // length.
            char* form = forms[static_cast<std::size_t>(v)].data();
            form[7] = static_cast<char>(putStrForm(form, v) - form);
        }
    }
};

const StrForms& strForms()
{
    static const StrForms table;
    return table;
}

} // namespace

// The number d is mixed before it meets the seed, so that neighbouring replicates start from
// unrelated states.
BootRandom::BootRandom(std::uint64_t seed, int d)
    : state_(mix64(seed ^ mix64(static_cast<std::uint64_t>(d) * kGamma + 0x632BE59BD9B4E019ull)))
{
}

double BootRandom::next()
{
    state_ += kGamma;
    // The top 53 bits fit a double exactly, and the largest result is 1 - 2^-53.
    return static_cast<double>(mix64(state_) >> 11) * 0x1.0p-53;
}

void Bootstrap(std::uint64_t seed, int d, int poolSize, int n, int* sample)
{
    BootRandom random(seed, d);
    // x + 2^52 - 2^52 rounds x in [0, 2^52) to an integer, a tie to the even
    // one, as nearbyint does, without a call.
    constexpr double kRound = 0x1.0p52;
    for (int k = 1; k <= n;) {
        const double a = (random.next() * poolSize + 0.5 + kRound) - kRound;
        if (a < 1 || a > poolSize)
            continue;
        sample[k++] = static_cast<int>(a);
    }
}

void appendSampleRecord(std::string& out, int d, const int* sample, int n)
{
    out += "\"Bootstrap no.";
    out += std::to_string(d);
    out += "\"\r\n";
    const StrForms& table = strForms();
    char line[20 * 6 + 2 + 8];
    for (int k = 1; k <= n;) {
        char* end = line;
        for (int col = 1; col <= 20 && k <= n; ++col, ++k) {
            const int v = sample[k];
            if (v >= 0 && v < StrForms::kCount) {
                const std::array<char, 8>& form = table.forms[static_cast<std::size_t>(v)];
                // Copies 8 bytes whatever the length; the next write starts after the real
                // characters and covers the padding.
                std::memcpy(end, form.data(), 8);
                end += form[7];
            } else {
                end = putStrForm(end, v);
            }
            if (col < 20 && k < n)
                *end++ = ',';
        }
        *end++ = '\r';
        *end++ = '\n';
        out.append(line, static_cast<std::size_t>(end - line));
    }
}

void BootstrapSameAsLifeTable(const BootFile11& file, int d, int* sample)
{
    // The file's row counts from 0, the sample from 1.
    const std::uint16_t* row = file.sample(d);
    for (int k = 1; k <= file.n; ++k)
        sample[k] = row[k - 1];
}

std::uint64_t seedFromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return mix64(static_cast<std::uint64_t>(ticks));
}

} // namespace kolmar
