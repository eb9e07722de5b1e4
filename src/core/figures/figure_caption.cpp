#include "figures/figure_caption.h"

#include <cmath>

namespace girvane {

namespace {

// The caption's point and size on draw: from the horizontal middle; the
// figures are drawn with y upwards (a negative logical height), so adding
// caption heights to the bottom edge goes up into the drawing.
struct CaptionPoint {
  double x, y, size;
};

CaptionPoint PointOf(Canvas& draw, const FigureCaption& caption) {
  const double left = draw.fontSize();
  const double size = caption.setSize ? 0.02 * std::abs(draw.windowHeight()) : left;
  draw.setFontSize(size);
  const double y =
      draw.windowTop() + draw.windowHeight() + caption.heights * draw.textHeight(caption.caption);
  draw.setFontSize(left);
  return {draw.windowLeft() + draw.windowWidth() / 2, y, size};
}

}  // namespace

void DrawFigureCaption(Canvas& draw, const FigureCaption& caption) {
  const CaptionPoint at = PointOf(draw, caption);
  draw.setTextColor(Black);
  draw.setTextAlign(AlignStart);
  draw.setFontSize(at.size);
  draw.setCurrentX(at.x);
  draw.setCurrentY(at.y);
  draw.drawText(caption.caption + caption.addition);
}

PageBox FigureCaptionBox(Canvas& draw, const FigureCaption& caption) {
  const CaptionPoint at = PointOf(draw, caption);
  const double left = draw.fontSize();
  draw.setFontSize(at.size);
  PageBox box = TextBoxAt(draw, at.x, at.y, AlignStart, caption.caption + caption.addition);
  box.wholeLine = true;
  draw.setFontSize(left);
  return box;
}

double FigureCaptionTop(Canvas& draw, const FigureCaption& caption) {
  return PointOf(draw, caption).y;
}

}  // namespace girvane
