// The figures and report pages as our fonts set them: every text drawn is
// measured in the fonts the program draws with, and no text may lie over
// another, be crossed by a rule or line, or pass the edge of its figure,
// table cell or page. Drawn for the calculated sample and for the sample
// with long names everywhere; the report at every paper a user can choose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/input/blocks_input.h"
#include "app/input/members_input.h"
#include "app/input/sections_input.h"
#include "app/print_dialog.h"
#include "figures/disp_figure.h"
#include "figures/figure_caption.h"
#include "figures/force_figure.h"
#include "figures/lrib_figure.h"
#include "figures/model_figure.h"
#include "figures/react_figure.h"
#include "figures/sect_struct_figure.h"
#include "figures/step_figure.h"
#include "figures/step_figure_pages.h"
#include "gui/print/figure_names.h"
#include "gui/print/figure_text_sizes.h"
#include "gui/print/full_width_name.h"
#include "gui/print/page_picture.h"
#include "gui/print/step_page_measures.h"
#include "gui/print/text_boxes.h"
#include "gui/save_picture.h"
#include "platform/canvas_painter.h"
#include "platform/qt_text_metrics.h"
#include "report/report_driver.h"
#include "sample_bridges.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "web/web_check.h"

namespace girvane::gui {
namespace {

using testing::CanvasMarks;
using testing::CanvasTextBoxes;
using testing::ChartSmallest;
using testing::CutFaults;
using testing::FigureCaptions;
using testing::FullWidthName;
using testing::Height;
using testing::LayoutFaults;
using testing::MarkFaults;
using testing::ModelSmallest;
using testing::PageChapters;
using testing::PageTextBoxes;
using testing::ReportPageFaults;
using testing::SizeFaults;
using testing::StepSmallest;
using testing::TextBox;

// The sample calculated through both section checks and both web checks.
DataSet Calculated(DataSet ds) {
  girvane::testing::ScriptedUi quiet;
  girvane::testing::RunSampleCommands(
      ds, quiet,
      {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck, CalcCommand::WebCheck});
  std::string said;
  for (const auto& box : quiet.boxes()) said += box.text + "\n";
  EXPECT_EQ(ds.CalcDone[4], 1) << said;
  EXPECT_TRUE(CalcWebCheck(ds, quiet, 1));
  ds.CalcDone[5] = 1;
  for (int k = 0; k <= 6; ++k) ds.OutputStatus[static_cast<std::size_t>(k)] = 1;
  return ds;
}

// Names of so many full-width characters in every name field, or as many
// as the field holds.
DataSet LongNames(DataSet ds, std::size_t characters) {
  auto upTo = [&](int limit) { return std::min(characters, static_cast<std::size_t>(limit)); };
  for (std::size_t i = 0; i <= static_cast<std::size_t>(ds.MemberCount); ++i) {
    const bool end = i == static_cast<std::size_t>(ds.MemberCount);
    ds.Members[i].NodeName = FullWidthName(upTo(end ? FrameEndNameLength : FrameNameLength), i + 1);
  }
  for (std::size_t s = 0; s < static_cast<std::size_t>(ds.SectionCount); ++s)
    ds.Sections[s].Name = FullWidthName(upTo(SectNameLength), s + 1);
  for (std::size_t b = 0; b < static_cast<std::size_t>(ds.BlockCount); ++b)
    ds.Blocks[b].Name = FullWidthName(upTo(BlockNameLength), b + 1);
  for (std::size_t f = 0; f < static_cast<std::size_t>(ds.SupportCount); ++f)
    ds.FixedSupports[f].Name = FullWidthName(characters, f + 1);
  for (std::size_t c = 0; c < static_cast<std::size_t>(ds.CarriageCount); ++c)
    ds.Carriages[c].Name = FullWidthName(characters, c + 1);
  for (std::size_t w = 0; w < static_cast<std::size_t>(ds.WeightCount); ++w)
    ds.CounterWeights[w].Name = FullWidthName(characters, w + 1);
  return ds;
}

// The sample with a carriage under every node of the five rear block
// groups, 10 m apart, so that in the yard they stand at the nodes next to a
// fixed support, and two counterweights at the rear end.
DataSet CarriagesNextToASupport() {
  DataSet ds = girvane::testing::MakeSampleProject();
  for (Long node = 8; node >= 2; node -= 2)
    girvane::testing::AddCarriage(ds, node, 0, "台車" + std::to_string(ds.CarriageCount + 1));
  girvane::testing::AddCounterWeight(ds, 1, 200, "CW1");
  girvane::testing::AddCounterWeight(ds, 2, 150, "CW2");
  return ds;
}
// Longitudinal ribs on both flanges of the main girder, in three runs each.
void AddRibs(DataSet& ds) {
  for (std::size_t state = 0; state < 2; ++state) {
    for (std::size_t s = 0; s < static_cast<std::size_t>(ds.SectionCount); ++s) {
      SectCheckRecord& row = ds.SectCheckData(state, 2 * s);
      row.Hru = 0.22;
      row.Tru = 0.016;
      row.Hrl = 0.25;
      row.Trl = 0.019;
    }
    ds.LRibsUpper.resize(3, 4);
    ds.LRibsLower.resize(3, 4);
    const Long first = ds.MainGirderFirst + 1;
    const Long ends[] = {first + 4, first + 9, first + 13};
    for (std::size_t k = 0; k < 3; ++k) {
      LRibRecord run;
      run.EndNode = ends[k];
      run.RibCount = static_cast<Long>(2 + k);
      ds.LRibsUpper(state, k) = run;
      ds.LRibsLower(state, k) = run;
    }
    ds.LRibCountUpper[state] = 3;
    ds.LRibCountLower[state] = 3;
  }
}

struct Project {
  std::string name;
  DataSet ds;
};

const std::vector<Project>& Projects() {
  static const std::vector<Project> projects = [] {
    std::vector<Project> out;
    const DataSet sample = girvane::testing::MakeSampleProject();
    const DataSet carriages = CarriagesNextToASupport();
    out.push_back({"sample", Calculated(sample)});
    out.push_back({"carriages next to a support", Calculated(carriages)});
    for (std::size_t characters : {12, 40}) {
      const std::string names = std::to_string(characters) + "-character names";
      out.push_back({"sample, " + names, Calculated(LongNames(sample, characters))});
    }
    out.push_back({"carriages, 12-character names", Calculated(LongNames(carriages, 12))});
    return out;
  }();
  return projects;
}

// The projects of the report pages: those above, and the sample with names
// of 40 full-width characters in every name field, section, block and node
// names too, as a project file may hold them beyond what the windows take.
const std::vector<Project>& ReportProjects() {
  static const std::vector<Project> projects = [] {
    std::vector<Project> out = Projects();
    DataSet ds = LongNames(girvane::testing::MakeSampleProject(), 40);
    for (std::size_t i = 0; i <= static_cast<std::size_t>(ds.MemberCount); ++i)
      ds.Members[i].NodeName = FullWidthName(40, i + 1);
    for (std::size_t s = 0; s < static_cast<std::size_t>(ds.SectionCount); ++s)
      ds.Sections[s].Name = FullWidthName(40, s + 1);
    for (std::size_t b = 0; b < static_cast<std::size_t>(ds.BlockCount); ++b)
      ds.Blocks[b].Name = FullWidthName(40, b + 1);
    out.push_back({"sample, 40-character names in every field, as a file holds them",
                   Calculated(std::move(ds))});
    return out;
  }();
  return projects;
}

// The pages of a figure kind: each drawn on a canvas of its own.
using FigurePages = std::function<std::vector<Canvas>(const TextMetrics&, DataSet&)>;

// One page drawn by draw, which must draw.
template <typename Draw>
FigurePages OnePage(Draw draw) {
  return [draw](const TextMetrics& metrics, DataSet& ds) {
    std::vector<Canvas> pages;
    pages.emplace_back(metrics);
    EXPECT_TRUE(draw(pages.back(), ds));
    return pages;
  };
}

// The caption the report writes into a figure of item, with figure numbers
// printed.
FigureCaption CaptionOf(const DataSet& ds, PrtItemIndex item, std::string addition = "",
                        int heights = 2, bool setSize = true) {
  return {ds.PrtItems[item].Caption, std::move(addition), heights, setSize};
}

// One page drawn by draw, which must draw, with the caption of item as the
// report writes it.
template <typename Draw>
FigurePages Captioned(PrtItemIndex item, Draw draw, std::string addition = "",
                      bool setSize = true) {
  return [=](const TextMetrics& metrics, DataSet& ds) {
    std::vector<Canvas> pages;
    pages.emplace_back(metrics);
    EXPECT_TRUE(draw(pages.back(), ds));
    DrawFigureCaption(pages.back(), CaptionOf(ds, item, addition, 2, setSize));
    return pages;
  };
}

// Every page of the step figure with so many steps a page (0: all on one),
// its caption written in as the report writes it, the texts clear of it.
FigurePages StepPages(Long perPage, bool lastOnly = false) {
  return [perPage, lastOnly](const TextMetrics& metrics, DataSet& ds) {
    ds.FigStepPerPage = perPage;
    std::vector<StepPageRange> ranges = StepFigBatchRanges(ds);
    const bool paged = !ranges.empty();
    if (!paged) ranges.push_back(StepFigPageRange(ds, 1));
    std::vector<Canvas> pages;
    for (std::size_t q = lastOnly ? ranges.size() - 1 : 0; q < ranges.size(); ++q) {
      const FigureCaption caption =
          CaptionOf(ds, ItemFigStep, paged ? "（" + std::to_string(q + 1) + "）" : "", 1);
      pages.emplace_back(metrics);
      EXPECT_TRUE(DrawStepFigure(pages.back(), ds, ranges[q].first, ranges[q].last, [&](Canvas& c) {
        return std::vector<PageBox>{FigureCaptionBox(c, caption)};
      }));
      DrawFigureCaption(pages.back(), caption);
    }
    return pages;
  };
}

// The smallest text size the figure itself gives on a page, in logical y
// units; texts kept from running into each other never go below it.
using SmallestText = std::function<double(const Canvas&, const DataSet&)>;

struct FigureKind {
  const char* name;
  FigurePages pages;
  // Whether its texts keep clear of its lines and marks, and whether it is
  // a chart, whose grid lines labels may lie on.
  bool marks = false;
  bool chart = false;
  SmallestText smallest;
  // Whether a name may be cut at its front where it stands whole elsewhere
  // on the page.
  bool cuts = false;
};

const FigureKind kFigures[] = {
    {"model",
     Captioned(ItemFigModel, [](Canvas& c, DataSet& ds) { return DrawModelFigure(c, ds, 0); }),
     true, false, ModelSmallest},
    {"model, node labels in two rows",
     Captioned(ItemFigModel, [](Canvas& c, DataSet& ds) { return DrawModelFigure(c, ds, 1); }),
     true, false, ModelSmallest},
    {"step", StepPages(0), true, false, testing::StepSmallest, true},
    {"step, five a page", StepPages(5), true, false, testing::StepSmallest, true},
    {"step, last page", StepPages(4, true), true, false, testing::StepSmallest, true},
    {"moment",
     Captioned(
         ItemFigForce, [](Canvas& c, DataSet& ds) { return DrawGraphForce(c, ds, 0, 0, 0); },
         "（曲げモーメント）", false),
     true, true, ChartSmallest},
    {"shear of one step",
     Captioned(
         ItemFigForce, [](Canvas& c, DataSet& ds) { return DrawGraphForce(c, ds, 1, 1, 5); },
         "（せん断力）", false),
     true, true, ChartSmallest},
    {"reaction",
     Captioned(ItemFigReact, [](Canvas& c, DataSet& ds) { return DrawGraphReact(c, ds); }), true,
     true, ChartSmallest},
    {"tip height",
     Captioned(ItemFigDisp, [](Canvas& c, DataSet& ds) { return DrawGraphDisp(c, ds); }), true,
     true, ChartSmallest},
    {"stiffener layout",
     OnePage([](Canvas& c, DataSet& ds) { return DrawSectStruct(c, ds, 1, 0, 0); })},
    {"stiffener layout, node labels in two rows",
     OnePage([](Canvas& c, DataSet& ds) { return DrawSectStruct(c, ds, 1, 0, 1); })},
    {"rib arrangement", OnePage([](Canvas& c, DataSet& ds) {
       AddRibs(ds);
       return DrawSectBGLRib(c, ds, 0, 1);
     })},
    {"rib arrangement, node labels in two rows", OnePage([](Canvas& c, DataSet& ds) {
       AddRibs(ds);
       return DrawSectBGLRib(c, ds, 1, 1);
     })},
};

std::string Joined(const std::vector<std::string>& faults) {
  std::string out;
  for (const std::string& fault : faults) out += "\n  " + fault;
  return out;
}

// Texts apart and on the page in every figure kind, the caption the report
// writes into the figures of its chapters among them; in the figures of the
// model, the steps, the section forces, the reactions and the tip heights
// also clear of every line and mark, none smaller than the figure's own
// smallest size, and every name whole (in the step figure, but where it
// stands whole elsewhere on the page).
TEST(TextLayout, EveryFigureKindKeepsItsTextsApartAndOnThePage) {
  QtTextMetrics metrics;
  for (const Project& project : Projects()) {
    for (Byte english : {Byte{0}, Byte{1}}) {
      for (const FigureKind& kind : kFigures) {
        DataSet ds = project.ds;
        ds.PrtEnglish = english;
        const std::vector<Canvas> pages = kind.pages(metrics, ds);
        for (std::size_t page = 0; page < pages.size(); ++page) {
          const Canvas& canvas = pages[page];
          const std::string name = project.name + ", " + kind.name +
                                   (pages.size() > 1 ? " " + std::to_string(page + 1) : "") +
                                   (english ? ", English" : "");
          SCOPED_TRACE(name);
          if (canvas.texts().empty()) continue;
          // Pictures for review when a folder is named for them.
          if (std::getenv("GIRVANE_PICTURE_DIR") != nullptr)
            SaveCanvasPng(canvas,
                          testing::PictureFolder() + "/" + QString::fromStdString(name) + ".png",
                          std::getenv("GIRVANE_PICTURE_DPI") != nullptr
                              ? std::atof(std::getenv("GIRVANE_PICTURE_DPI"))
                              : 150.0);
          const auto boxes = CanvasTextBoxes(canvas, metrics);
          EXPECT_GT(boxes.size(), 3u);
          std::vector<std::string> faults = LayoutFaults(boxes);
          if (kind.marks) {
            for (std::string& fault : MarkFaults(boxes, CanvasMarks(canvas, kind.chart)))
              faults.push_back(std::move(fault));
            const double smallest = kind.smallest(canvas, ds) * canvas.twipsPerUnitY();
            for (std::string& fault : SizeFaults(boxes, smallest))
              faults.push_back(std::move(fault));
            // A name cut at its front only where it is longer than the
            // figures keep whole or stands whole on the page as well.
            int allowed = 0;
            const testing::FigureNames names =
                kind.cuts ? testing::StepFigureNames(ds) : testing::FigureNames{};
            testing::AppendFaults(faults, CutFaults(boxes, names.may, testing::WholeNameLength,
                                                    allowed, names.shown));
            testing::AppendFaults(faults, testing::MissingNames(boxes, names.shown));
          }
          EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
        }
      }
    }
  }
}

// The reaction and tip-height charts in the fonts the program draws with,
// their captions written in: both axis titles stand, the one under the
// frame in its row though the font's lines reach into the caption's strip
// there, and neither lies on another text (the test above).
TEST(TextLayout, ChartsKeepBothAxisTitles) {
  QtTextMetrics metrics;
  for (const Project& project : Projects()) {
    for (const FigureKind& kind : kFigures) {
      const std::string name = kind.name;
      if (name != "reaction" && name != "tip height") continue;
      SCOPED_TRACE(project.name + ", " + name);
      DataSet ds = project.ds;
      const std::vector<Canvas> pages = kind.pages(metrics, ds);
      ASSERT_FALSE(pages.empty());
      for (const Canvas& canvas : pages) {
        std::set<std::string> texts;
        for (const CanvasText& t : canvas.texts()) texts.insert(t.text);
        EXPECT_TRUE(texts.contains("送り量[m]"));
        EXPECT_TRUE(texts.contains(name == "reaction" ? "反力[kN]" : "高さ[mm]"));
      }
    }
  }
}

// At the sample's 3 m connection: the node numbers 14 and 15 keep a gap of
// a quarter of their size where they share a row, 14, 15, N14 and N15 keep
// the node labels' size, and no line runs through "連結構" in the section
// and block rows.
TEST(TextLayout, TheSampleModelFigureKeepsItsConnectionLegible) {
  QtTextMetrics metrics;
  DataSet ds = Projects().front().ds;
  for (Byte rows : {Byte{0}, Byte{1}}) {
    SCOPED_TRACE(rows == 1 ? "node labels in two rows" : "one row");
    Canvas canvas(metrics);
    ASSERT_TRUE(DrawModelFigure(canvas, ds, rows));
    const std::vector<TextBox> boxes = CanvasTextBoxes(canvas, metrics);
    auto named = [&](const std::string& text) {
      std::vector<TextBox> found;
      for (const TextBox& box : boxes)
        if (box.text == text) found.push_back(box);
      return found;
    };
    const std::vector<TextBox> n14 = named("14"), n15 = named("15");
    ASSERT_EQ(n14.size(), 2u);  // upper and lower strip
    ASSERT_EQ(n15.size(), 2u);
    const double labelSize = 0.015 * std::abs(canvas.windowHeight()) * canvas.twipsPerUnitY();
    for (std::size_t strip = 0; strip < 2; ++strip) {
      const TextBox& a = n14[strip];
      const TextBox& b = n15[strip];
      const double shared = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      if (shared > 0.08 * (a.bottom - a.top)) {
        EXPECT_GE(b.left - a.right, 0.25 * labelSize) << "strip " << strip;
      }
      for (const char* text : {"14", "15", "N14", "N15"})
        for (const TextBox& box : named(text)) EXPECT_NEAR(box.size, labelSize, 0.01) << text;
    }
    const std::vector<TextBox> connection = named("連結構");
    EXPECT_EQ(connection.size(), 2u);
    EXPECT_EQ(MarkFaults(connection, CanvasMarks(canvas, false)), std::vector<std::string>{});
  }
}

// Paper and orientation as the paper dialog offers them.
struct PaperSetting {
  Long paper;
  Byte orientation;
};
constexpr PaperSetting kPapers[] = {{PaperA4, 0}, {PaperA4, 1}, {PaperA3, 0},
                                    {PaperA3, 1}, {PaperA2, 0}, {PaperA2, 1}};

// The items whose paper the print dialog lets the user choose.
std::vector<std::size_t> ItemsWithPaper() {
  DataSet ds;
  const PrintDialogModel dialog(ds);
  std::vector<std::size_t> items;
  for (const PaperButton& button : dialog.paperButtons())
    if (button.enabled) items.push_back(static_cast<std::size_t>(button.item));
  return items;
}

// The reports printed: the whole report at the default papers, then six in
// which the items the print dialog gives a paper (the figures and the
// reaction table) are printed alone, every one of them taking each paper and
// orientation once and every paper and orientation standing on one of them
// each time; then the figures at settings other than paper. The other
// chapters set their own page and print alike whatever papers the figures
// take.
struct PaperRun {
  std::string name;
  std::vector<PaperSetting> papers;  // by ItemsWithPaper; none: the whole report
  // A figure setting other than paper, and the items printed alone with it
  // at their default papers.
  std::function<void(DataSet&)> set;
  std::vector<std::size_t> only;
};

std::vector<PaperRun> PaperRuns() {
  const std::vector<std::size_t> items = ItemsWithPaper();
  std::vector<PaperRun> runs{{"whole report, default papers", {}}};
  for (std::size_t run = 0; run < std::size(kPapers); ++run) {
    PaperRun r;
    for (std::size_t k = 0; k < items.size(); ++k) {
      const PaperSetting& paper = kPapers[(run + k) % std::size(kPapers)];
      r.papers.push_back(paper);
      r.name += (k > 0 ? ", " : "") + std::string("item ") + std::to_string(items[k]) + " " +
                GetPaperText(paper.paper, paper.orientation);
    }
    runs.push_back(std::move(r));
  }
  // The step figure at the steps per page an engineer picks when all steps
  // on one page are too small, one a page, every step in one batch, and
  // with a wider x range than the bridge needs (as a data file may hold);
  // the model and section-force figures at a wider horizontal ratio.
  const std::vector<std::size_t> step = {ItemFigStep};
  runs.push_back({"five steps a page", {}, [](DataSet& ds) { ds.FigStepPerPage = 5; }, step});
  runs.push_back({"one step a page", {}, [](DataSet& ds) { ds.FigStepPerPage = 1; }, step});
  runs.push_back(
      {"every step in one batch", {}, [](DataSet& ds) { ds.FigStepPerPage = ds.StepCount; }, step});
  runs.push_back({"five steps a page, x range 40 m wider each way",
                  {},
                  [](DataSet& ds) {
                    ds.FigStepPerPage = 5;
                    ds.FigStepXMin -= 40;
                    ds.FigStepXMax += 40;
                  },
                  step});
  runs.push_back({"model and section forces at horizontal ratio 2.5",
                  {},
                  [](DataSet& ds) {
                    ds.FigModelRatioH = 2.5;
                    ds.FigForceRatioH = 2.5;
                  },
                  {ItemFigModel, ItemFigForce}});
  return runs;
}

// Every page of the report, both languages, with chapter numbers, headings
// and figure numbers printed, at the default papers and at every paper and
// orientation of each item the print dialog gives a paper, and with the
// step figure at other steps a page and x range and the model and
// section-force figures at another ratio: its lines,
// texts, table cells, rules, and the figures placed on it with their
// captions. The first page of each chapter kind must be there and clean; so
// must every other page.
TEST(TextLayout, EveryReportPageKeepsItsTextsApartAndOnThePaper) {
  QtTextMetrics metrics;
  const std::vector<std::size_t> items = ItemsWithPaper();
  ASSERT_EQ(items.size(), 6u);
  for (const PaperRun& run : PaperRuns()) {
    for (const Project& project : ReportProjects()) {
      for (Byte english : {Byte{0}, Byte{1}}) {
        SCOPED_TRACE(project.name + (english ? ", English" : "") + ", " + run.name);
        DataSet ds = project.ds;
        ds.PrtEnglish = english;
        ds.PrtChapNo = 1;
        ds.PrtChapHead = 1;
        ds.PrtFigNo = 1;
        const bool whole = run.papers.empty() && run.only.empty();
        for (auto& item : ds.PrtItems) item.PrintFlag = whole ? 1 : 0;
        for (std::size_t k = 0; k < run.papers.size(); ++k) {
          PrtItemRecord& item = ds.PrtItems[items[k]];
          item.PrintFlag = 1;
          item.PaperSize = run.papers[k].paper;
          item.Orientation = run.papers[k].orientation;
        }
        for (std::size_t item : run.only) ds.PrtItems[item].PrintFlag = 1;
        if (run.set) run.set(ds);
        AppState app;
        PageDocument doc(metrics);
        ReportContext ctx(ds, app, doc);
        MakePrintDoc(ctx, StandardChapters());
        // The chapters met, by the tree entries' first pages.
        if (whole) {
          ASSERT_GT(doc.pageCount(), 20);
          EXPECT_GE(doc.chapterEntries().size(), 15u);
        } else {
          EXPECT_EQ(doc.chapterEntries().size(), run.only.empty() ? items.size() : run.only.size());
        }
        const std::vector<std::string> chapters = PageChapters(doc);
        const std::vector<std::string> captions = FigureCaptions(ds);
        bool pictured = false;
        for (int page = 1; page <= doc.pageCount(); ++page) {
          const std::string& chapter = chapters[static_cast<std::size_t>(page)];
          SCOPED_TRACE("page " + std::to_string(page) + " (" + chapter + ")");
          const Page& p = doc.page(page);
          // The first web detail page whose panel needed no check, for review.
          if (!pictured && std::getenv("GIRVANE_PICTURE_DIR") != nullptr) {
            for (const PageItem& item : p.items)
              if (p.textOf(item) == "　（照査不要）") {
                pictured = true;
                testing::SavePagePicture(
                    doc, page,
                    QString::fromStdString(project.name + "-web detail" + (english ? "-en" : "")));
                break;
              }
          }
          const std::vector<std::string> faults = ReportPageFaults(doc, page, chapter, captions);
          EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
          if (!faults.empty()) break;
        }
      }
    }
  }
}

}  // namespace
}  // namespace girvane::gui
