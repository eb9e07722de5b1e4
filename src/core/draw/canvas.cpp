/*
 * Implements Canvas as a display list. Each draw call copies the current pen, fill or text state
 * into a primitive of its kind and records that kind and its index in items_, which keeps the
 * drawing order across kinds. Every change a view must show increases revision_. Text boxes are
 * measured on demand and cached in textBoxes_. The cache is dropped when the logical window or the
 * page changes the scale, and eraseTexts compacts it together with the texts. Copies share the
 * text memo through a shared_ptr.
 */
#include "draw/canvas.h"

#include <cmath>

#include "draw/drawn_text_box.h"

namespace girvane {

Canvas::Canvas(const TextMetrics& metrics)
    : metrics_(&metrics), memo_(std::make_shared<TextMemo>()) {}

// memo_ is mutable, so this const accessor can create the memo on demand.
TextMemo& Canvas::textMemo() const {
  // A canvas moved from begins a memo of its own.
  if (!memo_) memo_ = std::make_shared<TextMemo>();
  return *memo_;
}

void Canvas::setLogicalWindow(double left, double width, double top, double height) {
  left_ = left;
  width_ = width;
  top_ = top;
  height_ = height;
  // Boxes depend on the scale, so they are dropped here and measured again on the next textBoxes()
  // call.
  textBoxes_.clear();
  ++revision_;
}

void Canvas::setPageSize(double widthTwips, double heightTwips) {
  pageWidth_ = widthTwips;
  pageHeight_ = heightTwips;
  textBoxes_.clear();
  ++revision_;
}

void Canvas::setControlSize(double widthTwips, double heightTwips) {
  controlWidth_ = widthTwips;
  controlHeight_ = heightTwips;
}

double Canvas::controlWidth() const {
  // A control size of 0 or less falls back to the page size.
  return controlWidth_ > 0 ? controlWidth_ : pageWidth_;
}

double Canvas::controlHeight() const {
  return controlHeight_ > 0 ? controlHeight_ : pageHeight_;
}

void Canvas::setViewMode(int mode) {
  viewMode_ = mode;
  if (mode == ViewWholePage) zoom_ = 1.0;
  ++revision_;
}

void Canvas::setZoom(double zoom) {
  // Zero, negative, NaN and infinite zooms are ignored and the old zoom stays; NaN already fails
  // zoom > 0.
  if (!(zoom > 0) || !std::isfinite(zoom)) return;
  zoom_ = zoom;
  ++revision_;
}

void Canvas::beginDrawing() {
  items_.clear();
  lines_.clear();
  circles_.clear();
  polygons_.clear();
  polylines_.clear();
  texts_.clear();
  textBoxes_.clear();
  finished_ = false;
  ++revision_;
}

void Canvas::endDrawing() {
  finished_ = true;
  ++revision_;
}

void Canvas::add(CanvasItemKind kind, std::size_t index) {
  // items_ lets a renderer replay lines, circles, texts and the other kinds in the order they were
  // drawn.
  items_.push_back({kind, static_cast<std::uint32_t>(index)});
  ++revision_;
}

void Canvas::drawText(std::string_view text) {
  texts_.push_back({currentX_, currentY_, std::string(text), fontName_, fontSize_, textColor_,
                    textAngle_, textAlign_});
  add(CanvasItemKind::Text, texts_.size() - 1);
}

void Canvas::eraseTexts(const std::vector<bool>& marked) {
  // numberOf maps each old text index to its new one. Marks {false, true, false} over three texts
  // give 0, 1, 1 and keep texts 0 and 2 as 0 and 1.
  std::vector<std::uint32_t> numberOf(texts_.size());
  std::size_t kept = 0, measured = 0;
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    numberOf[i] = static_cast<std::uint32_t>(kept);
    // Texts beyond the end of marked count as unmarked.
    if (i < marked.size() && marked[i]) continue;
    if (kept != i) texts_[kept] = std::move(texts_[i]);
    // A box measured goes with its text.
    if (i < textBoxes_.size()) textBoxes_[measured++] = textBoxes_[i];
    ++kept;
  }
  // With nothing marked, nothing has moved, and the list and the revision stay unchanged.
  if (kept == texts_.size()) return;
  texts_.resize(kept);
  textBoxes_.resize(measured);
  // Items of erased texts are removed before the remapping; otherwise they would take a surviving
  // neighbour's new number.
  std::erase_if(items_, [&](const CanvasItem& item) {
    return item.kind == CanvasItemKind::Text && item.index < marked.size() && marked[item.index];
  });
  for (CanvasItem& item : items_)
    if (item.kind == CanvasItemKind::Text) item.index = numberOf[item.index];
  ++revision_;
}

