#include "draw/text_wrap.h"

#include <cstddef>

#include "model/utf8_characters.h"

namespace girvane {

namespace {

bool IsBlank(std::string_view character) {
  return character == " " || character == "\xE3\x80\x80";
}

bool IsComma(std::string_view character) {
  return character == "," || character == "、" || character == "，";
}

// How good a break between two characters is: 0 after a blank or a comma
// or before a blank, 1 between two full-width (multi-byte) characters, 2
// anywhere else.
int BreakRank(std::string_view before, std::string_view after) {
  if (IsBlank(before) || IsComma(before) || IsBlank(after)) return 0;
  if (before.size() > 1 && after.size() > 1) return 1;
  return 2;
}

}  // namespace

std::vector<std::string> WrapToWidth(std::string_view text, double width,
                                     const std::function<double(std::string_view)>& widthOf) {
  const std::vector<std::string_view> chars = Utf8Characters(text);
  // The bytes of text from character a to character b.
  auto span = [&](std::size_t a, std::size_t b) {
    if (a == b) return std::string_view();
    const auto begin = static_cast<std::size_t>(chars[a].data() - text.data());
    const auto end =
        static_cast<std::size_t>(chars[b - 1].data() - text.data()) + chars[b - 1].size();
    return text.substr(begin, end - begin);
  };
  // Characters a to b fit when their line, less its trailing blanks, does.
  auto fits = [&](std::size_t a, std::size_t b) {
    while (b > a && IsBlank(chars[b - 1])) --b;
    return widthOf(span(a, b)) <= width;
  };
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < chars.size()) {
    std::size_t end = at + 1;
    while (end < chars.size() && fits(at, end + 1)) ++end;
    if (end < chars.size()) {
      // The last break of the best rank that fits; blanks after it join
      // its line.
      std::size_t best = end;
      int bestRank = 3;
      std::size_t inked = at;  // no break before the line's first ink
      while (inked < end && IsBlank(chars[inked])) ++inked;
      for (std::size_t b = end; b > inked; --b) {
        const int rank = BreakRank(chars[b - 1], chars[b]);
        if (rank < bestRank) {
          best = b;
          bestRank = rank;
        }
        if (bestRank == 0) break;
      }
      end = best;
      while (end < chars.size() && IsBlank(chars[end])) ++end;
    }
    lines.emplace_back(span(at, end));
    at = end;
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace girvane
