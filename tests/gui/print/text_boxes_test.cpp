// The layout tests' measure itself: texts that read as one count as texts
// over each other, the lines of a figure count whatever their colour (but a
// chart's curves), and a name cut at its front passes only beside its own
// name whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/canvas.h"
#include "draw/picture_placement.h"
#include "gui/print/text_boxes.h"
#include "model/app_state.h"
#include "platform/qt_text_metrics.h"
#include "report/report_context.h"
#include "report/report_driver.h"
#include "sample_project.h"

namespace girvane::gui {
namespace {

using testing::LayoutFaults;
using testing::TextBox;

// A text of a drawing of size 200 twips (its em), its ink width wide, its
// box from left along a row whose top is top; turned upright, the box runs
// down from top along a column at left.
TextBox Drawn(std::string text, double left, double top, double wide, int angle = 0) {
  TextBox b;
  b.text = std::move(text);
  b.size = 200;
  b.ink = true;
  b.angle = angle;
  b.anchorX = left;
  b.anchorY = top;
  b.left = left;
  b.top = top;
  b.right = left + (angle == 0 ? wide : 215);
  b.bottom = top + (angle == 0 ? 215 : wide);
  b.frameRight = b.frameBottom = 1e6;
  return b;
}

// Two member lengths side by side at so many twips apart (negative: over
// each other by so much), on one row or not, each the ink of a drawing's
// text or a page's item: a gap under a tenth of their size (20 twips)
// reads as one number.
TEST(LayoutMeasure, TextsThatReadAsOneCountAsOverEachOther) {
  struct Case {
    const char* what;
    TextBox second;
    bool fault;
  };
  const TextBox first = Drawn("4.0000", 0, 0, 600);
  TextBox itemBox = Drawn("3.0000", 600, 0, 600);
  itemBox.ink = false;
  const TextBox again = Drawn("4.0000", 0, 0, 600);
  const Case cases[] = {
      {"touching", Drawn("3.0000", 600, 0, 600), true},
      {"over each other by the tolerance", Drawn("3.0000", 599.5, 0, 600), true},
      {"a twentieth of their size apart", Drawn("3.0000", 610, 0, 600), true},
      {"just under a tenth apart", Drawn("3.0000", 619, 0, 600), true},
      {"a tenth apart", Drawn("3.0000", 621, 0, 600), false},
      {"a blank apart", Drawn("3.0000", 650, 0, 600), false},
      {"touching a row lower", Drawn("3.0000", 600, 215, 600), false},
      {"touching, half a row lower", Drawn("3.0000", 600, 100, 600), true},
      {"touching, more than half a row lower", Drawn("3.0000", 600, 120, 600), false},
      {"touching, turned upright", Drawn("3.0000", 600, 0, 600, 900), false},
      {"a page's cell beside it", itemBox, false},
      {"the same text at the same place", again, false},
      {"over each other", Drawn("3.0000", 300, 0, 600), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!LayoutFaults({first, c.second}).empty(), c.fault) << c.what;
  // A drawing squeezed across to a quarter on its page squeezes its glyphs
  // and their gaps alike: 10 twips there are 40 as it sets them.
  TextBox squeezed = first, next = Drawn("3.0000", 610, 0, 600);
  squeezed.stretch = next.stretch = 0.25;
  EXPECT_TRUE(LayoutFaults({squeezed, next}).empty());
  next.left = next.anchorX = 604;
  EXPECT_FALSE(LayoutFaults({squeezed, next}).empty());
  // Upright texts one after the other down a column read as one as well.
  EXPECT_FALSE(
      LayoutFaults({Drawn("12.5", 0, 0, 400, 900), Drawn("7.5", 0, 400, 300, 900)}).empty());
  EXPECT_TRUE(
      LayoutFaults({Drawn("12.5", 0, 0, 400, 900), Drawn("7.5", 0, 460, 300, 900)}).empty());
}

// A line through a text's ink in any colour is a fault on a figure; on a
// chart its coloured curves may run through its labels, its black lines
// may not.
TEST(LayoutMeasure, ColouredLinesOfAFigureCrossItsTexts) {
  QtTextMetrics metrics;
  struct Case {
    const char* what;
    Rgb colour;
    bool polyline;
    bool chart;
    bool fault;
  };
  const Case cases[] = {
      {"a black line", Black, false, false, true},
      {"a blue line", MakeRgb(0, 0, 255), false, false, true},
      {"a red polyline", MakeRgb(255, 0, 0), true, false, true},
      {"a chart's black line", Black, false, true, true},
      {"a chart's blue curve", MakeRgb(0, 0, 255), false, true, false},
      {"a chart's red polyline", MakeRgb(255, 0, 0), true, true, false},
  };
  for (const Case& c : cases) {
    Canvas canvas(metrics);
    canvas.setPageSize(5760, 4320);
    canvas.setLogicalWindow(0, 5760, 4320, -4320);
    canvas.beginDrawing();
    canvas.setFontSize(200);
    canvas.setTextAlign(AlignStart);
    canvas.setCurrentX(1000);
    canvas.setCurrentY(2000);
    canvas.drawText("2.5000");
    canvas.setPenColor(c.colour);
    // Across the text's middle, from left of it to right of it, a little
    // below its reference point (its top).
    const std::vector<CanvasPoint> points = {{500, 1900}, {1200, 1900}, {2500, 1900}};
    if (c.polyline)
      canvas.drawPolyline(points);
    else
      canvas.drawLine(500, 1900, 2500, 1900);
    canvas.endDrawing();
    const std::vector<TextBox> boxes = testing::CanvasTextBoxes(canvas, metrics);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(!testing::MarkFaults(boxes, testing::CanvasMarks(canvas, c.chart)).empty(), c.fault)
        << c.what;
  }
}

// A wheel's disc, round on its drawing's page, is painted stretched with
// the drawing where the page stretches it (the step figure fills the
// figure's rectangle of its paper): a text reaches into it where it reaches
// into the disc as painted, as wide and as tall as the placing makes it.
// The disc: radius 100 units of a drawing 10000 units wide and high on a
// page of 5760 x 4320 twips, so 43.2 twips round there, in its middle. A
// text's ink (its box less 8 twips at each end and a tenth of its height
// at top and bottom) ends so many twips short of the disc's centre, left
// of it or above it.
TEST(LayoutMeasure, ADiscIsMeasuredAsWideAndAsTallAsItIsPainted) {
  QtTextMetrics metrics;
  struct Case {
    const char* what;
    double width, height;  // the rectangle the drawing is placed in, twips
    bool above;            // the text above the disc, else left of it
    double shortOfCentre;
    bool fault;
  };
  const Case cases[] = {
      {"as drawn, left", 5760, 4320, false, 60, false},
      {"as drawn, left, within the disc", 5760, 4320, false, 40, true},
      {"stretched down twice (86.4 tall, 43.2 wide), left", 5760, 8640, false, 60, false},
      {"stretched down twice, above", 5760, 8640, true, 60, true},
      {"stretched across twice (86.4 wide, 43.2 tall), left", 11520, 4320, false, 60, true},
      {"stretched across twice, above", 11520, 4320, true, 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas canvas(metrics);
    canvas.setPageSize(5760, 4320);
    canvas.setLogicalWindow(0, 10000, 10000, -10000);
    canvas.beginDrawing();
    canvas.setFillColor(Black);
    canvas.setFillStyle(FillSolid);
    canvas.drawCircle(5000, 5000, 100);
    canvas.endDrawing();
    const double cx = c.width / 2, cy = c.height / 2;
    // The ink's near edge short of the centre, its middle on the line
    // through the centre.
    const TextBox text = c.above
                             ? Drawn("R=317kN", cx - 300, cy - c.shortOfCentre - 215 + 21.5, 600)
                             : Drawn("R=317kN", cx - c.shortOfCentre - 600 + 8, cy - 107.5, 600);
    const std::vector<std::string> faults = testing::MarkFaults(
        {text}, testing::CanvasMarks(canvas, PlacedRect{0, 0, c.width, c.height}, false));
    EXPECT_EQ(!faults.empty(), c.fault);
  }
}

// Which chapters the measure takes for charts (grid lines not measured
// against their labels) and for curves (labels written on the curves), read
// from the chapter tree of the report as printed: the whole report with
// chapter numbers, each entry known by its number, and the figure and result
// table chapters without them, known by their order; in both languages.
// Only the reaction and tip-height figures are charts, and with the
// section-force figure the curves; their tables ("反力表", "Reaction") and
// the other figures are neither.
TEST(LayoutMeasure, ChartAndCurveChaptersAreKnownByTheReportsTreeInBothLanguages) {
  struct Kind {
    PrtItemIndex item;
    bool chart;
    bool curves;
  };
  const Kind kinds[] = {{ItemFigModel, false, false}, {ItemFigStep, false, false},
                        {ItemFigForce, false, true},  {ItemFigReact, true, true},
                        {ItemTabReact, false, false}, {ItemFigDisp, true, true},
                        {ItemTabDisp, false, false}};
  const ReportChapters all = StandardChapters();
  ReportChapters figuresAndTables;
  figuresAndTables.PrtFigModel = all.PrtFigModel;
  figuresAndTables.PrtFigStep = all.PrtFigStep;
  figuresAndTables.PrtFigForce = all.PrtFigForce;
  figuresAndTables.PrtFigReact = all.PrtFigReact;
  figuresAndTables.PrtTabReact = all.PrtTabReact;
  figuresAndTables.PrtFigDisp = all.PrtFigDisp;
  figuresAndTables.PrtTabDisp = all.PrtTabDisp;
  figuresAndTables.PrtTabDispE = all.PrtTabDispE;
  QtTextMetrics metrics;
  for (Byte english : {Byte{0}, Byte{1}})
    for (Byte numbers : {Byte{1}, Byte{0}}) {
      SCOPED_TRACE(std::string(english == 1 ? "English" : "Japanese") +
                   (numbers == 1 ? ", whole report with chapter numbers"
                                 : ", figures and tables without chapter numbers"));
      DataSet ds = girvane::testing::SixCommandsSample();
      for (auto& item : ds.PrtItems) item.PrintFlag = 1;
      for (Byte& shown : ds.OutputStatus) shown = 1;  // as if every result window had been open
      ds.PrtEnglish = english;
      ds.PrtChapNo = numbers;
      AppState app;
      PageDocument doc(metrics);
      ReportContext ctx(ds, app, doc);
      MakePrintDoc(ctx, numbers == 1 ? all : figuresAndTables);
      const std::vector<ChapterEntry>& entries = doc.chapterEntries();
      if (numbers == 0) {
        ASSERT_EQ(entries.size(), std::size(kinds));
      }
      std::vector<int> found(std::size(kinds), 0);
      for (std::size_t e = 0; e < entries.size(); ++e) {
        const std::string& text = entries[e].text;
        const Kind* kind = nullptr;
        for (std::size_t k = 0; k < std::size(kinds); ++k)
          if (numbers == 0 ? k == e : text.starts_with(ds.PrtItems[kinds[k].item].ChapNo + "　")) {
            kind = &kinds[k];
            ++found[k];
          }
        EXPECT_EQ(testing::ChartChapter(text), kind != nullptr && kind->chart) << text;
        EXPECT_EQ(testing::CurvesChapter(text), kind != nullptr && kind->curves) << text;
      }
      for (std::size_t k = 0; k < std::size(kinds); ++k)
        EXPECT_EQ(found[k], 1) << "item " << kinds[k].item;
    }
}

}  // namespace
}  // namespace girvane::gui
