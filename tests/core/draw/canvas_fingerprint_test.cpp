#include "draw/canvas_fingerprint.h"

#include <gtest/gtest.h>

#include <functional>

#include "draw/text_metrics.h"

namespace girvane {
namespace {

// A drawing with one item of each kind, drawn the same way each time.
Canvas Drawing(const TextMetrics& metrics) {
  Canvas c(metrics);
  c.setLogicalWindow(0, 1000, 1000, -1000);
  c.setPageSize(16838, 11906);
  c.beginDrawing();
  c.setFontSize(20);
  c.drawLine(10, 20, 30, 40);
  c.drawCircle(100, 100, 5);
  const CanvasPoint corners[] = {{1, 1}, {5, 1}, {5, 5}};
  c.drawPolygon(corners);
  c.drawPolyline(corners);
  c.setCurrentX(200);
  c.setCurrentY(300);
  c.drawText("格点1");
  return c;
}

std::string Of(const Canvas& c) {
  return Fingerprint().add(c).take();
}

// Work kept by a drawing's fingerprint is taken again only for the same
// drawing: every change a later text's place may depend on, however
// small, gives another fingerprint; the same drawing made again, or
// copied, gives the same one.
TEST(Fingerprint, EveryChangeOfTheDrawingGivesAnother) {
  FixedTextMetrics metrics;
  const std::string same = Of(Drawing(metrics));
  EXPECT_EQ(Of(Drawing(metrics)), same);
  const Canvas copy = Drawing(metrics);
  EXPECT_EQ(Of(Canvas(copy)), same);

  struct Case {
    const char* change;
    std::function<void(Canvas&)> make;
  };
  const Case cases[] = {
      {"window", [](Canvas& c) { c.setLogicalWindow(0, 1000, 1000, -1000.5); }},
      {"page", [](Canvas& c) { c.setPageSize(11906, 16838); }},
      {"font size", [](Canvas& c) { c.setFontSize(20.000001); }},
      {"font name", [](Canvas& c) { c.setFontName("ＭＳ 明朝"); }},
      {"text alignment", [](Canvas& c) { c.setTextAlign(AlignCentre); }},
      {"text angle", [](Canvas& c) { c.setTextAngle(900); }},
      {"pen width", [](Canvas& c) { c.setPenWidth(1); }},
      {"fill style", [](Canvas& c) { c.setFillStyle(FillNone); }},
      {"current point", [](Canvas& c) { c.setCurrentY(301); }},
      {"a line more", [](Canvas& c) { c.drawLine(10, 20, 30, 40); }},
      {"a circle more", [](Canvas& c) { c.drawCircle(100, 100, 5); }},
      {"an empty text more", [](Canvas& c) { c.drawText(""); }},
      {"a text more", [](Canvas& c) { c.drawText("格点1"); }},
  };
  for (const Case& k : cases) {
    Canvas c = Drawing(metrics);
    k.make(c);
    EXPECT_NE(Of(c), same) << k.change;
  }

  // The same items drawn in another order, or one text's end moved into
  // the next text, are other drawings too.
  Canvas swapped(metrics);
  swapped.setLogicalWindow(0, 1000, 1000, -1000);
  swapped.setPageSize(16838, 11906);
  swapped.beginDrawing();
  swapped.setFontSize(20);
  swapped.drawCircle(100, 100, 5);
  swapped.drawLine(10, 20, 30, 40);
  const CanvasPoint corners[] = {{1, 1}, {5, 1}, {5, 5}};
  swapped.drawPolygon(corners);
  swapped.drawPolyline(corners);
  swapped.setCurrentX(200);
  swapped.setCurrentY(300);
  swapped.drawText("格点1");
  EXPECT_NE(Of(swapped), same);
  Canvas one = Drawing(metrics), other = Drawing(metrics);
  one.drawText("ab");
  one.drawText("c");
  other.drawText("a");
  other.drawText("bc");
  EXPECT_NE(Of(one), Of(other));
}

}  // namespace
}  // namespace girvane
