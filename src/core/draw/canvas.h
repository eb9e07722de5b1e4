#pragma once
// The drawing surface of the figures: a display list in logical coordinates
// with the current drawing state (logical window, page, pen, fill, font,
// text settings and current point). A figure routine sets what it needs and
// draws; the list keeps every primitive exactly as stated, and a renderer
// turns it into pixels later. Texts are measured through the injected
// TextMetrics, so a figure lays itself out the same on screen and in tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draw/page_box.h"
#include "draw/point_list.h"
#include "draw/rgb.h"
#include "draw/text_memo.h"
#include "draw/text_metrics.h"

namespace girvane {

constexpr Rgb MakeRgb(int red, int green, int blue) {
  return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
          static_cast<std::uint8_t>(blue)};
}
inline constexpr Rgb Black = RgbBlack;

// Pen styles: 0 solid, 1 dashed, 2 dotted, 3 dash-dot.
enum PenStyleCode : int { PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3 };
// Fill styles: 0 solid, 1 none (outline only), 3 hatched. Any other code
// draws no fill.
enum FillStyleCode : int { FillSolid = 0, FillNone = 1, FillHatch = 3 };
// Text alignment: 0 the text begins at the current point, 1 it is centred
// on it, 2 it ends at it.
enum TextAlignCode : int { AlignStart = 0, AlignCentre = 1, AlignEnd = 2 };
// The view mode that fits the whole page into the control.
inline constexpr int ViewWholePage = 3;

inline constexpr const char* CanvasInitialFont = "ＭＳ Ｐゴシック";

struct CanvasPen {
  Rgb color = Black;
  double width = 0.0;  // logical x units; 0 is the thinnest line
  int style = PenSolid;
  bool operator==(const CanvasPen&) const = default;
};

// A drawing starts with the white solid fill of a fresh device context.
struct CanvasFill {
  Rgb color = RgbWhite;
  int style = FillSolid;
  bool operator==(const CanvasFill&) const = default;
};

struct CanvasLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  CanvasPen pen;
};

// Lines from each point to the next, drawn as so many lines of one pen.
struct CanvasPolyline {
  std::vector<CanvasPoint> points;
  CanvasPen pen;
};

// Drawn round on the page: the radius is in logical y units.
struct CanvasCircle {
  double x = 0, y = 0, radius = 0;
  CanvasPen pen;
  CanvasFill fill;
};

struct CanvasPolygon {
  std::vector<CanvasPoint> points;
  CanvasPen pen;
  CanvasFill fill;
};

// The point marks the text's top edge, whatever the alignment.
struct CanvasText {
  double x = 0, y = 0;
  std::string text;
  std::string fontName;
  double fontSize = 0;  // logical y units
  Rgb color = Black;
  int angle = 0;  // tenths of a degree, counter-clockwise
  int align = AlignStart;
};

enum class CanvasItemKind : std::uint8_t { Line, Circle, Polygon, Text, Polyline };

// One entry of the display list in drawing order: its kind and its index in
// the list of that kind.
struct CanvasItem {
  CanvasItemKind kind;
  std::uint32_t index;
};

class Canvas {
 public:
  explicit Canvas(const TextMetrics& metrics);

  // The metrics its texts are measured with.
  const TextMetrics& metrics() const { return *metrics_; }

  // Logical window: x = left at the left page edge and left + width at the
  // right; y = top at the upper edge and top + height at the lower one.
  void setLogicalWindow(double left, double width, double top, double height);
  double windowLeft() const { return left_; }
  double windowWidth() const { return width_; }
  double windowTop() const { return top_; }
  double windowHeight() const { return height_; }

  // Page size in twips.
  void setPageSize(double widthTwips, double heightTwips);
  double pageWidth() const { return pageWidth_; }
  double pageHeight() const { return pageHeight_; }

  // Size of the control that shows the drawing, in twips, as the view
  // reports it. Figures derive some pen widths from it; while it is not
  // known (0 or less) the page size stands in.
  void setControlSize(double widthTwips, double heightTwips);
  double controlWidth() const;
  double controlHeight() const;

  // View mode 3 fits the whole page and resets the zoom to 1; a larger zoom
  // enlarges the fitted view.
  void setViewMode(int mode);
  int viewMode() const { return viewMode_; }
  void setZoom(double zoom);
  double zoom() const { return zoom_; }

  // Starts a new, empty drawing. The state (pen, font, ...) is kept.
  void beginDrawing();
  // The drawing is finished and may be shown, printed or taken as a picture.
  // Later primitives are still appended (captions written onto a figure).
  void endDrawing();
  bool finished() const { return finished_; }

  void setPenColor(Rgb color) { pen_.color = color; }
  void setPenWidth(double width) { pen_.width = width; }
  void setPenStyle(int style) { pen_.style = style; }
  const CanvasPen& pen() const { return pen_; }
  void setFillColor(Rgb color) { fill_.color = color; }
  void setFillStyle(int style) { fill_.style = style; }
  const CanvasFill& fill() const { return fill_; }

