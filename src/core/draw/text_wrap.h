#pragma once
// Text set in lines no wider than a box of fixed width, as a table cell
// holds a label longer than its column.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace girvane {

// The lines of text, each no wider than width as widthOf measures it (its
// trailing blanks not counted), broken after a blank or a comma ("," "、"
// "，") where such a break fits, else between two full-width characters,
// else between any two characters; a line holds at least one character, so
// a character wider than width still stands whole. The blanks at a break
// stay at the end of its line: the lines joined are the text again. A text
// that fits, or an empty one, is one line.
std::vector<std::string> WrapToWidth(std::string_view text, double width,
                                     const std::function<double(std::string_view)>& widthOf);

}  // namespace girvane
