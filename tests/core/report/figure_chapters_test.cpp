#include "report/figure_chapters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "figures/figure_page.h"
#include "figures/force_figure.h"
#include "figures/model_figure.h"
#include "figures/step_figure.h"
#include "figures/text_place.h"
#include "quiet_ui.h"
#include "report/report_driver.h"
#include "sample_project.h"

namespace girvane {
namespace {

constexpr double MmTwips = 1440.0 / 25.4;

// The calculated sample project with its figures shown once
// (so that the print dialog lets them be printed) and no item selected.
DataSet CalculatedSample() {
  DataSet ds = testing::MakeSampleProject();
  testing::QuietUi ui;
  EXPECT_TRUE(testing::CalculateSampleProject(ds, ui)) << ui.lastMessage;
  for (int k = 0; k <= 6; ++k) ds.OutputStatus[static_cast<std::size_t>(k)] = 1;
  for (auto& item : ds.PrtItems) item.PrintFlag = 0;
  return ds;
}

const DataSet& Sample() {
  static const DataSet sample = CalculatedSample();
  return sample;
}

struct FigureChaptersTest : ::testing::Test {
  FigureChaptersTest() : ds(Sample()) {}
  void build(std::initializer_list<PrtItemIndex> items) {
    for (PrtItemIndex item : items) ds.PrtItems[item].PrintFlag = 1;
    ReportContext ctx(ds, app, doc);
    MakePrintDoc(ctx, StandardChapters());
  }
  std::vector<std::string> tree() const {
    std::vector<std::string> out;
    for (const ChapterEntry& entry : doc.chapterEntries())
      out.push_back(entry.key + " " + entry.text);
    return out;
  }
  std::vector<std::string> tags() const {
    std::vector<std::string> out;
    for (const DocumentTag& tag : doc.tags())
      out.push_back(std::to_string(tag.page) + " " + tag.text);
    return out;
  }
  // The printed lines of a page.
  std::vector<const PageItem*> lines(int page) const {
    std::vector<const PageItem*> out;
    for (const PageItem& item : doc.page(page).items)
      if (item.kind == ItemKind::Line) out.push_back(&item);
    return out;
  }
  const PageItem* picture(int page) const {
    const PageItem* found = nullptr;
    for (const PageItem& item : doc.page(page).items)
      if (item.kind == ItemKind::Picture) {
        EXPECT_EQ(found, nullptr) << "one picture a page";
        found = &item;
      }
    return found;
  }
  const Canvas& canvasOn(int page) const {
    const PageItem* item = picture(page);
    if (item == nullptr) throw std::runtime_error("no picture");
    return *doc.pictures().at(item->aux).canvas;
  }
  int placementOn(int page) const { return doc.pictures().at(picture(page)->aux).placement; }

  DataSet ds;
  AppState app;
  FixedTextMetrics metrics;  // a text is one em high
  PageDocument doc{metrics};
};

const CanvasText* TextStarting(const Canvas& canvas, const std::string& start) {
  for (const CanvasText& text : canvas.texts())
    if (text.text.rfind(start, 0) == 0) return &text;
  return nullptr;
}

TEST_F(FigureChaptersTest, NewProjectCaptionsSitCaptionHeightsAboveTheBottomFromTheMiddle) {
  ds.PrtFigNo = 1;
  ds.FigModelRatioH = 1;  // model window 0 .. 20000 across, 20000 .. 0 upwards
  ds.FigStepPerPage = 3;
  build({ItemFigModel, ItemFigStep});
  ASSERT_GE(ds.StepCount, 7);

  const CanvasText* model = TextStarting(canvasOn(1), "図１");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->text, "図１　モデル");
  EXPECT_DOUBLE_EQ(model->fontSize, 400);  // 2 % of 20000
  EXPECT_DOUBLE_EQ(model->x, 10000);
  EXPECT_DOUBLE_EQ(model->y, 800);  // two caption heights above 0
  EXPECT_EQ(model->align, AlignStart);
  EXPECT_EQ(model->color, Black);

