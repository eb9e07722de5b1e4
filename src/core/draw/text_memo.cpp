/*
 * Keeps the lines texts were wrapped into, by font and scale: a list of fonts, each with a map
 * from text to its breaks by line count. Lookups go through find and never add. keepWrapped adds
 * through findOrAdd and counts new texts, clearing everything at MostTexts.
 */
#include "draw/text_memo.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace girvane {

namespace {

// One number the same as another to the bit: a size that is no number is
// itself, and nothing measured in one size is taken for another.
bool Same(double a, double b) {
  // Compares bits, not values, so NaN matches itself while 0.0 and -0.0 stay apart.
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

TextMemo::FontTexts* TextMemo::find(const Font& font) {
  auto matches = [&](const FontTexts& f) {
    return Same(f.size, font.size) && Same(f.perUnitX, font.perUnitX) &&
           Same(f.perUnitY, font.perUnitY) && f.name == font.name;
  };
  // The font asked for last is tried first, so a run of calls in one font skips the scan, which
  // otherwise moves last_.
  if (last_ < fonts_.size() && matches(fonts_[last_])) return &fonts_[last_];
  for (std::size_t i = 0; i < fonts_.size(); ++i)
    if (matches(fonts_[i])) {
      last_ = i;
      return &fonts_[i];
    }
  return nullptr;
}

TextMemo::FontTexts& TextMemo::findOrAdd(const Font& font) {
  if (FontTexts* found = find(font)) return *found;
  fonts_.push_back({std::string(font.name), font.size, font.perUnitX, font.perUnitY, {}});
  last_ = fonts_.size() - 1;
  return fonts_.back();
}

const std::vector<std::string>* TextMemo::wrapped(const Font& font, std::string_view text,
                                                  int lines) {
  FontTexts* f = find(font);
  if (f == nullptr || lines < 1) return nullptr;
  const auto found = f->texts.find(text);
  if (found == f->texts.end()) return nullptr;
  const std::vector<std::vector<std::string>>& wrapped = found->second.wrapped;
  // A break into 3 lines sits at index 2; an empty list there is only padding left by resize.
  const auto at = static_cast<std::size_t>(lines - 1);
  if (at >= wrapped.size() || wrapped[at].empty()) return nullptr;
  return &wrapped[at];
}

void TextMemo::keepWrapped(const Font& font, std::string_view text, int lines,
                           std::vector<std::string> wrapped) {
  if (lines < 1 || wrapped.empty()) return;
  // Checked before adding, so texts_ never passes MostTexts; every font goes, not just the oldest.
  if (texts_ >= MostTexts) {
    fonts_.clear();
    last_ = 0;
    texts_ = 0;
  }
  FontTexts& f = findOrAdd(font);
  auto found = f.texts.find(text);
  if (found == f.texts.end()) {
    found = f.texts.emplace(std::string(text), Kept{}).first;
    ++texts_;
  }
  std::vector<std::vector<std::string>>& kept = found->second.wrapped;
  const auto at = static_cast<std::size_t>(lines - 1);
  // Slots below at are filled with empty lists, which wrapped reads as not kept.
  if (kept.size() <= at) kept.resize(at + 1);
  kept[at] = std::move(wrapped);
}

}  // namespace girvane
