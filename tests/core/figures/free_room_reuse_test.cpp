// A room reads the boxes its canvas keeps of its texts, measured once for
// the canvas and its copies: its answers must be those of a room over the
// same drawing drawn again from nothing, whatever the canvas went through
// before the room was made or while it stood.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/figures/square_page.h"
#include "draw/text_metrics.h"
#include "figures/text_place.h"

namespace girvane {
namespace {

// The drawing of c drawn again on a new canvas: its window and page, and
// each item in its order, texts in the font, size, alignment and turn they
// were drawn in, areas and discs filled as they were.
Canvas Redrawn(const Canvas& c) {
  Canvas fresh(c.metrics());
  fresh.setLogicalWindow(c.windowLeft(), c.windowWidth(), c.windowTop(), c.windowHeight());
  fresh.setPageSize(c.pageWidth(), c.pageHeight());
  fresh.beginDrawing();
  for (const CanvasItem& item : c.items()) switch (item.kind) {
      case CanvasItemKind::Text: {
        const CanvasText& t = c.texts()[item.index];
        fresh.setFontName(t.fontName);
        fresh.setFontSize(t.fontSize);
        fresh.setTextAlign(t.align);
        fresh.setTextAngle(t.angle);
        fresh.setCurrentX(t.x);
        fresh.setCurrentY(t.y);
        fresh.drawText(t.text);
        break;
      }
      case CanvasItemKind::Line: {
        const CanvasLine& l = c.lines()[item.index];
        fresh.drawLine(l.x1, l.y1, l.x2, l.y2);
        break;
      }
      case CanvasItemKind::Circle: {
        const CanvasCircle& d = c.circles()[item.index];
        fresh.setFillStyle(d.fill.style);
        fresh.drawCircle(d.x, d.y, d.radius);
        break;
      }
      case CanvasItemKind::Polygon: {
        const CanvasPolygon& p = c.polygons()[item.index];
        fresh.setFillStyle(p.fill.style);
        fresh.drawPolygon(p.points);
        break;
      }
      case CanvasItemKind::Polyline: fresh.drawPolyline(c.polylines()[item.index].points); break;
    }
  return fresh;
}

// Whether room answers every probe as a room over c drawn again from
// nothing does: boxes of two widths and two heights across the page, at
// the figures' gap and at none, asked whether they are clear and how far
// along their rows they open. The room asked first is the fresh one, so
// that each room builds its rows on its own.
::testing::AssertionResult AnswersAsFromNothing(const FreeRoom& room, const Canvas& c) {
  const Canvas fresh = Redrawn(c);
  const FreeRoom scratch(fresh);
  for (double height : {100.0, 150.0})
    for (double y = 300; y < 10000; y += 470)
      for (double x = 150; x < 10000; x += 530)
        for (double width : {150.0, 700.0})
          for (double gap : {0.0, 25.0}) {
            const PageBox box{x, y - height, x + width, y};
            if (scratch.clear(box, gap) != room.clear(box, gap))
              return ::testing::AssertionFailure() << "clear at " << x << ", " << y;
            if (scratch.openRight(box, gap, 0) != room.openRight(box, gap, 0) ||
                scratch.openLeft(box, gap, 0) != room.openLeft(box, gap, 0))
              return ::testing::AssertionFailure() << "open at " << x << ", " << y;
          }
  return ::testing::AssertionSuccess();
}

void DrawTextAt(Canvas& c, double x, double y, const std::string& text) {
  c.setCurrentX(x);
  c.setCurrentY(y);
  c.drawText(text);
}

// Texts taken back once the canvas measured them: a room made after
// finds room where they stood, and none where those kept stand.
TEST(FreeRoomOverMeasuredTexts, MadeAfterTextsAreTakenBack) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  c.setTextAlign(AlignCentre);
  DrawTextAt(c, 2000, 5000, "KEPT-1");
  DrawTextAt(c, 5000, 5000, "TAKEN");
  c.drawLine(0, 3000, 10000, 3000);
  DrawTextAt(c, 8000, 5000, "KEPT-2");
  const PageBox taken{4900, 4900, 5100, 5000}, kept{7900, 4900, 8100, 5000};
  {
    const FreeRoom before(c);
    EXPECT_FALSE(before.clear(taken, 25));
  }
  c.eraseTexts({false, true, false});
  const FreeRoom room(c);
  EXPECT_TRUE(room.clear(taken, 25));
  EXPECT_FALSE(room.clear(kept, 25));
  EXPECT_TRUE(AnswersAsFromNothing(room, c));
}

// A room taken over a copy reads what is drawn on the copy, its texts
// measured with the copy's; the room over the canvas copied does not.
TEST(FreeRoomOverMeasuredTexts, OverACopyDrawnOn) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  c.setTextAlign(AlignStart);
  DrawTextAt(c, 1000, 5000, "FIRST");
  const FreeRoom room(c);
  const PageBox later{3000, 6900, 3300, 7000};
  EXPECT_TRUE(room.clear(later, 25));
  Canvas copy = c;
  const FreeRoom onCopy = room.over(copy);
  copy.setFontSize(150);
  DrawTextAt(copy, 3000, 7000, "SECOND");
  copy.drawLine(6000, 0, 6000, 10000);
  EXPECT_FALSE(onCopy.clear(later, 25));
  EXPECT_TRUE(room.clear(later, 25));
  EXPECT_TRUE(AnswersAsFromNothing(onCopy, copy));
  EXPECT_TRUE(AnswersAsFromNothing(room, c));
  // And a room made over the copy afresh, the copy's texts measured already.
  EXPECT_TRUE(AnswersAsFromNothing(FreeRoom(copy), copy));
}

