#pragma once
// Field kinds of the input listings that the joined-field line lacks: a
// count right-aligned in its width, and a name left-aligned in a width of
// characters. Neither is ever cut, so no digit or letter is hidden; a longer
// text moves the rest of its line to the right.
#include <string>
#include <string_view>

#include "model/types.h"

namespace girvane {

// value in decimal digits, blanks in front up to width characters.
std::string IntegerField(Long value, int width);

// name, blanks after it up to width characters (a full-width character
// counts as one, as the listings' name fields count them).
std::string NameLeftField(std::string_view name, int width);

}  // namespace girvane
