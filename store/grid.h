// SPDX-License-Identifier: GPL-3.0-or-later
// A dense two-dimensional array indexed (row, column) from 0, used for the
// age-stage matrices (x, j) and the per-individual tables (i, x).
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace kolmar {

template <typename T>
class Grid {
public:
    Grid() = default;
    Grid(std::size_t rows, std::size_t cols, T fill = T{}) { resize(rows, cols, fill); }

    void resize(std::size_t rows, std::size_t cols, T fill = T{})
    {
        rows_ = rows;
        cols_ = cols;
        cells_.assign(rows * cols, fill);
    }
    void fill(T value) { std::fill(cells_.begin(), cells_.end(), value); }

    std::size_t rows() const { return rows_; }
    std::size_t cols() const { return cols_; }

    T& operator()(std::size_t r, std::size_t c)
    {
        assert(r < rows_ && c < cols_);
        return cells_[r * cols_ + c];
    }
    const T& operator()(std::size_t r, std::size_t c) const
    {
        assert(r < rows_ && c < cols_);
        return cells_[r * cols_ + c];
    }

    T* row(std::size_t r) { return cells_.data() + r * cols_; }
    const T* row(std::size_t r) const { return cells_.data() + r * cols_; }

private:
    std::size_t rows_ = 0;
    std::size_t cols_ = 0;
    std::vector<T> cells_;
};

} // namespace kolmar