// Each text keeps the size it was drawn in: texts drawn after the font
// grew are measured larger, those before as they were.
TEST(FreeRoomOverMeasuredTexts, LaterTextsInAnotherSize) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  c.setTextAlign(AlignStart);
  DrawTextAt(c, 1000, 5000, "SMALL");  // 1000 .. 1250 by 4900 .. 5000
  const FreeRoom room(c);
  EXPECT_TRUE(room.clear(PageBox{1000, 4300, 1500, 4400}, 25));
  c.setFontSize(400);
  DrawTextAt(c, 1000, 4600, "LARGE");  // 1000 .. 2000 by 4200 .. 4600
  c.setFontSize(100);
  EXPECT_FALSE(room.clear(PageBox{1000, 4300, 1500, 4400}, 25));
  EXPECT_TRUE(room.clear(PageBox{1300, 4900, 1500, 5000}, 25));
  EXPECT_FALSE(room.clear(PageBox{1900, 4300, 2100, 4400}, 25));
  EXPECT_TRUE(AnswersAsFromNothing(room, c));
  EXPECT_TRUE(AnswersAsFromNothing(FreeRoom(c), c));
}

// The window changed after the texts were measured: a room made then
// measures them anew at the new scale.
TEST(FreeRoomOverMeasuredTexts, MadeAfterTheWindowChanged) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  c.setTextAlign(AlignStart);
  DrawTextAt(c, 1000, 5000, "WIDE TEXT");  // 450 twips wide
  EXPECT_TRUE(FreeRoom(c).clear(PageBox{1600, 4900, 1700, 5000}, 0));
  c.setLogicalWindow(0, 20000, 10000, -10000);  // half a twip a unit along x
  const FreeRoom room(c);
  EXPECT_FALSE(room.clear(PageBox{1600, 4900, 1700, 5000}, 0));
  EXPECT_TRUE(AnswersAsFromNothing(room, c));
}

