#pragma once
// Interned styles: each distinct style is kept once and named by the index it
// was first given. A handful of styles, as an ordinary report uses, is looked
// up by a plain scan; past that a hash index takes over, so that a document
// of tens of thousands of colours or sizes is still built in linear time.
//
// The style type needs operator== and a StyleHash(const Style&) found by
// argument-dependent lookup that gives equal styles equal hashes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace girvane {

template <typename Style>
class StyleTable {
 public:
  // The index of style; a style not seen before is added at the end.
  std::uint32_t intern(const Style& style) {
    if (styles_.size() < ScanLimit) {
      for (std::size_t i = 0; i < styles_.size(); ++i)
        if (styles_[i] == style) return static_cast<std::uint32_t>(i);
      styles_.push_back(style);
      return static_cast<std::uint32_t>(styles_.size() - 1);
    }
    if (slots_.empty()) rehash(ScanLimit * 4);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = StyleHash(style) & mask; slots_[at] != 0; at = (at + 1) & mask) {
      std::uint32_t index = slots_[at] - 1;
      if (styles_[index] == style) return index;
    }
    styles_.push_back(style);
    const std::size_t index = styles_.size() - 1;
    if (styles_.size() * 2 > slots_.size())
      rehash(slots_.size() * 2);
    else
      place(index);
    return static_cast<std::uint32_t>(index);
  }

  const Style& at(std::uint32_t index) const { return styles_.at(index); }
  std::size_t size() const { return styles_.size(); }

 private:
  static constexpr std::size_t ScanLimit = 16;

  void place(std::size_t index) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = StyleHash(styles_[index]) & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = static_cast<std::uint32_t>(index + 1);
  }

  void rehash(std::size_t slotCount) {
    slots_.assign(slotCount, 0);
    for (std::size_t i = 0; i < styles_.size(); ++i) place(i);
  }

  std::vector<Style> styles_;
  // Open addressing, a power of two long, at most half full. A slot holds
  // index + 1, 0 when free (the memory runs out long before 2^32 styles).
  std::vector<std::uint32_t> slots_;
};

}  // namespace girvane
