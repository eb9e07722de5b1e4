#include "platform/canvas_painter.h"

#include <gtest/gtest.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>
#include <ranges>
#include <vector>

#include "draw/page_document.h"
#include "platform/page_output.h"

namespace girvane::gui {
namespace {

// A figure page of 20000 x 15000 logical units on 11520 x 8640 twips with
// lines such as the section-force figure draws: dense curves, many points
// a pixel, jumps, one curve drawn as its separate lines.
struct DenseFigure {
  FixedTextMetrics metrics;
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>(metrics);
  std::vector<std::vector<CanvasPoint>> curves;
  std::vector<CanvasPoint> marks;  // spike tips, jump tops and feet

  DenseFigure() {
    canvas->setLogicalWindow(0, 20000, 0, 15000);
    canvas->setPageSize(11520, 8640);
    canvas->beginDrawing();
    for (int k = 0; k < 12; ++k) {
      std::vector<CanvasPoint> curve;
      for (int i = 0; i <= 3000; ++i) {
        const double x = 1000 + i * 6.0;
        double y = 7500 + 3000 * std::sin(x / (900 + 40 * k)) * std::cos(x / 4000.0 + k);
        const bool spike = i % 400 == 0, jump = i % 700 == 0 && i > 0;
        if (spike) y += 1500;  // over one element
        curve.push_back({x, y});
        if (jump) curve.push_back({x, y - 2000});
        if (spike || jump) marks.push_back({x, y});
        if (jump) marks.push_back({x, y - 2000});
      }
      curves.push_back(curve);
    }
    for (std::size_t k = 0; k + 1 < curves.size(); ++k) canvas->drawPolyline(curves[k]);
    const std::vector<CanvasPoint>& last = curves.back();
    for (std::size_t i = 0; i + 1 < last.size(); ++i)
      canvas->drawLine(last[i].x, last[i].y, last[i + 1].x, last[i + 1].y);
    canvas->endDrawing();
  }
};

// Every line drawn on its own, as the painter drew them before.
QImage LineByLine(const DenseFigure& figure, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::black, 0));
  const double kx = size.width() / 20000.0, ky = size.height() / 15000.0;
  for (const std::vector<CanvasPoint>& curve : figure.curves)
    for (std::size_t i = 0; i + 1 < curve.size(); ++i)
      painter.drawLine(QPointF(curve[i].x * kx, curve[i].y * ky),
                       QPointF(curve[i + 1].x * kx, curve[i + 1].y * ky));
  return image;
}

// The canvas painted over the whole of a white image.
QImage PaintedWhole(const Canvas& canvas, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintCanvas(painter, canvas, QRectF(QPointF(0, 0), size));
  return image;
}

bool Ink(const QImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
         image.pixel(x, y) != qRgb(255, 255, 255);
}

// The pixels of one image with no ink in the other within a pixel.
int Strays(const QImage& from, const QImage& in) {
  int strays = 0;
  for (int y = 0; y < from.height(); ++y)
    for (int x = 0; x < from.width(); ++x) {
      if (!Ink(from, x, y)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = Ink(in, x + dx, y + dy);
      if (!near) ++strays;
    }
  return strays;
}

TEST(CanvasPainter, DenseLinesLookAsWhenDrawnOneByOne) {
  DenseFigure figure;
  for (QSize size : {QSize(400, 300), QSize(1200, 900)}) {
    const QImage painted = PaintedWhole(*figure.canvas, size);
    QImage truth = LineByLine(figure, size);
    int ink = 0, differing = 0;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        ink += Ink(truth, x, y);
        differing += Ink(truth, x, y) != Ink(painted, x, y);
      }
    EXPECT_GT(ink, size.width() * 4);
    // The same to the eye: no ink more than a pixel from where it was. The
    // pixels set otherwise lie beside the line (a polyline sets its corner
    // pixels once, lines one by one each end, and a column's lines are
    // drawn in four points).
    EXPECT_EQ(Strays(truth, painted), 0) << size.width();
    EXPECT_EQ(Strays(painted, truth), 0) << size.width();
    EXPECT_LT(differing, ink / 8) << size.width();
  }
}