  // Step window 0 .. 10000 across, 10000 .. 0 upwards; its third page.
  const CanvasText* step = TextStarting(canvasOn(4), "図２");
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->text, "図２　ステップ（3）");
  EXPECT_DOUBLE_EQ(step->fontSize, 200);
  EXPECT_DOUBLE_EQ(step->x, 5000);
  EXPECT_DOUBLE_EQ(step->y, 200);  // one height of the caption alone
}

TEST_F(FigureChaptersTest, WithoutFigureNumbersNoCaptionNorPageNumber) {
  ds.PrtFigNo = 0;
  ds.FigStepPerPage = 3;
  build({ItemFigModel, ItemFigStep});
  // Each picture is the figure as its routine draws it, nothing added.
  DataSet plain = Sample();
  plain.FigStepPerPage = 3;
  Canvas model(metrics);
  DrawModelFigure(model, plain, 0);
  EXPECT_EQ(canvasOn(1).texts().size(), model.texts().size());
  for (int page = 2; page <= doc.pageCount(); ++page) {
    Canvas step(metrics);
    Long first = 3 * (page - 2) + 1;
    DrawStepFigure(step, plain, first, std::min<Long>(first + 2, plain.StepCount));
    ASSERT_EQ(canvasOn(page).texts().size(), step.texts().size()) << page;
    for (const CanvasText& text : canvasOn(page).texts())
      EXPECT_EQ(text.text.find("図２"), std::string::npos);
  }
}

TEST_F(FigureChaptersTest, ChapterNumbersGoBeforeTreeTextAndHeadingNotTheTag) {
  ds.PrtChapNo = 1;
  build({ItemFigModel});
  EXPECT_EQ(tree(), std::vector<std::string>{"1|1 １．２　モデル図"});
  ASSERT_EQ(lines(1).size(), 1u);
  EXPECT_EQ(doc.page(1).textOf(*lines(1)[0]), "　　　１．２　モデル");
  EXPECT_EQ(tags(), std::vector<std::string>{"1 %PDFHeader|1|モデル図"});
  EXPECT_EQ(placementOn(1), PictureFitCentred);
}

TEST_F(FigureChaptersTest, WithoutHeadingsOnlyTreeEntriesAndTags) {
  ds.PrtChapHead = 0;
  build({ItemFigModel, ItemFigStep});
  for (int page = 1; page <= doc.pageCount(); ++page) EXPECT_TRUE(lines(page).empty()) << page;
  EXPECT_EQ(tree(), (std::vector<std::string>{"1|1 モデル図", "2|2 ステップ図"}));
  EXPECT_EQ(tags(),
            (std::vector<std::string>{"1 %PDFHeader|1|モデル図", "2 %PDFHeader|1|ステップ図"}));
  EXPECT_EQ(doc.textAngle(), 0);
}

// The picture box keeps fixed strips to the sheet's edges; the heading lies
// in the wide strip, the printer's 5 mm border in from the paper's edges.
TEST_F(FigureChaptersTest, PaperGivesTheBoxAndWhereTheHeadingRuns) {
  struct Case {
    Long paper;
    Byte orientation;
    double sheetW, sheetH;            // mm
    double left, top, right, bottom;  // mm from the edges
    int angle;
  } cases[] = {
      {9, 0, 210, 297, 27, 25, 10, 10, 0},
      {9, 1, 297, 210, 10, 27, 25, 10, -900},
      {8, 0, 297, 420, 10, 27, 25, 10, -900},
      {8, 1, 420, 297, 27, 25, 10, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.paper) + "/" + std::to_string(c.orientation));
    DataSet one = Sample();
    one.PrtItems[ItemFigModel].PaperSize = c.paper;
    one.PrtItems[ItemFigModel].Orientation = c.orientation;
    one.PrtItems[ItemFigModel].PrintFlag = 1;
    PageDocument page(metrics);
    page.setMarginRight("1.5cm");
    ReportContext ctx(one, app, page);
    MakePrintDoc(ctx, StandardChapters());
    ASSERT_EQ(page.pageCount(), 1);
    EXPECT_NEAR(page.page(1).width, c.sheetW * MmTwips, 1);
    const PageItem* box = nullptr;
    const PageItem* heading = nullptr;
    for (const PageItem& item : page.page(1).items) {
      if (item.kind == ItemKind::Picture) box = &item;
      if (item.kind == ItemKind::Line) heading = &item;
    }
    ASSERT_NE(box, nullptr);
    ASSERT_NE(heading, nullptr);
    const double tolerance = 0.1 * MmTwips;
    EXPECT_NEAR(box->x, c.left * MmTwips, tolerance);
    EXPECT_NEAR(box->y, c.top * MmTwips, tolerance);
    EXPECT_NEAR(box->w, (c.sheetW - c.left - c.right) * MmTwips, tolerance);
    EXPECT_NEAR(box->h, (c.sheetH - c.top - c.bottom) * MmTwips, tolerance);
    EXPECT_EQ(heading->angle, c.angle);
    EXPECT_NEAR(heading->x, c.angle == 0 ? 5 * MmTwips : (c.sheetW - 15) * MmTwips, 1e-3 * MmTwips);
    EXPECT_NEAR(heading->y, 5 * MmTwips, 1e-3 * MmTwips);
    EXPECT_EQ(page.textAngle(), 0);
  }
}

