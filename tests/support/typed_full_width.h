#pragma once
// Texts as a Japanese input method types them: ASCII characters in their
// full-width forms.
#include <string>
#include <string_view>

namespace girvane::testing {

// text with every character that `which` holds in its full-width form ("A"
// as "Ａ", "," as "，", " " as the full-width blank) and the others as they
// are.
std::string TypedFullWidth(std::string_view text, std::string_view which);

}  // namespace girvane::testing
