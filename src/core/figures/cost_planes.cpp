#include "figures/cost_planes.h"

#include <algorithm>

namespace girvane {

namespace {

// How many bits a count up to most takes.
std::size_t BitsFor(std::size_t most) {
  std::size_t bits = 0;
  for (; most != 0; most >>= 1) ++bits;
  return bits;
}

}  // namespace

void CostPlanes::reset(std::size_t places, std::size_t mostHeavy, std::size_t mostLight) {
  places_ = places;
  words_ = WordsFor(places);
  heavyPlanes_ = BitsFor(mostHeavy);
  lightPlanes_ = BitsFor(mostLight);
  heavyAdded_ = lightAdded_ = 0;
  heavy_.assign(heavyPlanes_ * words_, 0);
  light_.assign(lightPlanes_ * words_, 0);
  if (less_.size() < words_) {
    less_.resize(words_);
    same_.resize(words_);
  }
}

// Adds set to the count the planes hold, word by word, carrying into the
// planes above as binary addition does.
void CostPlanes::AddTo(std::vector<std::uint64_t>& planes, std::size_t words,
                       const std::uint64_t* set) {
  std::uint64_t* plane = planes.data();
  for (std::size_t w = 0; w < words; ++w) {
    std::uint64_t carry = set[w];
    for (std::uint64_t* at = plane + w; carry != 0; at += words) {
      const std::uint64_t over = *at & carry;
      *at ^= carry;
      carry = over;
    }
  }
}

void CostPlanes::add(const std::uint64_t* set, bool heavy) {
  std::vector<std::uint64_t>& planes = heavy ? heavy_ : light_;
  std::size_t& count = heavy ? heavyPlanes_ : lightPlanes_;
  std::size_t& added = heavy ? heavyAdded_ : lightAdded_;
  // A count past what the planes hold takes a plane more.
  if (++added >> count != 0) {
    ++count;
    planes.resize(count * words_, 0);
  }
  AddTo(planes, words_, set);
}

CostPlanes::Cost CostPlanes::costOf(std::size_t place) const {
  const std::size_t w = place / 64;
  const unsigned bit = static_cast<unsigned>(place % 64);
  Cost cost;
  for (std::size_t k = 0; k < heavyPlanes_; ++k)
    cost.heavy |= static_cast<std::uint32_t>((heavy_[k * words_ + w] >> bit) & 1u) << k;
  for (std::size_t k = 0; k < lightPlanes_; ++k)
    cost.light |= static_cast<std::uint32_t>((light_[k * words_ + w] >> bit) & 1u) << k;
  return cost;
}

namespace {

// Where the count whose planes are planes (count of them) lies below
// value (into less) and equals it (into same), for one word: from the top
// plane down, a place is below where it is equal so far and its bit is 0
// where value's is 1. Past the planes, every count is 0.
void CompareWord(const std::vector<std::uint64_t>& planes, std::size_t count, std::size_t words,
                 std::size_t w, std::uint32_t value, std::uint64_t& less, std::uint64_t& same) {
  less = 0;
  same = ~std::uint64_t{0};
  if (count < 32 && (value >> count) != 0) {
    // value needs more planes than the counts have: every count is below.
    less = ~std::uint64_t{0};
    same = 0;
    return;
  }
  for (std::size_t k = count; k-- > 0;) {
    const std::uint64_t plane = planes[k * words + w];
    if ((value >> k) & 1u) {
      less |= same & ~plane;
      same &= plane;
    } else {
      same &= ~plane;
    }
  }
}

}  // namespace

void CostPlanes::compare(const Cost& cost, std::size_t word, std::vector<std::uint64_t>& less,
                         std::vector<std::uint64_t>& same) const {
  for (std::size_t w = word; w < words_; ++w) {
    std::uint64_t heavyLess = 0, heavySame = 0, lightLess = 0, lightSame = 0;
    CompareWord(heavy_, heavyPlanes_, words_, w, cost.heavy, heavyLess, heavySame);
    CompareWord(light_, lightPlanes_, words_, w, cost.light, lightLess, lightSame);
    // Past the last place, no place at all.
    const std::uint64_t inside = w + 1 < words_ || places_ % 64 == 0
                                     ? ~std::uint64_t{0}
                                     : (std::uint64_t{1} << (places_ % 64)) - 1;
    less[w] = (heavyLess | (heavySame & lightLess)) & inside;
    same[w] = heavySame & lightSame & inside;
  }
}

}  // namespace girvane