// On A2 the figure takes the whole sheet less the printer's 5 mm border.
TEST_F(FigureChaptersTest, A2FillsThePageAndHeadsWherePositionStands) {
  ds.PrtItems[ItemFigModel].PaperSize = 66;
  ds.PrtItems[ItemFigModel].Orientation = 1;
  doc.setMarginLeft("3.0cm");
  doc.setMarginTop("2.5cm");
  build({ItemFigModel});
  const PageItem* box = picture(1);
  ASSERT_NE(box, nullptr);
  EXPECT_NEAR(doc.page(1).width, 594 * MmTwips, 1);
  EXPECT_NEAR(box->x, 5 * MmTwips, 1);
  EXPECT_NEAR(box->y, 5 * MmTwips, 1);
  EXPECT_NEAR(box->w, 584 * MmTwips, 1);
  EXPECT_NEAR(box->h, 410 * MmTwips, 1);
  ASSERT_EQ(lines(1).size(), 1u);
  EXPECT_EQ(lines(1)[0]->angle, 0);
  EXPECT_NEAR(lines(1)[0]->x, 30 * MmTwips, 1);  // the document's start of page
  EXPECT_NEAR(lines(1)[0]->y, 25 * MmTwips, 1);
}

TEST_F(FigureChaptersTest, StepPagesFollowStepsPerPage) {
  struct Case {
    Long steps;
    Long perPage;
    std::vector<std::string> captions;  // the pages in turn
  } cases[] = {
      {7, 3, {"図２　ステップ（1）", "図２　ステップ（2）", "図２　ステップ（3）"}},
      {7, 7, {"図２　ステップ（1）"}},
      {7, 9, {"図２　ステップ（1）"}},
      {7, 0, {"図２　ステップ"}},
      {7, -2, {"図２　ステップ"}},  // only from a file: all steps on one page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.steps) + " by " + std::to_string(c.perPage));
    DataSet one = Sample();
    one.StepCount = c.steps;
    // The steps as if made for this count, so that they may be printed.
    one.StepModelCounts.StepCount = one.ForceCounts.StepCount = c.steps;
    one.FigStepPerPage = c.perPage;
    one.PrtFigNo = 1;
    one.PrtItems[ItemFigStep].PrintFlag = 1;
    PageDocument pages(metrics);
    AppState state;
    state.StepFigPage = 2;
    state.StepFigFirst = 4;
    state.StepFigLast = 6;
    ReportContext ctx(one, state, pages);
    MakePrintDoc(ctx, StandardChapters());
    ASSERT_EQ(pages.pageCount(), static_cast<int>(c.captions.size()));
    ASSERT_EQ(pages.chapterEntries().size(), 1u);
    EXPECT_EQ(pages.chapterEntries()[0].key, "1|1");
    ASSERT_EQ(pages.tags().size(), 1u);
    EXPECT_EQ(pages.tags()[0].page, 1);
    for (int page = 1; page <= pages.pageCount(); ++page) {
      int headings = 0;
      const Canvas* canvas = nullptr;
      for (const PageItem& item : pages.page(page).items) {
        if (item.kind == ItemKind::Line) ++headings;
        if (item.kind == ItemKind::Picture) canvas = pages.pictures().at(item.aux).canvas.get();
      }
      EXPECT_EQ(headings, page == 1 ? 1 : 0);
      ASSERT_NE(canvas, nullptr);
      const CanvasText* caption = TextStarting(*canvas, "図２");
      ASSERT_NE(caption, nullptr);
      EXPECT_EQ(caption->text, c.captions[static_cast<std::size_t>(page - 1)]);
      // The page shows its own steps: the same drawing as the routine's
      // for that range, caption aside.
      Long per = c.perPage > 0 ? c.perPage : c.steps;
      Long first = per * (page - 1) + 1;
      Canvas own(metrics);
      DrawStepFigure(own, one, first, std::min(first + per - 1, c.steps));
      EXPECT_EQ(canvas->texts().size(), own.texts().size() + 1);
      EXPECT_EQ(canvas->lines().size(), own.lines().size());
    }
    // The step window keeps the page it shows.
    EXPECT_EQ(state.StepFigPage, 2);
    EXPECT_EQ(state.StepFigFirst, 4);
    EXPECT_EQ(state.StepFigLast, 6);
  }
}