std::span<const std::optional<PageBox>> Canvas::textBoxes() const {
  // Measures, in order, only the texts past those already cached.
  while (textBoxes_.size() < texts_.size())
    textBoxes_.push_back(DrawnTextBox(*this, texts_[textBoxes_.size()]));
  return textBoxes_;
}

double Canvas::twipsPerUnitX() const {
  // A 1000-unit window on a 12000-twip page gives 12 twips per unit; abs also accepts a window
  // given with a negative width.
  return width_ != 0 && pageWidth_ > 0 ? pageWidth_ / std::abs(width_) : 1.0;
}

double Canvas::twipsPerUnitY() const {
  return height_ != 0 && pageHeight_ > 0 ? pageHeight_ / std::abs(height_) : 1.0;
}

// The font size is a height in y units; on the page it is a height in twips,
// and a width in twips is so many x units.
double Canvas::textWidth(std::string_view text) const {
  // A size of 10 at 12 twips per y unit asks for a 120-twip em; a 600-twip answer at 6 twips per x
  // unit gives 100 x units.
  double emTwips = std::abs(fontSize_) * twipsPerUnitY();
  return metrics_->textWidth(text, fontName_, emTwips) / twipsPerUnitX();
}

double Canvas::textHeight(std::string_view text) const {
  double emTwips = std::abs(fontSize_) * twipsPerUnitY();
  return metrics_->textHeight(text, fontName_, emTwips) / twipsPerUnitY();
}

double Canvas::drawnWidth(const CanvasText& text) const {
  // This uses the drawn text's own font and size, not the canvas's current ones.
  double emTwips = std::abs(text.fontSize) * twipsPerUnitY();
  return metrics_->textWidth(text.text, text.fontName, emTwips) / twipsPerUnitX();
}

double Canvas::drawnHeight(const CanvasText& text) const {
  double emTwips = std::abs(text.fontSize) * twipsPerUnitY();
  return metrics_->textHeight(text.text, text.fontName, emTwips) / twipsPerUnitY();
}

void Canvas::drawLine(double x1, double y1, double x2, double y2) {
  lines_.push_back({x1, y1, x2, y2, pen_});
  add(CanvasItemKind::Line, lines_.size() - 1);
}

void Canvas::drawPolyline(std::span<const CanvasPoint> points) {
  if (points.size() < 2) return;
  polylines_.push_back({std::vector<CanvasPoint>(points.begin(), points.end()), pen_});
  add(CanvasItemKind::Polyline, polylines_.size() - 1);
}

void Canvas::reserveLines(std::size_t more) {
  lines_.reserve(lines_.size() + more);
  // Each line adds one item as well, so items_ grows by the same amount.
  items_.reserve(items_.size() + more);
}

void Canvas::drawCircle(double x, double y, double radius) {
  circles_.push_back({x, y, radius, pen_, fill_});
  add(CanvasItemKind::Circle, circles_.size() - 1);
}

void Canvas::drawPolygon(std::string_view pointList) {
  std::optional<std::vector<CanvasPoint>> points = ParsePointList(pointList);
  if (!points) return;
  drawPolygon(*points);
}

void Canvas::drawPolygon(std::span<const CanvasPoint> points) {
  // Only an empty span is refused; one or two points are still kept as a polygon.
  if (points.empty()) return;
  polygons_.push_back({std::vector<CanvasPoint>(points.begin(), points.end()), pen_, fill_});
  add(CanvasItemKind::Polygon, polygons_.size() - 1);
}

}  // namespace girvane
