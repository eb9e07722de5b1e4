#pragma once
// The characters of UTF-8 text, for rules that count or break text by
// character rather than by byte.
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace girvane {

// Length in bytes of the UTF-8 sequence that starts with lead; 1 for a byte
// that starts no sequence.
inline std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// The characters of text, each as its own text; a sequence cut short at the
// end is one character.
inline std::vector<std::string_view> Utf8Characters(std::string_view text) {
  std::vector<std::string_view> chars;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n =
        std::min(Utf8SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    chars.push_back(text.substr(i, n));
    i += n;
  }
  return chars;
}

}  // namespace girvane