// The heading printed on a step page, as the drawing's texts see it, and
// they keep clear of it: over the drawing where it takes the whole sheet
// (A2); above it on A4 landscape, where the heading runs down the margin.
TEST_F(FigureChaptersTest, TheStepFiguresTextsKeepClearOfTheHeadingOverIt) {
  struct Case {
    Long paper;
    Byte orientation;
    bool whole;
  } cases[] = {{PaperA2, 1, true}, {PaperA4, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper);
    DataSet one = Sample();
    // A name of the first support long enough to reach under the heading,
    // in the pier names' full size.
    one.FixSupportNames[0].Name.clear();
    for (int i = 0; i < 4; ++i) one.FixSupportNames[0].Name += "仮設支点ベント第一号";
    one.PrtChapHead = 1;
    // Every step on the one page, the chapter's only one: the page the
    // drawing is measured against is the page it was placed on.
    one.FigStepPerPage = 0;
    for (PrtItemRecord& other : one.PrtItems) other.PrintFlag = 0;
    one.PrtItems[ItemFigStep].PrintFlag = 1;
    one.PrtItems[ItemFigStep].PaperSize = c.paper;
    one.PrtItems[ItemFigStep].Orientation = c.orientation;
    PageDocument pages(metrics);
    AppState state;
    ReportContext ctx(one, state, pages);
    MakePrintDoc(ctx, StandardChapters());
    ASSERT_EQ(pages.pageCount(), 1);
    const Page& page = pages.page(1);
    const PageItem* heading = nullptr;
    const Canvas* drawing = nullptr;
    for (const PageItem& item : page.items) {
      if (item.kind == ItemKind::Line) heading = &item;
      if (item.kind == ItemKind::Picture) drawing = pages.pictures().at(item.aux).canvas.get();
    }
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(drawing, nullptr);
    const PlacedRect box = FigurePageRect(c.paper, c.orientation, page.width, page.height);
    const std::vector<PageBox> over = PageTextsOver(ctx, *drawing, box, ItemFigStep);
    ASSERT_EQ(over.size(), 1u);  // the heading, the page's only text
    if (c.whole) {
      // The sheet within the printer's border is the drawing: 10000 units
      // across, 10000 down.
      EXPECT_NEAR(over[0].left, (heading->x - box.left) / box.width * 10000, 1e-6);
      EXPECT_NEAR(over[0].top, 10000 - (heading->y - box.top) / box.height * 10000, 1e-6);
    } else {
      // Turned down the right margin from the top edge: beside the drawing's
      // right end, reaching at most a little way down into it.
      EXPECT_GT(over[0].left, 9000) << over[0].left;
      EXPECT_GT(over[0].bottom, 9000) << over[0].bottom;
    }
    Canvas measure(metrics);
    measure.setLogicalWindow(0, 10000, 10000, -10000);
    measure.setPageSize(drawing->pageWidth(), drawing->pageHeight());
    for (const CanvasText& t : drawing->texts()) {
      measure.setFontSize(t.fontSize);
      EXPECT_FALSE(TextOnText(TextBoxAt(measure, t.x, t.y, t.align, t.text), over[0], 0)) << t.text;
    }
  }
}