// On pixels the curves are cut down to their pixel columns and to a quarter
// pixel: every spike, far narrower than a pixel, still reaches its tip and
// every jump its top and its foot.
TEST(CanvasPainter, DenseLinesKeepTheirSpikesOnPixels) {
  DenseFigure figure;
  for (QSize size : {QSize(400, 300), QSize(1200, 900)}) {
    const QImage painted = PaintedWhole(*figure.canvas, size);
    const double kx = size.width() / 20000.0, ky = size.height() / 15000.0;
    for (CanvasPoint mark : figure.marks) {
      const int x = static_cast<int>(std::floor(mark.x * kx));
      const int y = static_cast<int>(std::floor(mark.y * ky));
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = Ink(painted, x + dx, y + dy);
      EXPECT_TRUE(near) << size.width() << ": " << mark.x << " " << mark.y;
    }
  }
}

// Steep curves of one pen, as the section-force figure draws every step's
// line, each with spikes over one element.
struct SteepCurves {
  FixedTextMetrics metrics;
  std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>(metrics);
  std::vector<std::vector<CanvasPoint>> curves;
  std::vector<CanvasPoint> tips;

  explicit SteepCurves(int count) {
    canvas->setLogicalWindow(0, 20000, 0, 15000);
    canvas->setPageSize(11520, 8640);
    canvas->beginDrawing();
    for (int k = 0; k < count; ++k) {
      std::vector<CanvasPoint> curve;
      for (int i = 0; i <= 2000; ++i) {
        const double x = 1000 + i * 9.0;
        double y = 7500 + (1500 + 20 * k) * std::sin(x / (300 + k));
        if (i % 500 == 250) {
          y -= 2000 + 5 * k;  // a spike over one element
          tips.push_back({x, y});
        }
        curve.push_back({x, y});
      }
      canvas->drawPolyline(curve);
      curves.push_back(std::move(curve));
    }
    canvas->endDrawing();
  }
};

