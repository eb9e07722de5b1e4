/*
 * Shows a canvas inside a scroll area. The page is scaled to fit the viewport less a margin, and
 * that scale is multiplied by the canvas zoom. pageRect centres the page on each axis where it
 * fits and otherwise shifts it by the scroll bar value. updateScrollBars sizes the ranges from the
 * same scale, so it has to run again after any zoom or resize. Painting fills the grey background,
 * then the white page, then leaves the drawing to PaintCanvas.
 */
#include "platform/canvas_view.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/canvas_painter.h"
#include "platform/twips.h"

namespace girvane::gui {

namespace {

// Room left around the fitted page, in pixels.
constexpr double PageMargin = 4.0;
// Larger pages than this are not drawn: the zoom stops before it.
constexpr double LargestPagePixels = 1073741824.0;  // 2^30

}  // namespace

CanvasView::CanvasView(QWidget* parent) : QAbstractScrollArea(parent), canvas_(metrics_) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAutoFillBackground(false);
}

double CanvasView::fittedScale() const {
  double width = canvas_.pageWidth();
  double height = canvas_.pageHeight();
  // The negated comparisons also reject NaN sizes. A result of 0 gives pageRect an empty page.
  if (!(width > 0) || !(height > 0)) return 0.0;
  // The floor of 1 keeps the scale positive when the viewport is narrower than its two margins.
  double areaWidth = std::max(1.0, viewport()->width() - 2 * PageMargin);
  double areaHeight = std::max(1.0, viewport()->height() - 2 * PageMargin);
  // For example, a 8000 by 6000 page in a 400 by 400 area gives min(0.05, 0.0667) = 0.05, so the
  // width limits the page.
  return std::min(areaWidth / width, areaHeight / height);
}

QRectF CanvasView::pageRect() const {
  double scale = fittedScale() * canvas_.zoom();
  double width = canvas_.pageWidth() * scale;
  double height = canvas_.pageHeight() * scale;
  // The page is centred only while it fits with both margins; otherwise its edge starts one margin
  // in and moves with the scroll bar.
  double left = width + 2 * PageMargin <= viewport()->width()
                    ? (viewport()->width() - width) / 2
                    : PageMargin - horizontalScrollBar()->value();
  double top = height + 2 * PageMargin <= viewport()->height()
                   ? (viewport()->height() - height) / 2
                   : PageMargin - verticalScrollBar()->value();
  return {left, top, width, height};
}

void CanvasView::updateScrollBars() {
  double scale = fittedScale() * canvas_.zoom();
  auto range = [](double content, int view) {
    double extra = content + 2 * PageMargin - view;
    // The cap at 2e9 keeps the cast inside the range of int.
    return extra > 0 ? static_cast<int>(std::min(extra, 2e9)) : 0;
  };
  int horizontal = range(canvas_.pageWidth() * scale, viewport()->width());
  int vertical = range(canvas_.pageHeight() * scale, viewport()->height());
  horizontalScrollBar()->setRange(0, horizontal);
  verticalScrollBar()->setRange(0, vertical);
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setPageStep(viewport()->height());
  horizontalScrollBar()->setSingleStep(std::max(1, viewport()->width() / 20));
  verticalScrollBar()->setSingleStep(std::max(1, viewport()->height() / 20));
}

void CanvasView::refresh() {
  updateScrollBars();
  viewport()->update();
}

void CanvasView::showWholePage() {
  canvas_.setViewMode(ViewWholePage);
  refresh();
}

void CanvasView::zoomBy(double factor) {
  double zoom = canvas_.zoom() * factor;
  double largest = std::max(canvas_.pageWidth(), canvas_.pageHeight()) * fittedScale() * zoom;
  // The negated test also refuses a NaN or infinite size, and the zoom stays as it was.
  if (!(largest <= LargestPagePixels)) return;
  // Keep the middle of the view where it was.
  double oldZoom = canvas_.zoom();
  // Dividing by the old zoom gives the centre independent of zoom; multiplying by the new zoom
  // below puts it back at the same spot.
  double centreX = (horizontalScrollBar()->value() + viewport()->width() / 2.0) / oldZoom;
  double centreY = (verticalScrollBar()->value() + viewport()->height() / 2.0) / oldZoom;
  canvas_.setZoom(zoom);
  // Ranges must grow before the values are set, or setValue would clamp them to the old range.
  updateScrollBars();
  horizontalScrollBar()->setValue(static_cast<int>(centreX * zoom - viewport()->width() / 2.0));
  verticalScrollBar()->setValue(static_cast<int>(centreY * zoom - viewport()->height() / 2.0));
  viewport()->update();
}

void CanvasView::copyToClipboard() {
  QApplication::clipboard()->setImage(RenderCanvasToImage(canvas_, 200.0));
}

void CanvasView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
  // With no page size only the grey background is drawn.
  if (!(canvas_.pageWidth() > 0) || !(canvas_.pageHeight() > 0)) return;
  QRectF page = pageRect();
  painter.fillRect(page, Qt::white);
  PaintCanvas(painter, canvas_, page);
}

void CanvasView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The canvas gets the whole widget's size in twips, not the viewport's.
  canvas_.setControlSize(static_cast<double>(PixelsToTwipsX(width(), this)),
                         static_cast<double>(PixelsToTwipsY(height(), this)));
  updateScrollBars();
}

void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    zoomBy(1.5);
    emit doubleClicked();
  }
  event->accept();
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::RightButton) emit rightClicked(event->globalPosition().toPoint());
  event->accept();
}

// pageRect reads the scroll values on each paint, so a repaint is enough.
void CanvasView::scrollContentsBy(int /*dx*/, int /*dy*/) {
  viewport()->update();
}

}  // namespace girvane::gui
