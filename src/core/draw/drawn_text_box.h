#pragma once
// Where a text drawn on a canvas lies on the page: the box of its inked
// part, in the font, size, alignment and turn it was drawn in. Texts are
// placed clear of these boxes, so every text on a canvas is measured
// through here.
#include <optional>
#include <string_view>
#include <utility>

#include "draw/page_box.h"

namespace girvane {

class Canvas;
struct CanvasText;

// Whether a character (its UTF-8 bytes) is a blank: half- or full-width.
bool IsBlankCharacter(std::string_view character);

// text without its leading and trailing blanks (half- or full-width), and
// the blanks before it. Both are empty for a text of blanks only.
std::pair<std::string_view, std::string_view> InkedPart(std::string_view text);

// The box of the inked part of text as drawn on draw: as high as a line of
// its font from its top at its point, as wide as the text less its leading
// and trailing blanks, placed by its alignment; a turned text's box holds
// the turned corners. nullopt for a text that inks nothing (blanks only, or
// of no size).
std::optional<PageBox> DrawnTextBox(const Canvas& draw, const CanvasText& text);

}  // namespace girvane