// On pixels, curves that set more pixels than their box holds are set in a
// mask and laid on the page at once (150 curves: more points than are held
// before the mask is started; 30: fewer). They look as when drawn one line
// after another, and every spike reaches its tip.
TEST(CanvasPainter, ManySteepCurvesLookAsWhenDrawnOneByOne) {
  for (int count : {150, 30}) {
    SCOPED_TRACE(count);
    const SteepCurves figure(count);
    const Canvas* canvas = figure.canvas.get();
    const auto& curves = figure.curves;
    const auto& tips = figure.tips;
    // Straight onto the image, and moved and scaled by the painter as the
    // preview places a page.
    struct Placement {
      QSize image;
      QPointF offset;
      double scale;
      QSizeF target;
    };
    for (const Placement& placed : {Placement{{400, 300}, {0, 0}, 1.0, {400, 300}},
                                    Placement{{1000, 750}, {50, 40}, 0.5, {1800, 1350}}}) {
      const QSize size = placed.image;
      QImage painted(size, QImage::Format_RGB32);
      painted.fill(Qt::white);
      {
        QPainter painter(&painted);
        painter.translate(placed.offset);
        painter.scale(placed.scale, placed.scale);
        PaintCanvas(painter, *canvas, QRectF(QPointF(0, 0), placed.target));
      }
      QImage truth(size, QImage::Format_RGB32);
      truth.fill(Qt::white);
      {
        QPainter painter(&truth);
        painter.setPen(QPen(Qt::black, 0));
        const double kx = placed.target.width() * placed.scale / 20000.0;
        const double ky = placed.target.height() * placed.scale / 15000.0;
        const auto at = [&](CanvasPoint p) { return placed.offset + QPointF(p.x * kx, p.y * ky); };
        for (const std::vector<CanvasPoint>& curve : curves)
          for (std::size_t i = 0; i + 1 < curve.size(); ++i)
            painter.drawLine(at(curve[i]), at(curve[i + 1]));
      }
      // Nothing outside the picture's box.
      for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
          if (x < placed.offset.x() || y < placed.offset.y()) {
            ASSERT_FALSE(Ink(painted, x, y)) << x << " " << y;
          }
      int ink = 0, differing = 0;
      for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
          ink += Ink(truth, x, y);
          differing += Ink(truth, x, y) != Ink(painted, x, y);
        }
      EXPECT_GT(ink, size.width() * size.height() / 40);
      EXPECT_EQ(Strays(truth, painted), 0) << size.width();
      EXPECT_EQ(Strays(painted, truth), 0) << size.width();
      EXPECT_LT(differing, ink / 8) << size.width();
      const double kx = placed.target.width() * placed.scale / 20000.0;
      const double ky = placed.target.height() * placed.scale / 15000.0;
      for (CanvasPoint tip : tips) {
        const int x = static_cast<int>(std::floor(placed.offset.x() + tip.x * kx));
        const int y = static_cast<int>(std::floor(placed.offset.y() + tip.y * ky));
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy)
          for (int dx = -1; dx <= 1 && !near; ++dx) near = Ink(painted, x + dx, y + dy);
        EXPECT_TRUE(near) << size.width() << ": " << tip.x << " " << tip.y;
      }
      // Black, as the pen: the mask is laid on in the pen's colour.
      EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, size.width()), [&](int x) {
        return painted.pixel(x, size.height() / 2) == qRgb(0, 0, 0);
      }));
    }
  }
}

// In the PDF file the curves are paths of whole twips, far fewer points than
// they were drawn with, reaching each spike's tip and each jump's foot.
TEST(CanvasPainter, DenseLinesGoIntoThePdfFileAsShortPaths) {
  DenseFigure figure;
  FixedTextMetrics metrics;
  PageDocument doc(metrics);
  doc.drawPicture(figure.canvas, 0, 0, 11520, 8640, 11);
  QPDF pdf;
  const std::string bytes = PdfBytes(doc);
  pdf.processMemoryFile("figure.pdf", bytes.data(), bytes.size());
  QPDFPageObjectHelper page = pdf.getAllPages().at(0);
  std::string content;
  for (QPDFObjectHandle stream : page.getPageContents()) {
    std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    content.append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
  }
  static const QRegularExpression Point(R"(^(-?[0-9.]+) (-?[0-9.]+) [ml]$)",
                                        QRegularExpression::MultilineOption);
  std::size_t drawn = 0;
  for (const auto& curve : figure.curves) drawn += curve.size();
  std::vector<QPointF> points;
  auto found = Point.globalMatch(QString::fromStdString(content));
  while (found.hasNext()) {
    auto match = found.next();
    points.push_back({match.captured(1).toDouble(), match.captured(2).toDouble()});
  }
  // 12 curves of 3000 lines; at a twip the page keeps about one point in
  // four.
  EXPECT_LT(points.size(), drawn / 4);
  const double kx = 11520 / 20000.0, ky = 8640 / 15000.0;
  ASSERT_EQ(figure.marks.size(), 12u * 15u);  // 8 spikes, 4 jumps, one both
  for (CanvasPoint mark : figure.marks) {
    const QPointF at(std::round(mark.x * kx), std::round(mark.y * ky));
    EXPECT_TRUE(std::ranges::any_of(points, [&](QPointF p) { return p == at; }))
        << mark.x << " " << mark.y;
  }
  for (QPointF p : points) {
    EXPECT_EQ(p.x(), std::round(p.x()));
    EXPECT_EQ(p.y(), std::round(p.y()));
  }
}

}  // namespace
}  // namespace girvane::gui