// Sequences from seeds, as the figures make rooms over a page and over
// trial copies of it: texts of every alignment, turned and not, with
// blanks at their ends or only blanks, in three sizes; lines, polylines,
// discs and filled areas, some drawn twice where they stand; texts taken
// back; copies drawn on, with the room taken over them; rooms made anew
// over canvases measured before. Each room standing is asked as a room over
// its drawing from nothing would answer.
TEST(FreeRoomOverMeasuredTexts, GeneratedSequencesAnswerAsFromNothing) {
  FixedTextMetrics metrics;
  const std::vector<std::string> texts = {"NODE-1",        " A12", "仮設ベント ",
                                          "\xE3\x80\x80X", " ",    "N"};
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Canvas c = testing::SquarePage(metrics);
    FreeRoom room(c);
    std::vector<Canvas> trials;
    for (int step = 0; step < 40; ++step) {
      switch (pick(9)) {
        case 0:
        case 1:
        case 2:
          c.setFontSize(std::vector<double>{80, 100, 150}[static_cast<std::size_t>(pick(3))]);
          c.setTextAlign(pick(3));
          c.setTextAngle(pick(4) == 0 ? 900 : 0);
          DrawTextAt(c, 250 * pick(40), 250 * pick(40),
                     texts[static_cast<std::size_t>(pick(static_cast<int>(texts.size())))]);
          break;
        case 3: {
          const double x = 500 * pick(20), y = 500 * pick(20);
          const double dx = 300 * pick(8), dy = 300 * (pick(5) - 2), radius = 100 + 50 * pick(4);
          const bool line = pick(2) == 0;
          c.setFillStyle(pick(2) == 0 ? FillSolid : FillNone);
          for (int times = 1 + pick(2); times > 0; --times)
            if (line)
              c.drawLine(x, y, x + dx, y + dy);
            else
              c.drawCircle(x, y, radius);
          break;
        }
        case 4: {
          const CanvasPoint corners[] = {{500.0 * pick(20), 500.0 * pick(20)},
                                         {500.0 * pick(20), 500.0 * pick(20)},
                                         {500.0 * pick(20), 500.0 * pick(20)}};
          c.setFillStyle(pick(2) == 0 ? FillSolid : FillNone);
          if (pick(2) == 0)
            c.drawPolygon(corners);
          else
            c.drawPolyline(corners);
          break;
        }
        case 5: {
          // Texts taken back: the room standing reads a drawing no more,
          // and the page's rooms are made anew.
          std::vector<bool> marked(c.texts().size());
          for (std::size_t i = 0; i < marked.size(); ++i) marked[i] = pick(3) == 0;
          c.eraseTexts(marked);
          room = FreeRoom(c);
          break;
        }
        case 6: {
          // A trial on a copy, the page's room taken over it, and a room
          // made over the copy afresh.
          Canvas trial = c;
          const FreeRoom over = room.over(trial);
          trial.setFontSize(120);
          trial.setTextAlign(AlignCentre);
          trial.setTextAngle(0);
          DrawTextAt(trial, 250 * pick(40), 250 * pick(40), "TRIAL");
          trial.drawLine(0, 250 * pick(40), 10000, 250 * pick(40));
          ASSERT_TRUE(AnswersAsFromNothing(over, trial)) << "step " << step;
          ASSERT_TRUE(AnswersAsFromNothing(FreeRoom(trial), trial)) << "step " << step;
          if (pick(2) == 0) {
            c = std::move(trial);
            room = FreeRoom(c);
          }
          break;
        }
        default:
          ASSERT_TRUE(AnswersAsFromNothing(room, c)) << "step " << step;
          ASSERT_TRUE(AnswersAsFromNothing(FreeRoom(c), c)) << "step " << step;
          break;
      }
    }
    ASSERT_TRUE(AnswersAsFromNothing(room, c));
  }
}

// A row asked for before anything was drawn takes every text and mark in
// as they come; one asked for first once the page is full is made from
// the few the grid holds in its band. Texts and marks reaching over many
// cells, slanted lines crossing a row, lines added to the room and marks
// from before the room's first: both answer alike, for seeded pages.
TEST(FreeRoomOverMeasuredTexts, RowsMadeBeforeAndAfterTheDrawingAnswerAlike) {
  FixedTextMetrics metrics;
  auto probe = [](const FreeRoom& room) {
    std::vector<double> answers;
    for (double height : {100.0, 150.0})
      for (double y = 300; y < 10000; y += 470)
        for (double x = 150; x < 10000; x += 530)
          for (double width : {150.0, 700.0})
            for (double gap : {0.0, 25.0}) {
              const PageBox box{x, y - height, x + width, y};
              answers.push_back(room.clear(box, gap) ? 1 : 0);
              answers.push_back(room.openRight(box, gap, 0));
              answers.push_back(room.openLeft(box, gap, 0));
            }
    return answers;
  };
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Canvas c = testing::SquarePage(metrics);
    // Marks from before the rooms' first count for neither.
    c.drawLine(0, 5000, 10000, 5000);
    const std::size_t first = c.items().size();
    FreeRoom early(c, first);
    std::vector<std::array<double, 4>> added;
    for (int k = 0; k < 3; ++k)
      added.push_back({500.0 * pick(20), 500.0 * pick(20), 500.0 * pick(20), 500.0 * pick(20)});
    probe(early);
    for (const auto& [x1, y1, x2, y2] : added) early.addLine(x1, y1, x2, y2);
    for (int k = 0; k < 60; ++k) switch (pick(4)) {
        case 0:
          c.setFontSize(std::vector<double>{80, 100, 400}[static_cast<std::size_t>(pick(3))]);
          c.setTextAlign(pick(3));
          DrawTextAt(c, 250 * pick(40), 250 * pick(40),
                     pick(2) == 0 ? "N-1" : "A LONG NAME OF A NODE");
          break;
        case 1: c.drawLine(500 * pick(21), 500 * pick(21), 500 * pick(21), 500 * pick(21)); break;
        case 2: {
          const CanvasPoint corners[] = {{500.0 * pick(21), 500.0 * pick(21)},
                                         {500.0 * pick(21), 500.0 * pick(21)},
                                         {500.0 * pick(21), 500.0 * pick(21)}};
          if (pick(2) == 0)
            c.drawPolygon(corners);
          else
            c.drawPolyline(corners);
          break;
        }
        default: c.drawLine(0, 250 * pick(40), 10000, 250 * pick(40)); break;
      }
    FreeRoom late(c, first);
    for (const auto& [x1, y1, x2, y2] : added) late.addLine(x1, y1, x2, y2);
    ASSERT_EQ(probe(late), probe(early));
  }
}

