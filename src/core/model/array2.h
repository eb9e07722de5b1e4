#pragma once
// A two-dimensional array as the data set keeps it: the first index varies
// fastest in storage (the results file writes it in that order), and only the
// last dimension may grow or shrink while the content is kept. The elements
// live in large_blocks.h's storage.
#include <cstddef>
#include <span>
#include <stdexcept>

#include "model/large_blocks.h"

namespace girvane {

template <typename T>
class Array2 {
 public:
  Array2() = default;
  Array2(std::size_t rows, std::size_t cols) { resize(rows, cols); }

  // Fresh elements, all T{} (the memory held is reused for the same size).
  void resize(std::size_t rows, std::size_t cols) {
    rows_ = rows;
    cols_ = cols;
    if constexpr (kPlainRecord<T>) {
      data_.assignDefault(rows * cols);
    } else {
      data_.assign(rows * cols, T{});
    }
  }

  // Changes the last dimension, keeping the elements that remain in range.
  void resizeKeep(std::size_t cols) {
    data_.resize(rows_ * cols);
    cols_ = cols;
  }

  std::size_t rows() const { return rows_; }  // extent of the first index
  std::size_t cols() const { return cols_; }  // extent of the second index
  std::size_t size() const { return data_.size(); }

  T& operator()(std::size_t i, std::size_t j) { return data_[index(i, j)]; }
  const T& operator()(std::size_t i, std::size_t j) const { return data_[index(i, j)]; }

  // Storage order: (0,0), (1,0), ... (rows-1,0), (0,1), ...
  std::span<T> storage() { return {data_.data(), data_.size()}; }
  std::span<const T> storage() const { return {data_.data(), data_.size()}; }

  bool operator==(const Array2&) const = default;

 private:
  std::size_t index(std::size_t i, std::size_t j) const {
    if (i >= rows_ || j >= cols_) throw std::out_of_range("Array2 index out of range");
    return i + j * rows_;
  }
  std::size_t rows_ = 0;
  std::size_t cols_ = 0;
  ArrayStorage<T> data_;
};

}  // namespace girvane
