#pragma once
// Arrays of three or four indices as the data set keeps its result tables:
// the first index varies fastest in storage, the order in which the results
// file writes them. The elements live in large_blocks.h's storage.
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>

#include "model/large_blocks.h"

namespace girvane {

template <typename T, std::size_t Rank>
class ArrayN {
  static_assert(Rank >= 1);

 public:
  ArrayN() = default;
  template <typename... Extents>
  requires(sizeof...(Extents) == Rank) explicit ArrayN(Extents... extents) { resize(extents...); }

  // Fresh elements, all T{}; each argument is the extent of one index.
  template <typename... Extents>
  requires(sizeof...(Extents) == Rank) void resize(Extents... extents) {
    extents_ = {static_cast<std::size_t>(extents)...};
    std::size_t total = 1;
    for (std::size_t e : extents_) total *= e;
    if constexpr (kPlainRecord<T>) {
      data_.assignDefault(total);
    } else {
      data_.assign(total, T{});
    }
  }

  std::size_t extent(std::size_t dim) const { return extents_.at(dim); }
  std::size_t size() const { return data_.size(); }

  template <typename... Indices>
  requires(sizeof...(Indices) == Rank) T& operator()(Indices... indices) {
    return data_[index({static_cast<std::size_t>(indices)...})];
  }
  template <typename... Indices>
  requires(sizeof...(Indices) == Rank) const T& operator()(Indices... indices) const {
    return data_[index({static_cast<std::size_t>(indices)...})];
  }

  // Storage order: the first index fastest, the last slowest.
  std::span<T> storage() { return {data_.data(), data_.size()}; }
  std::span<const T> storage() const { return {data_.data(), data_.size()}; }

  bool operator==(const ArrayN&) const = default;

 private:
  std::size_t index(const std::array<std::size_t, Rank>& at) const {
    std::size_t place = 0;
    for (std::size_t d = Rank; d-- > 0;) {
      if (at[d] >= extents_[d]) throw std::out_of_range("ArrayN index out of range");
      place = place * extents_[d] + at[d];
    }
    return place;
  }
  std::array<std::size_t, Rank> extents_{};
  ArrayStorage<T> data_;
};

template <typename T>
using Array3 = ArrayN<T, 3>;
template <typename T>
using Array4 = ArrayN<T, 4>;

}  // namespace girvane