TEST_F(FigureChaptersTest, EnglishReportGivesEnglishModelAndStepTexts) {
  ds.PrtEnglish = 1;
  ds.PrtFigNo = 1;
  build({ItemFigModel, ItemFigStep});
  EXPECT_EQ(tree(), (std::vector<std::string>{"1|1 Model", "2|2 STEP"}));
  EXPECT_EQ(tags(), (std::vector<std::string>{"1 %PDFHeader|1|Model", "2 %PDFHeader|1|STEP"}));
  EXPECT_EQ(doc.page(1).textOf(*lines(1)[0]), "　　　Model");
  EXPECT_EQ(doc.page(2).textOf(*lines(2)[0]), "　　　STEP");
  EXPECT_NE(TextStarting(canvasOn(1), "Size"), nullptr);  // the figure's own labels
  EXPECT_NE(TextStarting(canvasOn(2), "Launching"), nullptr);
  EXPECT_NE(TextStarting(canvasOn(1), "図１　モデル"), nullptr);  // captions as entered
}

TEST_F(FigureChaptersTest, FirstChapterStartsTheDocumentTheNextANewPage) {
  build({ItemFigModel, ItemFigStep});
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(doc.page(1).orientation, 1);  // the items' landscape A4
  EXPECT_EQ(placementOn(1), PictureFitCentred);
  EXPECT_EQ(placementOn(2), PictureStretch);
  // A figure chapter sets no margins: the document's own stand.
  EXPECT_DOUBLE_EQ(doc.marginRight(), TwipsPerInch);
}

TEST_F(FigureChaptersTest, ReadOnlyDataSetIsLeftAsItWas) {
  DataSet unrepaired = Sample();
  unrepaired.FigModelFmtDim.clear();  // the figure repairs it while drawing
  unrepaired.PrtItems[ItemFigModel].PrintFlag = 1;
  const DataSet& readOnly = unrepaired;
  ReportContext ctx(readOnly, app, doc);
  MakePrintDoc(ctx, StandardChapters());
  EXPECT_EQ(doc.pictures().size(), 1u);
  EXPECT_TRUE(unrepaired.FigModelFmtDim.empty());
}

TEST_F(FigureChaptersTest, ForceChapterPrintsMomentThenShearAndLeavesTheWindowsChoices) {
  ds.PrtFigNo = 1;
  app.ForceFigKind = ForceShear;  // the window shows shear forces
  build({ItemFigForce});
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(tree(), std::vector<std::string>{"1|1 断面力図"});
  EXPECT_EQ(tags(),
            (std::vector<std::string>{"1 %PDFHeader|1|断面力図", "1 %PDFHeader|2|曲げモーメント",
                                      "2 %PDFHeader|2|せん断力"}));
  ASSERT_EQ(lines(1).size(), 1u);
  EXPECT_EQ(doc.page(1).textOf(*lines(1)[0]), "　　　断面力");
  EXPECT_TRUE(lines(2).empty());
  EXPECT_EQ(placementOn(1), PictureFitCentred);
  EXPECT_EQ(placementOn(2), PictureFitCentred);
  struct Page {
    int number;
    const char* caption;
    const char* axis;
  } pages[] = {{1, "図３　断面力図（曲げモーメント）", "曲げモーメント[kN･m]"},
               {2, "図３　断面力図（せん断力）", "せん断力[kN]"}};
  for (const Page& page : pages) {
    SCOPED_TRACE(page.number);
    const Canvas& canvas = canvasOn(page.number);
    EXPECT_NE(TextStarting(canvas, page.axis), nullptr);
    const CanvasText* caption = TextStarting(canvas, "図３");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, page.caption);
    // The size the figure left, not 2 % of the drawing's height.
    EXPECT_GT(caption->fontSize, 0);
    EXPECT_NE(caption->fontSize, 0.02 * std::abs(canvas.windowHeight()));
    EXPECT_DOUBLE_EQ(caption->y,
                     canvas.windowTop() + canvas.windowHeight() + 2 * caption->fontSize);
  }
  EXPECT_EQ(app.ForceFigKind, ForceShear);
}