  void setFontName(std::string_view name) { fontName_ = name; }
  const std::string& fontName() const { return fontName_; }
  void setFontSize(double size) { fontSize_ = size; }
  double fontSize() const { return fontSize_; }
  void setTextColor(Rgb color) { textColor_ = color; }
  Rgb textColor() const { return textColor_; }
  void setTextAngle(int tenths) { textAngle_ = tenths; }
  int textAngle() const { return textAngle_; }
  void setTextAlign(int align) { textAlign_ = align; }
  int textAlign() const { return textAlign_; }
  void setCurrentX(double x) { currentX_ = x; }
  void setCurrentY(double y) { currentY_ = y; }
  double currentX() const { return currentX_; }
  double currentY() const { return currentY_; }

  // Draws the text at the current point, which stays where it was.
  void drawText(std::string_view text);
  // Takes back the texts drawn whose numbers are marked (the rest keep
  // their order, and their numbers close up).
  void eraseTexts(const std::vector<bool>& marked);
  // Extent of the text in the current font: along x in logical x units,
  // along y in logical y units.
  double textWidth(std::string_view text) const;
  double textHeight(std::string_view text) const;
  // The same of a text already drawn, in the font and size it was drawn in.
  double drawnWidth(const CanvasText& text) const;
  double drawnHeight(const CanvasText& text) const;

  void drawLine(double x1, double y1, double x2, double y2);
  // The lines from each point to the next in the current pen, kept as one
  // item: a figure of very many connected lines holds a point for each
  // instead of a line. Fewer than two points draw nothing.
  void drawPolyline(std::span<const CanvasPoint> points);
  // Makes room for so many more lines, for a figure that knows it will draw
  // very many.
  void reserveLines(std::size_t more);
  void drawCircle(double x, double y, double radius);
  // Corners as a point list text ("10 20,30.5 40,50 60"); a text that is no
  // point list draws nothing.
  void drawPolygon(std::string_view pointList);
  void drawPolygon(std::span<const CanvasPoint> points);

  // Twips of page per logical unit along x and along y (1 while the window
  // or the page has no extent).
  double twipsPerUnitX() const;
  double twipsPerUnitY() const;

  const std::vector<CanvasItem>& items() const { return items_; }
  const std::vector<CanvasLine>& lines() const { return lines_; }
  const std::vector<CanvasCircle>& circles() const { return circles_; }
  const std::vector<CanvasPolygon>& polygons() const { return polygons_; }
  const std::vector<CanvasPolyline>& polylines() const { return polylines_; }
  const std::vector<CanvasText>& texts() const { return texts_; }
  // Grows with every change a view must show again.
  std::uint64_t revision() const { return revision_; }

  // The box of each text drawn, in their order, as DrawnTextBox gives it
  // (nullopt for one that inks nothing). Each text is measured the first
  // time it is asked for and its box kept with it: it goes with the text
  // when texts are erased, is copied with the canvas, and is measured again
  // once the window or the page changes the scale. The figures make many
  // rooms for their texts over one page and over copies of it, each of
  // which reads every text already there; measured once, the texts cost
  // each of them no more than a look. A canvas is read on one thread.
  std::span<const std::optional<PageBox>> textBoxes() const;

  // What the canvas has worked out about texts in its fonts, shared with
  // its copies (and theirs): the texts the trials of a figure break into
  // lines alike are broken once. Its answers are those of measuring
  // afresh, kept by the font and scale memoFont() gives.
  TextMemo& textMemo() const;
  TextMemo::Font memoFont() const {
    return {fontName_, fontSize_, twipsPerUnitX(), twipsPerUnitY()};
  }

 private:
  void add(CanvasItemKind kind, std::size_t index);

  const TextMetrics* metrics_;
  double left_ = 0, width_ = 1, top_ = 0, height_ = 1;
  double pageWidth_ = 0, pageHeight_ = 0;
  double controlWidth_ = 0, controlHeight_ = 0;
  int viewMode_ = ViewWholePage;
  double zoom_ = 1.0;
  bool finished_ = false;
  CanvasPen pen_;
  CanvasFill fill_;
  std::string fontName_ = CanvasInitialFont;
  double fontSize_ = 0;
  Rgb textColor_ = Black;
  int textAngle_ = 0;
  int textAlign_ = AlignStart;
  double currentX_ = 0, currentY_ = 0;
  std::vector<CanvasItem> items_;
  std::vector<CanvasLine> lines_;
  std::vector<CanvasCircle> circles_;
  std::vector<CanvasPolygon> polygons_;
  std::vector<CanvasPolyline> polylines_;
  std::vector<CanvasText> texts_;
  // The boxes of the first so many texts, measured as textBoxes() asks.
  mutable std::vector<std::optional<PageBox>> textBoxes_;
  mutable std::shared_ptr<TextMemo> memo_;
  std::uint64_t revision_ = 0;
};

}  // namespace girvane
