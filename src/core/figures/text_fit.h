#pragma once
// Texts of a figure kept apart in the font they are drawn in. The figures
// space stacked rows of labels by the width of "A" and give captions fixed
// places; in a font whose lines are taller than that width, or whose texts
// are wider than the room, the texts would lie over each other or run off
// the page. These helpers keep the figures' own spacing wherever it is
// enough and widen or shrink only where it is not.
#include <optional>
#include <span>
#include <string>

#include "draw/canvas.h"

namespace girvane {

// The step between stacked rows of text in the current font: step (logical
// y units) or, when a line of the font is taller, the line's height with a
// little air, so that rows never touch.
double TextRowStep(const Canvas& draw, double step);

// The width of text along logical y, for a text turned a quarter turn: the
// logical units of x and y differ in length on a page that is not square in
// them.
double TextWidthAlongY(const Canvas& draw, std::string_view text);

// Draws text at the current point with the current settings, shrunk (its
// font size made smaller, then restored) so that its width stays within
// room logical x units; a text that fits is drawn as it is.
void DrawTextWithin(Canvas& draw, std::string_view text, double room);

// One label of a row of texts centred on their points.
struct RowLabel {
  double x = 0;
  double y = 0;
  std::string text;
  // Labels of one row are neighbours; without a row given, those of one y.
  std::optional<double> row;
};

// Draws labels centred on their points in the current font, each shrunk as
// far as it must be so that neighbours in the same row keep a gap between
// them and the first and last stay within left and right (logical x).
void DrawLabelRow(Canvas& draw, std::span<const RowLabel> labels, double left, double right);

}  // namespace girvane
