#include "platform/canvas_painter.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPrinter>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/device_polyline.h"
#include "draw/picture_placement.h"
#include "draw/thin_line_mask.h"
#include "platform/qt_text_metrics.h"

namespace girvane::gui {

namespace {

// Broken-line patterns and hatch spacing, in twips of the page.
const std::vector<double> DashTwips = {180, 60};
const std::vector<double> DotTwips = {30, 60};
const std::vector<double> DashDotTwips = {180, 60, 30, 60};
constexpr double HatchSpacingTwips = 60;

// Lines handed to the device at once.
constexpr qsizetype LineBatch = 4096;

// Line ends closer than this (in device pixels) meet: far below what any
// device shows, far above the rounding of two computed ends of one node.
constexpr double JoinTolerancePixels = 1.0 / 64;

// Points of thin lines on pixels held before they are set in a mask.
constexpr std::size_t RunPointsHeld = 1 << 16;

// Fonts are measured at this size and scaled, as the text metrics do.
constexpr double ReferencePixels = 1000.0;

// Ascent of a face per pixel of its size.
double ReferenceAscent(const std::string& name) {
  static QHash<QString, double> ascents;
  QString key = QString::fromStdString(name);
  auto found = ascents.constFind(key);
  if (found != ascents.constEnd()) return *found;
  double ascent = QFontMetricsF(MappedFont(name, ReferencePixels)).ascent() / ReferencePixels;
  return *ascents.insert(key, ascent);
}

// Texts laid out once are kept for later paints (a view repaints often).
const QStaticText& StaticText(const QString& fontKey, const std::string& text, const QFont& font) {
  static QHash<QString, QStaticText> cache;
  QString key = fontKey + QChar(u'\n') + QString::fromStdString(text);
  auto found = cache.constFind(key);
  if (found != cache.constEnd()) return *found;
  if (cache.size() > 20000) cache.clear();
  QStaticText laid(QString::fromStdString(text));
  laid.setTextFormat(Qt::PlainText);
  laid.setPerformanceHint(QStaticText::AggressiveCaching);
  laid.prepare(QTransform(), font);
  return *cache.insert(key, laid);
}

QColor ToColor(Rgb rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

class Painter {
 public:
  Painter(QPainter& painter, const Canvas& canvas, const QRectF& target)
      : p_(painter), canvas_(canvas), target_(target) {
    kx_ = target.width() / canvas.windowWidth();
    ky_ = target.height() / canvas.windowHeight();
    double pageWidth = canvas.pageWidth() > 0 ? canvas.pageWidth() : 1.0;
    double pageHeight = canvas.pageHeight() > 0 ? canvas.pageHeight() : 1.0;
    fx_ = target.width() / pageWidth;
    fy_ = target.height() / pageHeight;
    dpi_ = painter.device() != nullptr ? painter.device()->logicalDpiY() : 96.0;
    if (!(dpi_ > 0)) dpi_ = 96.0;
    // Thin solid lines are gathered and reduced in device pixels, which the
    // painter's transform reaches when it only scales and moves.
    device_ = painter.combinedTransform();
    if (device_.type() <= QTransform::TxScale && device_.m11() != 0 && device_.m22() != 0) {
      reducible_ = true;
      ax_ = kx_ * device_.m11();
      bx_ = (target.left() - canvas.windowLeft() * kx_) * device_.m11() + device_.dx();
      ay_ = ky_ * device_.m22();
      by_ = (target.top() - canvas.windowTop() * ky_) * device_.m22() + device_.dy();
    }
    // A PDF file writes every coordinate out, a fraction with up to nine
    // digits: whole device units (a twip on our PDF pages) keep it small.
    QPaintEngine* engine = painter.paintEngine();
    wholeUnits_ = engine != nullptr && engine->type() == QPaintEngine::Pdf &&
                  painter.device()->logicalDpiX() >= 600;
    // On pixels in memory, the thin lines of one pen may be set in a mask and
    // laid on the device at once; the mask need not reach beyond the target.
    // A device of finer pixels than its coordinates (a high-density screen)
    // is left to stroke its own lines.
    if (reducible_ && engine != nullptr && engine->type() == QPaintEngine::Raster &&
        painter.device()->devicePixelRatioF() == 1.0) {
      maskable_ = true;
      const QRectF onDevice = device_.mapRect(target).intersected(
          QRectF(0, 0, painter.device()->width(), painter.device()->height()));
      deviceLeft_ = std::floor(onDevice.left());
      deviceTop_ = std::floor(onDevice.top());
      deviceRight_ = std::ceil(onDevice.right());
      deviceBottom_ = std::ceil(onDevice.bottom());
    }
  }

  void paint() {
    for (const CanvasItem& item : canvas_.items()) {
      if (item.kind != CanvasItemKind::Line && item.kind != CanvasItemKind::Polyline) flushLines();
      switch (item.kind) {
        case CanvasItemKind::Line: line(canvas_.lines()[item.index]); break;
        case CanvasItemKind::Circle: circle(canvas_.circles()[item.index]); break;
        case CanvasItemKind::Polygon: polygon(canvas_.polygons()[item.index]); break;
        case CanvasItemKind::Text: text(canvas_.texts()[item.index]); break;
        case CanvasItemKind::Polyline: polyline(canvas_.polylines()[item.index]); break;
      }
    }
    flushLines();
  }

 private:
  QPointF at(double x, double y) const {
    return {target_.left() + (x - canvas_.windowLeft()) * kx_,
            target_.top() + (y - canvas_.windowTop()) * ky_};
  }

  void setPen(const CanvasPen& pen) {
    if (havePen_ && pen == pen_) return;
    pen_ = pen;
    havePen_ = true;
    // Only the thinnest solid lines: a polyline of a wide pen would join its
    // corners, and one of a broken pen carry its dashes across them.
    chaining_ = reducible_ && pen.width == 0 && pen.style == PenSolid;
    double width = pen.width * std::abs(kx_);
    QPen qpen(ToColor(pen.color));
    qpen.setWidthF(pen.width > 0 ? width : 0.0);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    const std::vector<double>* pattern = nullptr;
    if (pen.style == PenDash) pattern = &DashTwips;
    if (pen.style == PenDot) pattern = &DotTwips;
    if (pen.style == PenDashDot) pattern = &DashDotTwips;
    if (pattern != nullptr) {
      // Qt measures dashes in pen widths; a hairline's width counts as 1.
      double unit = std::max(pen.width > 0 ? width : 0.0, 1.0);
      QList<qreal> dashes;
      for (double twips : *pattern) dashes.append(std::max(twips * fx_ / unit, 0.5));
      qpen.setDashPattern(dashes);
    }
    p_.setPen(qpen);
  }

  // Sets the brush for a shape; hatching is drawn separately.
  void setFill(const CanvasFill& fill) {
    if (fill.style == FillSolid)
      p_.setBrush(ToColor(fill.color));
    else
      p_.setBrush(Qt::NoBrush);
  }

  void hatch(const QPainterPath& shape, const CanvasFill& fill) {
    if (fill.style != FillHatch) return;
    QRectF box = shape.boundingRect();
    double spacing = std::max(HatchSpacingTwips * std::min(fx_, fy_), 2.0);
    p_.save();
    p_.setClipPath(shape, Qt::IntersectClip);
    p_.setPen(QPen(ToColor(fill.color), 0));
    // Lines at 45 degrees, from lower left to upper right.
    for (double offset = -box.height(); offset < box.width(); offset += spacing)
      p_.drawLine(QPointF(box.left() + offset, box.bottom()),
                  QPointF(box.left() + offset + box.height(), box.top()));
    p_.restore();
    havePen_ = false;
  }

  // Runs of lines with one pen go to the device together.
  void line(const CanvasLine& l) {
    if (!havePen_ || !(l.pen == pen_)) {
      flushLines();
      setPen(l.pen);
    }
    if (chaining_) {
      const CanvasPoint a{ax_ * l.x1 + bx_, ay_ * l.y1 + by_};
      const CanvasPoint b{ax_ * l.x2 + bx_, ay_ * l.y2 + by_};
      if (!chain_.add(a, b)) {
        flushChain();
        chain_.add(a, b);
      }
      return;
    }
    pending_.append(QLineF(at(l.x1, l.y1), at(l.x2, l.y2)));
    // In batches that stay in the cache: a figure of millions of lines
    // would otherwise build a list as large as its display list.
    if (pending_.size() >= LineBatch) flushLines();
  }

  // A polyline of the thinnest solid pen goes to the device as one, cut
  // down to its pixel columns; of any other pen, as the lines it is made of.
  void polyline(const CanvasPolyline& l) {
    if (!havePen_ || !(l.pen == pen_)) {
      flushLines();
      setPen(l.pen);
    }
    if (!chaining_) {
      for (std::size_t i = 0; i + 1 < l.points.size(); ++i)
        line({l.points[i].x, l.points[i].y, l.points[i + 1].x, l.points[i + 1].y, l.pen});
      return;
    }
    flushChain();
    devicePoints_.resize(l.points.size());
    for (std::size_t i = 0; i < l.points.size(); ++i)
      devicePoints_[i] = {ax_ * l.points[i].x + bx_, ay_ * l.points[i].y + by_};
    drawReduced(devicePoints_);
  }

  // From device pixels back to the painter's coordinates.
  QPointF fromDevice(CanvasPoint p) const {
    return {(p.x - device_.dx()) / device_.m11(), (p.y - device_.dy()) / device_.m22()};
  }

  // A gathered polyline goes to the device as one, with no more than four
  // points a pixel column; a lone line joins the batch of lines.
  void flushChain() {
    if (chain_.empty()) return;
    drawReduced(chain_.points());
    chain_.clear();
  }

  // A device that writes its points out (a PDF file at a twip a unit) also
  // leaves out the points within half a unit of the line through their
  // neighbours, which no eye and no printer can tell apart, and takes the
  // rest on whole units.
  void drawReduced(std::span<const CanvasPoint> points) {
    if (wholeUnits_) {
      ReduceToPixelColumns(points, 1.0, columns_);
      SimplifyWithin(columns_, 0.5, reduced_);
      RoundToPixels(reduced_, 1.0);
    } else {
      ReduceToPixelColumns(points, 1.0, reduced_);
    }
    if (reduced_.size() <= 2) {
      const CanvasPoint a = reduced_.front(), b = reduced_.back();
      pending_.append(QLineF(fromDevice(a), fromDevice(b)));
      if (pending_.size() >= LineBatch) flushPending();
      return;
    }
    if (maskable_) {
      addToRun(reduced_);
      return;
    }
    strokeReduced(reduced_);
  }

  void strokeReduced(std::span<const CanvasPoint> points) {
    polyline_.resize(static_cast<qsizetype>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
      polyline_[static_cast<qsizetype>(i)] = fromDevice(points[i]);
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.drawPolyline(polyline_);
    p_.setRenderHint(QPainter::Antialiasing, true);
  }

  void flushLines() {
    flushChain();
    flushRun();
    flushPending();
  }

  // The reduced polylines of one pen on pixels wait in a run, with the
  // pixels they will set and the box round them. A run too long to hold is
  // set in a mask of the whole target from then on.
  void addToRun(std::span<const CanvasPoint> points) {
    double left = runLeft_, right = runRight_, top = runTop_, bottom = runBottom_, pixels = 0;
    CanvasPoint previous = points.front();
    for (const CanvasPoint p : points) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
      pixels += std::max(std::abs(p.x - previous.x), std::abs(p.y - previous.y));
      previous = p;
    }
    runLeft_ = left, runRight_ = right, runTop_ = top, runBottom_ = bottom;
    runPixels_ += pixels;
    if (!runMasked_ && run_.size() + points.size() > RunPointsHeld) {
      ResetThinLineMask(mask_, static_cast<int>(deviceLeft_), static_cast<int>(deviceTop_),
                        MaskWidth(deviceRight_ - deviceLeft_),
                        static_cast<int>(deviceBottom_ - deviceTop_));
      strokeRunInto(mask_);
      run_.clear();
      runStarts_.clear();
      runMasked_ = true;
    }
    if (runMasked_) {
      StrokeThinPolyline(points, mask_);
      return;
    }
    runStarts_.push_back(run_.size());
    run_.insert(run_.end(), points.begin(), points.end());
  }

  // Rows of whole 32-bit words, as an image on the mask's bytes wants.
  static int MaskWidth(double pixels) { return (static_cast<int>(pixels) + 3) / 4 * 4; }

  void strokeRunInto(ThinLineMask& mask) {
    for (std::size_t k = 0; k < runStarts_.size(); ++k) {
      const std::size_t end = k + 1 < runStarts_.size() ? runStarts_[k + 1] : run_.size();
      StrokeThinPolyline(std::span(run_).subspan(runStarts_[k], end - runStarts_[k]), mask);
    }
  }

  // A run that sets more pixels than half its box holds goes through a mask,
  // whose part under the box is laid on the device in one; a lighter one is
  // stroked line by line.
  void flushRun() {
    if (runStarts_.empty() && !runMasked_) return;
    double left = std::max(std::floor(runLeft_), deviceLeft_);
    const double top = std::max(std::floor(runTop_), deviceTop_);
    const double right = std::min(std::floor(runRight_) + 1, deviceRight_);
    const double bottom = std::min(std::floor(runBottom_) + 1, deviceBottom_);
    const double area = std::max(right - left, 0.0) * std::max(bottom - top, 0.0);
    if (!runMasked_ && area > 0 && runPixels_ > area / 2) {
      ResetThinLineMask(mask_, static_cast<int>(left), static_cast<int>(top),
                        MaskWidth(right - left), static_cast<int>(bottom - top));
      strokeRunInto(mask_);
      runMasked_ = true;
    }
    if (runMasked_ && area > 0) {
      // The part from a whole word of each row on.
      left = mask_.left + std::floor((left - mask_.left) / 4) * 4;
      // An image on the mask's own bytes, coloured by its table.
      unsigned char* corner = mask_.pixels.data() +
                              static_cast<std::ptrdiff_t>(top - mask_.top) * mask_.width +
                              static_cast<std::ptrdiff_t>(left - mask_.left);
      QImage image(corner, static_cast<int>(right - left), static_cast<int>(bottom - top),
                   mask_.width, QImage::Format_Indexed8);
      image.setColorTable({0u, ToColor(pen_.color).rgb()});
      p_.save();
      p_.resetTransform();
      p_.drawImage(QPointF(left, top), image);
      p_.restore();
    } else if (!runMasked_) {
      for (std::size_t k = 0; k < runStarts_.size(); ++k) {
        const std::size_t end = k + 1 < runStarts_.size() ? runStarts_[k + 1] : run_.size();
        strokeReduced(std::span(run_).subspan(runStarts_[k], end - runStarts_[k]));
      }
    }
    run_.clear();
    runStarts_.clear();
    runMasked_ = false;
    runPixels_ = 0;
    runLeft_ = runTop_ = INFINITY;
    runRight_ = runBottom_ = -INFINITY;
  }

  // Straight lines are drawn crisp, as the figures' thin rules want them;
  // curves and fills stay smooth.
  void flushPending() {
    if (pending_.isEmpty()) return;
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.drawLines(pending_);
    p_.setRenderHint(QPainter::Antialiasing, true);
    pending_.clear();
  }

  void circle(const CanvasCircle& c) {
    setPen(c.pen);
    setFill(c.fill);
    // Round on the page: the radius is measured along y.
    double twips = c.radius * canvas_.twipsPerUnitY();
    QPointF centre = at(c.x, c.y);
    QRectF box(centre.x() - twips * fx_, centre.y() - twips * fy_, 2 * twips * fx_,
               2 * twips * fy_);
    p_.drawEllipse(box);
    if (c.fill.style == FillHatch) {
      QPainterPath path;
      path.addEllipse(box);
      hatch(path, c.fill);
    }
  }

  void polygon(const CanvasPolygon& poly) {
    setPen(poly.pen);
    setFill(poly.fill);
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(poly.points.size()));
    for (const CanvasPoint& point : poly.points) points.append(at(point.x, point.y));
    if (poly.fill.style == FillHatch) {
      QPainterPath path;
      path.addPolygon(points);
      path.closeSubpath();
      hatch(path, poly.fill);
      setPen(poly.pen);
    }
    p_.drawPolygon(points);
  }

  // The face at the size it takes on the device; sizes are kept to a
  // hundredth of a pixel so that repeated texts share one font.
  struct DeviceFont {
    QFont font;
    QString key;
    double ascent = 0;     // of the laid-out text below its top
    double topToBase = 0;  // the font's own ascent at this size
  };

  const DeviceFont& font(const std::string& name, double pixels) {
    QString key =
        QString::fromStdString(name) + QChar(u'|') + QString::number(std::lround(pixels * 100.0));
    auto found = fonts_.constFind(key);
    if (found != fonts_.constEnd()) return *found;
    DeviceFont entry;
    entry.font = MappedFont(name, ReferencePixels);
    entry.font.setPointSizeF(pixels * 72.0 / dpi_);
    entry.key = key;
    entry.ascent = QFontMetricsF(entry.font, p_.device()).ascent();
    entry.topToBase = ReferenceAscent(name) * pixels;
    return *fonts_.insert(key, entry);
  }

  void text(const CanvasText& t) {
    if (t.text.empty() || t.fontSize == 0) return;
    double emTwips = std::abs(t.fontSize) * canvas_.twipsPerUnitY();
    double pixels = emTwips * fy_;
    if (!(pixels > 0.01)) return;
    const DeviceFont& f = font(t.fontName, pixels);
    const QStaticText& laid = StaticText(f.key, t.text, f.font);
    // Measured on the device painted on: the laid-out text's own size is
    // taken at the screen's resolution, not the printer's or the image's.
    double width =
        QFontMetricsF(f.font, p_.device()).horizontalAdvance(QString::fromStdString(t.text));
    double dx = t.align == AlignCentre ? -width / 2 : t.align == AlignEnd ? -width : 0.0;
    // The point marks the text's top edge: the font's ascent, measured like
    // the layout's, above the base line that the laid-out text has at its
    // own ascent.
    QPointF origin(dx, f.topToBase - f.ascent);
    p_.setFont(f.font);
    p_.setPen(ToColor(t.color));
    havePen_ = false;
    QPointF point = at(t.x, t.y);
    bool stretched = std::abs(fx_ - fy_) > 1e-9 * fy_;
    if (t.angle == 0 && !stretched) {
      p_.drawStaticText(point + origin, laid);
      return;
    }
    p_.save();
    p_.translate(point);
    if (t.angle != 0) p_.rotate(-t.angle / 10.0);
    if (stretched) p_.scale(fx_ / fy_, 1.0);
    p_.drawStaticText(origin, laid);
    p_.restore();
  }

  QPainter& p_;
  const Canvas& canvas_;
  QRectF target_;
  double kx_ = 1, ky_ = 1, fx_ = 1, fy_ = 1, dpi_ = 96;
  CanvasPen pen_;
  bool havePen_ = false;
  QHash<QString, DeviceFont> fonts_;
  QList<QLineF> pending_;
  // Painter coordinates to device pixels, and the same from logical units.
  QTransform device_;
  bool reducible_ = false;
  double ax_ = 1, bx_ = 0, ay_ = 1, by_ = 0;
  bool wholeUnits_ = false;
  bool chaining_ = false;
  LineChain chain_{JoinTolerancePixels};
  std::vector<CanvasPoint> devicePoints_, columns_, reduced_;
  QPolygonF polyline_;
  // Thin lines on pixels: the device's rectangle under the target, and the
  // run of reduced polylines waiting for the mask.
  bool maskable_ = false;
  double deviceLeft_ = 0, deviceTop_ = 0, deviceRight_ = 0, deviceBottom_ = 0;
  std::vector<CanvasPoint> run_;
  std::vector<std::size_t> runStarts_;
  bool runMasked_ = false;  // the run so far is set in the mask
  double runPixels_ = 0;
  double runLeft_ = INFINITY, runTop_ = INFINITY, runRight_ = -INFINITY, runBottom_ = -INFINITY;
  ThinLineMask mask_;
};

}  // namespace

void PaintCanvas(QPainter& painter, const Canvas& canvas, const QRectF& target) {
  if (canvas.windowWidth() == 0 || canvas.windowHeight() == 0 || target.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setClipRect(target, Qt::IntersectClip);
  Painter(painter, canvas, target).paint();
  painter.restore();
}

QRectF FittedPageRect(const Canvas& canvas, const QRectF& area) {
  PlacedRect placed =
      PlacePicture(canvas.pageWidth(), canvas.pageHeight(),
                   {area.left(), area.top(), area.width(), area.height()}, PictureFitCentred);
  return {placed.left, placed.top, placed.width, placed.height};
}

void DrawCanvasPicture(QPainter& painter, const Canvas& canvas, const QRectF& rect, int mode) {
  PlacedRect placed = PlacePicture(canvas.pageWidth(), canvas.pageHeight(),
                                   {rect.left(), rect.top(), rect.width(), rect.height()}, mode);
  PaintCanvas(painter, canvas, QRectF(placed.left, placed.top, placed.width, placed.height));
}

QImage RenderCanvasToImage(const Canvas& canvas, double dotsPerInch) {
  int width = std::max(1, static_cast<int>(std::lround(canvas.pageWidth() / 1440 * dotsPerInch)));
  int height = std::max(1, static_cast<int>(std::lround(canvas.pageHeight() / 1440 * dotsPerInch)));
  QImage image(width, height, QImage::Format_RGB32);
  int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintCanvas(painter, canvas, QRectF(0, 0, width, height));
  return image;
}

bool SaveCanvasPng(const Canvas& canvas, const QString& path, double dotsPerInch) {
  return RenderCanvasToImage(canvas, dotsPerInch).save(path, "PNG");
}

bool PrintCanvas(const Canvas& canvas, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
  area.moveTopLeft(QPointF(0, 0));
  PaintCanvas(painter, canvas, FittedPageRect(canvas, area));
  return painter.end();
}

}  // namespace girvane::gui
