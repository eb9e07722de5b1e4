#include "typed_full_width.h"

namespace girvane::testing {

std::string TypedFullWidth(std::string_view text, std::string_view which) {
  std::string typed;
  for (const char c : text) {
    if (which.find(c) == std::string_view::npos || c < ' ' || c > '~') {
      typed.push_back(c);
      continue;
    }
    // U+3000 for the blank, U+FF01 to U+FF5E for "!" to "~", in UTF-8.
    const unsigned code = c == ' ' ? 0x3000u : 0xFEE0u + static_cast<unsigned char>(c);
    typed.push_back(static_cast<char>(0xE0 | (code >> 12)));
    typed.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    typed.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
  return typed;
}

}  // namespace girvane::testing
