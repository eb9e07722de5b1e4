#pragma once
// The caption the report writes into a figure when figure numbers are
// printed: the item's caption and its addition in black, starting at the
// drawing's horizontal middle, so many heights of the caption above the
// drawing's bottom edge. A figure that knows it is coming keeps its own
// texts clear of it.
#include <string>

#include "draw/canvas.h"
#include "figures/text_place.h"

namespace girvane {

struct FigureCaption {
  // The item's caption, whose height sets the offset, and what follows it.
  std::string caption;
  std::string addition;
  // Caption heights above the bottom edge.
  int heights = 2;
  // 2 % of the drawing's height; else the size the drawing left.
  bool setSize = true;
};

void DrawFigureCaption(Canvas& draw, const FigureCaption& caption);

// The box the caption takes when it is drawn on draw as it stands now: a
// box of its whole line, whose rows no text kept clear of it may meet.
PageBox FigureCaptionBox(Canvas& draw, const FigureCaption& caption);

// The top of the caption's line on draw as it stands now, whatever its
// text: a figure that keeps its texts above it leaves the caption its strip.
double FigureCaptionTop(Canvas& draw, const FigureCaption& caption);

}  // namespace girvane
