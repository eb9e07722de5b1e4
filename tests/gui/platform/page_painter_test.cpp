#include "platform/page_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>
#include <vector>

#include "draw/page_document.h"

namespace girvane::gui {
namespace {

constexpr double PixelsPerTwip = 72.0 / TwipsPerInch;

QImage Painted(const PageDocument& doc, int number) {
  const Page& page = doc.page(number);
  QImage image(static_cast<int>(page.width * PixelsPerTwip),
               static_cast<int>(page.height * PixelsPerTwip), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(PixelsPerTwip, PixelsPerTwip);
  PaintPage(painter, doc, number);
  return image;
}

// Pixels in the rows from top to bottom (twips) whose colour is mostly red.
int RedPixels(const QImage& image, double top, double bottom) {
  int red = 0;
  for (int y = static_cast<int>(top * PixelsPerTwip); y < bottom * PixelsPerTwip; ++y)
    for (int x = 0; x < image.width(); ++x) {
      QRgb pixel = image.pixel(x, y);
      if (qRed(pixel) > 200 && qGreen(pixel) < 100 && qBlue(pixel) < 100) ++red;
    }
  return red;
}

// A page whose last items are too large to pack and use styles beyond the
// packed indices: a filled square traced by 100,000 coordinates and a text
// of 70,000 bytes paint in their own colours like any other item.
TEST(PagePainter, PaintsLargeItemsUnderLateStyles) {
  FixedTextMetrics metrics;
  PageDocument doc(metrics);
  doc.startDoc();
  for (int n = 0; n < 65'536; ++n) {  // styles that leave no ink
    Rgb colour{static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>(n >> 8), 9};
    doc.setPen(colour, 0, PenStyle::None);
    doc.drawLine(0, 0, 0, 0);
    doc.setTextColour(colour);
    doc.writeText("");
  }
  const double left = 2000, top = 2000, side = 4000;
  std::vector<double> square;
  const int points = 50'000;
  for (int i = 0; i < points; ++i) {
    double t = 4.0 * i / points;
    int edge = static_cast<int>(t);
    double f = (t - edge) * side;
    double x = edge == 0 ? left + f : edge == 1 ? left + side : edge == 2 ? left + side - f : left;
    double y = edge == 0 ? top : edge == 1 ? top + f : edge == 2 ? top + side : top + side - f;
    square.push_back(x);
    square.push_back(y);
  }
  doc.setPen(RgbBlack, 0, PenStyle::None);
  doc.setBrush(Rgb{0, 0, 255}, BrushStyle::Solid);
  doc.drawPolygon(square);
  doc.setTextColour(RgbRed);
  doc.setFontSize(20);
  doc.setCurrentX(1440);
  doc.setCurrentY(8000);
  doc.writeText(std::string(70'000, 'W'));

  const Page& page = doc.page(1);
  ASSERT_FALSE(page.large.empty());
  QImage image = Painted(doc, 1);
  const QPoint centre(static_cast<int>((left + side / 2) * PixelsPerTwip),
                      static_cast<int>((top + side / 2) * PixelsPerTwip));
  EXPECT_EQ(image.pixel(centre), qRgb(0, 0, 255));
  const QPoint outside(static_cast<int>((left + side + 200) * PixelsPerTwip), centre.y());
  EXPECT_EQ(image.pixel(outside), qRgb(255, 255, 255));
  EXPECT_GT(RedPixels(image, 8000, 8400), 1000);
  EXPECT_EQ(RedPixels(image, 0, 7900), 0);
}

}  // namespace
}  // namespace girvane::gui
