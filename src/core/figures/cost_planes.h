#pragma once
// The costs of a name's places during the packing search, kept bit by bit:
// each place costs one light unit for every name near it whose place it
// lies on, and one heavy unit for every such name placed only a move or
// two before, which outweighs every light unit together. The places each
// other name's place lies on come as a set of bits, one a place; summed as
// bit planes (plane k holds bit k of every place's count), a whole word of
// places is added, compared and searched at once, where a count a place
// costs as many steps as the names that lie on it.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace girvane {

// The draws of std::minstd_rand (seed 1 unless given), each worked out
// without a division: the choice among places that cost alike draws once
// for each such place, thousands of times a move where many cost alike.
class MinimalStandardChance {
 public:
  MinimalStandardChance() = default;
  explicit MinimalStandardChance(std::uint32_t seed)
      : state_(seed % Modulus == 0 ? 1 : seed % Modulus) {}
  std::uint32_t operator()() {
    const std::uint64_t product = std::uint64_t{state_} * Multiplier;
    // 2^31 is 1 more than the modulus: the high part folds onto the low.
    std::uint32_t next = static_cast<std::uint32_t>((product & Modulus) + (product >> 31));
    if (next >= Modulus) next -= Modulus;
    state_ = next;
    return next;
  }

 private:
  static constexpr std::uint32_t Modulus = 0x7fffffffu, Multiplier = 48271u;
  std::uint32_t state_ = 1;
};

class CostPlanes {
 public:
  // How many 64-bit words a set of so many places takes.
  static std::size_t WordsFor(std::size_t places) { return (places + 63) / 64; }

  // Every one of so many places at no cost, the planes made ready for so
  // many heavy and light units each.
  void reset(std::size_t places, std::size_t mostHeavy, std::size_t mostLight);

  // Adds a unit to the cost of each place in set (WordsFor(places) words,
  // no bit set past the last place): a heavy one or a light one. Units
  // past those reset made ready for take a plane more.
  void add(const std::uint64_t* set, bool heavy);

  // The place the search takes, as a look at each place in turn takes it:
  // the first place keeps the choice until one costs less, which takes it;
  // each place after the choice that costs as much as the choice takes it
  // where chance() % 4 comes to 0, chance being drawn for those places and
  // no others, in their order; the first place that costs nothing ends the
  // look. None where there are no places.
  template <typename Chance>
  std::ptrdiff_t choose(Chance& chance) const;

  // What a place costs: its heavy units and its light ones.
  struct Cost {
    std::uint32_t heavy = 0, light = 0;
    bool operator==(const Cost&) const = default;
  };
  Cost costOf(std::size_t place) const;

 private:
  // Where, from word on, places cost less than cost, and where as much.
  void compare(const Cost& cost, std::size_t word, std::vector<std::uint64_t>& less,
               std::vector<std::uint64_t>& same) const;
  static void AddTo(std::vector<std::uint64_t>& planes, std::size_t words,
                    const std::uint64_t* set);

  std::size_t places_ = 0, words_ = 0;
  // Plane k of the heavy and the light counts: words_ words each, one
  // after another; how many planes each holds.
  std::vector<std::uint64_t> heavy_, light_;
  std::size_t heavyPlanes_ = 0, lightPlanes_ = 0;
  // How many sets of each were added since reset.
  std::size_t heavyAdded_ = 0, lightAdded_ = 0;
  mutable std::vector<std::uint64_t> less_, same_;
};

template <typename Chance>
std::ptrdiff_t CostPlanes::choose(Chance& chance) const {
  if (places_ == 0) return -1;
  std::size_t chosen = 0;
  Cost least = costOf(0);
  for (std::size_t at = 0;;) {
    if (least.heavy == 0 && least.light == 0) return static_cast<std::ptrdiff_t>(chosen);
    // The places after at that cost as much as the least so far, up to the
    // first that costs less.
    const std::size_t from = at + 1;
    if (from >= places_) return static_cast<std::ptrdiff_t>(chosen);
    compare(least, from / 64, less_, same_);
    std::size_t next = places_;
    for (std::size_t w = from / 64; w < words_; ++w) {
      std::uint64_t word = less_[w];
      if (w == from / 64) word &= ~std::uint64_t{0} << (from % 64);
      if (word != 0) {
        next = w * 64 + static_cast<std::size_t>(std::countr_zero(word));
        break;
      }
    }
    for (std::size_t w = from / 64; w < words_ && w * 64 < next; ++w) {
      std::uint64_t word = same_[w];
      if (w == from / 64) word &= ~std::uint64_t{0} << (from % 64);
      if (next < (w + 1) * 64) word &= (std::uint64_t{1} << (next % 64)) - 1;
      for (; word != 0; word &= word - 1)
        if (chance() % 4 == 0) chosen = w * 64 + static_cast<std::size_t>(std::countr_zero(word));
    }
    if (next == places_) return static_cast<std::ptrdiff_t>(chosen);
    at = chosen = next;
    least = costOf(next);
  }
}

}  // namespace girvane