// Texts left out of a room that has asked its rows with them there: it
// finds clear what a room over the canvas with them erased finds clear,
// and skips along a row no place that room would ask (where a left-out
// text stood, none at all); with none left out, it answers as before.
TEST(FreeRoomLeavingTextsOut, AnswersAsTheCanvasWithThemErased) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  c.setTextAlign(AlignCentre);
  c.setFontSize(100);
  DrawTextAt(c, 2000, 5000, "KEPT-1");
  DrawTextAt(c, 5000, 5000, "LEFT-OUT");
  DrawTextAt(c, 8000, 5000, "KEPT-2");
  DrawTextAt(c, 5000, 2500, "LEFT-TOO");
  c.drawLine(3000, 0, 3000, 10000);
  DrawTextAt(c, 5200, 2500, "KEPT-3");
  const FreeRoom room(c);
  ASSERT_TRUE(AnswersAsFromNothing(room, c));  // its rows asked, the texts there
  FreeRoom leaving = room;
  leaving.leaveOut({3, 1});
  Canvas erased = c;
  erased.eraseTexts({false, true, false, true, false});
  const FreeRoom scratch(erased);
  const PageBox whereItStood{4800, 4900, 5200, 5000};
  EXPECT_FALSE(room.clear(whereItStood, 25));
  EXPECT_TRUE(leaving.clear(whereItStood, 25));
  EXPECT_EQ(leaving.openRight(whereItStood, 25, 0), 0.0);
  EXPECT_EQ(leaving.openLeft(whereItStood, 25, 0), 0.0);
  for (double height : {100.0, 150.0})
    for (double y = 300; y < 10000; y += 235)
      for (double x = 150; x < 10000; x += 265)
        for (double width : {150.0, 700.0})
          for (double gap : {0.0, 25.0}) {
            const PageBox box{x, y - height, x + width, y};
            EXPECT_EQ(leaving.clear(box, gap), scratch.clear(box, gap)) << x << ", " << y;
            EXPECT_LE(leaving.openRight(box, gap, 0), scratch.openRight(box, gap, 0))
                << x << ", " << y;
            EXPECT_GE(leaving.openLeft(box, gap, 0), scratch.openLeft(box, gap, 0))
                << x << ", " << y;
          }
  leaving.leaveOut({});
  EXPECT_TRUE(AnswersAsFromNothing(leaving, c));
}

// A mark drawn again where it stands is read once; one that differs from
// another anywhere along it is read as its own, though it agrees with it
// at its ends and at every few points: a chart's curves of hundreds of
// points, alike but for a stretch, each keep texts off where they pass.
TEST(FreeRoomMarksDrawnAgain, LinesAlikeButForAStretchEachKeepTextsOff) {
  FixedTextMetrics metrics;
  Canvas c = testing::SquarePage(metrics);
  constexpr int Points = 50;
  auto line = [](int peakAt, double peak) {
    std::vector<CanvasPoint> points;
    for (int i = 0; i < Points; ++i) points.push_back({200.0 * i, i == peakAt ? peak : 1000.0});
    return points;
  };
  c.drawPolyline(line(-1, 0));
  c.drawPolyline(line(-1, 0));  // drawn again where it stands
  // Alike but for one point, each at a place of its own along the line.
  const std::vector<int> peaks = {3, 10, 25, 33, 47};
  for (int at : peaks) c.drawPolyline(line(at, 6000));
  const FreeRoom room(c);
  for (int at : peaks) {
    // A box the peak's two slopes pass through near its top, and only
    // they.
    const PageBox onPeak{200.0 * at - 60, 5400, 200.0 * at + 60, 5600};
    EXPECT_FALSE(room.clear(onPeak, 0)) << at;
  }
  const PageBox besideEvery{200.0 * 20 - 60, 5400, 200.0 * 20 + 60, 5600};
  EXPECT_TRUE(room.clear(besideEvery, 0));
  EXPECT_FALSE(room.clear(PageBox{3000, 950, 3100, 1050}, 0));  // on the line itself
  EXPECT_TRUE(AnswersAsFromNothing(room, c));
}

}  // namespace
}  // namespace girvane