TEST_F(FigureChaptersTest, ForceFiguresTakeTheWindowsStepAndCurvesAsItsLoadRuleLeavesThem) {
  app.ForceFigOneStep = 1;
  app.ForceFigStep = 100000;  // kept from a generation with more steps
  ds.FigForceShowResist = 1;  // no section check made: no curves, setting kept
  ASSERT_NE(ds.CalcDone[2], 1);
  build({ItemFigForce});
  DataSet plain = Sample();
  plain.FigForceShowResist = 0;
  Canvas last(metrics);
  ASSERT_TRUE(DrawGraphForce(last, plain, ForceMoment, 1, plain.StepCount));
  const Canvas& printed = canvasOn(1);
  ASSERT_EQ(printed.texts().size(), last.texts().size());
  for (std::size_t i = 0; i < last.texts().size(); ++i)
    EXPECT_EQ(printed.texts()[i].text, last.texts()[i].text);
  EXPECT_EQ(printed.lines().size(), last.lines().size());
  ASSERT_EQ(printed.polylines().size(), last.polylines().size());
  for (std::size_t i = 0; i < last.polylines().size(); ++i)
    EXPECT_EQ(printed.polylines()[i].points, last.polylines()[i].points);
  EXPECT_EQ(app.ForceFigStep, 100000);
  EXPECT_EQ(ds.FigForceShowResist, 1);
}

TEST_F(FigureChaptersTest, EnglishReportKeepsReactionAndTipHeightJapanese) {
  ds.PrtEnglish = 1;
  ds.PrtFigNo = 1;
  build({ItemFigForce, ItemFigReact, ItemFigDisp});
  EXPECT_EQ(tree(),
            (std::vector<std::string>{"1|1 Fig Section force", "3|3 反力図", "4|4 先端高さ図"}));
  EXPECT_EQ(tags(),
            (std::vector<std::string>{"1 %PDFHeader|1|Section force", "1 %PDFHeader|2|Bend Moment",
                                      "2 %PDFHeader|2|Shear force", "3 %PDFHeader|1|反力図",
                                      "4 %PDFHeader|1|先端高さ図"}));
  EXPECT_EQ(doc.page(1).textOf(*lines(1)[0]), "　　　Section force");
  EXPECT_EQ(doc.page(3).textOf(*lines(3)[0]), "　　　反力");
  EXPECT_EQ(doc.page(4).textOf(*lines(4)[0]), "　　　先端高さ");
  EXPECT_NE(TextStarting(canvasOn(1), "図３　断面力図（Bend moment）"), nullptr);
  EXPECT_NE(TextStarting(canvasOn(2), "図３　断面力図（Shear force）"), nullptr);
  EXPECT_NE(TextStarting(canvasOn(1), "Bend moment[kN･m]"), nullptr);
  EXPECT_EQ(placementOn(3), PictureStretch);
  EXPECT_EQ(placementOn(4), PictureStretch);
}

TEST_F(FigureChaptersTest, ReactionAndTipHeightCaptionsSitTwoHeightsUp) {
  ds.PrtFigNo = 1;
  ds.PrtChapNo = 1;
  build({ItemFigReact, ItemTabReact, ItemFigDisp});
  // The reaction table stands between the two figures.
  ASSERT_GE(doc.chapterEntries().size(), 3u);
  EXPECT_EQ(doc.chapterEntries().front().text, "１．５　反力図");
  EXPECT_EQ(doc.chapterEntries().back().text, "１．７　先端高さ図");
  const int dispPage = doc.pageCount();
  struct Figure {
    int page;
    const char* caption;
  } figures[] = {{1, "図４　反力図"}, {dispPage, "図５　先端高さ"}};
  for (const Figure& figure : figures) {
    SCOPED_TRACE(figure.caption);
    const Canvas& canvas = canvasOn(figure.page);
    // Both are drawn 10000 high, y upwards from 0.
    ASSERT_DOUBLE_EQ(canvas.windowTop() + canvas.windowHeight(), 0);
    const CanvasText* caption = TextStarting(canvas, figure.caption);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, figure.caption);
    EXPECT_DOUBLE_EQ(caption->fontSize, 200);
    EXPECT_DOUBLE_EQ(caption->y, 400);
    EXPECT_DOUBLE_EQ(caption->x, canvas.windowWidth() / 2);
  }
}

}  // namespace
}  // namespace girvane
