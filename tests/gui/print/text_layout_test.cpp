// The figures and report pages as our fonts set them: every text drawn is
// measured in the fonts the program draws with, and no text may lie over
// another or pass the edge of its figure or page. Drawn for the calculated
// sample and for the sample with long names everywhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "figures/disp_figure.h"
#include "figures/force_figure.h"
#include "figures/lrib_figure.h"
#include "figures/model_figure.h"
#include "figures/react_figure.h"
#include "figures/sect_struct_figure.h"
#include "figures/step_figure.h"
#include "figures/step_figure_pages.h"
#include "gui/print/page_picture.h"
#include "gui/print/text_boxes.h"
#include "gui/save_picture.h"
#include "platform/canvas_painter.h"
#include "platform/qt_text_metrics.h"
#include "report/report_driver.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "web/web_check.h"

namespace girvane::gui {
namespace {

using testing::CanvasTextBoxes;
using testing::LayoutFaults;
using testing::PageTextBoxes;

// The sample calculated through both section checks and both web checks.
DataSet Calculated(DataSet ds) {
  girvane::testing::ScriptedUi quiet;
  girvane::testing::RunSampleCommands(
      ds, quiet,
      {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck, CalcCommand::WebCheck});
  EXPECT_EQ(ds.CalcDone[4], 1);
  EXPECT_TRUE(CalcWebCheck(ds, quiet, 1));
  ds.CalcDone[5] = 1;
  for (int k = 0; k <= 6; ++k) ds.OutputStatus[static_cast<std::size_t>(k)] = 1;
  return ds;
}

// Names as long as their fields hold, on every node, section, block,
// support and carriage.
DataSet LongNames(DataSet ds) {
  for (std::size_t i = 0; i <= static_cast<std::size_t>(ds.MemberCount); ++i) {
    std::string number = std::to_string(i + 1);
    if (number.size() < 2) number.insert(0, "0");
    ds.Members[i].NodeName = "格点J" + number + "-L";
  }
  for (std::size_t s = 0; s < static_cast<std::size_t>(ds.SectionCount); ++s)
    ds.Sections[s].Name = "支点部P" + std::to_string(s + 1) + "-L";
  for (std::size_t b = 0; b < static_cast<std::size_t>(ds.BlockCount); ++b)
    ds.Blocks[b].Name = "ブロックB" + std::to_string(b + 1);
  for (std::size_t f = 0; f < static_cast<std::size_t>(ds.SupportCount); ++f)
    ds.FixedSupports[f].Name = "ベント仮" + std::to_string(f + 1);
  for (std::size_t c = 0; c < static_cast<std::size_t>(ds.CarriageCount); ++c)
    ds.Carriages[c].Name = "台車No." + std::to_string(c + 1) + "前";
  for (std::size_t w = 0; w < static_cast<std::size_t>(ds.WeightCount); ++w)
    ds.CounterWeights[w].Name = "カウンタ" + std::to_string(w + 1);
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
    out.push_back({"sample", Calculated(girvane::testing::MakeSampleProject())});
    out.push_back({"long names", Calculated(LongNames(girvane::testing::MakeSampleProject()))});
    return out;
  }();
  return projects;
}

using FigureDraw = std::function<bool(Canvas&, DataSet&)>;

struct FigureKind {
  const char* name;
  FigureDraw draw;
};

const FigureKind kFigures[] = {
    {"model", [](Canvas& c, DataSet& ds) { return DrawModelFigure(c, ds, 0); }},
    {"model, node labels in two rows",
     [](Canvas& c, DataSet& ds) { return DrawModelFigure(c, ds, 1); }},
    {"step",
     [](Canvas& c, DataSet& ds) {
       const StepPageRange range = StepFigPageRange(ds, 1);
       return DrawStepFigure(c, ds, range.first, range.last);
     }},
    {"step, last page",
     [](Canvas& c, DataSet& ds) {
       ds.FigStepPerPage = 4;
       const std::vector<StepPageRange> pages = StepFigBatchRanges(ds);
       return !pages.empty() && DrawStepFigure(c, ds, pages.back().first, pages.back().last);
     }},
    {"moment", [](Canvas& c, DataSet& ds) { return DrawGraphForce(c, ds, 0, 0, 0); }},
    {"shear of one step", [](Canvas& c, DataSet& ds) { return DrawGraphForce(c, ds, 1, 1, 5); }},
    {"reaction", [](Canvas& c, DataSet& ds) { return DrawGraphReact(c, ds); }},
    {"tip height", [](Canvas& c, DataSet& ds) { return DrawGraphDisp(c, ds); }},
    {"stiffener layout", [](Canvas& c, DataSet& ds) { return DrawSectStruct(c, ds, 1, 0, 0); }},
    {"stiffener layout, node labels in two rows",
     [](Canvas& c, DataSet& ds) { return DrawSectStruct(c, ds, 1, 0, 1); }},
    {"rib arrangement",
     [](Canvas& c, DataSet& ds) {
       AddRibs(ds);
       return DrawSectBGLRib(c, ds, 0, 1);
     }},
    {"rib arrangement, node labels in two rows",
     [](Canvas& c, DataSet& ds) {
       AddRibs(ds);
       return DrawSectBGLRib(c, ds, 1, 1);
     }},
};

std::string Joined(const std::vector<std::string>& faults) {
  std::string out;
  for (const std::string& fault : faults) out += "\n  " + fault;
  return out;
}

TEST(TextLayout, EveryFigureKindKeepsItsTextsApartAndOnThePage) {
  QtTextMetrics metrics;
  for (const Project& project : Projects()) {
    for (Byte english : {Byte{0}, Byte{1}}) {
      for (const FigureKind& kind : kFigures) {
        SCOPED_TRACE(project.name + ", " + kind.name + (english ? ", English" : ""));
        DataSet ds = project.ds;
        ds.PrtEnglish = english;
        Canvas canvas(metrics);
        EXPECT_TRUE(kind.draw(canvas, ds));
        if (canvas.texts().empty()) continue;
        // Pictures for review when a folder is named for them.
        if (std::getenv("GIRVANE_PICTURE_DIR") != nullptr)
          SaveCanvasPng(
              canvas,
              testing::PictureFolder() + "/" +
                  QString::fromStdString(project.name + "-" + kind.name + (english ? "-en" : "")) +
                  ".png",
              150);
        const auto boxes = CanvasTextBoxes(canvas, metrics);
        EXPECT_GT(boxes.size(), 3u);
        const auto faults = LayoutFaults(boxes);
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
      }
    }
  }
}

// Every page of the whole report, both languages: its lines, texts, table
// cells and the texts of the figures placed on it. The first page of each
// chapter kind must be there and clean; so must every other page.
TEST(TextLayout, EveryReportPageKeepsItsTextsApartAndOnThePaper) {
  QtTextMetrics metrics;
  for (const Project& project : Projects()) {
    for (Byte english : {Byte{0}, Byte{1}}) {
      SCOPED_TRACE(project.name + (english ? ", English" : ""));
      DataSet ds = project.ds;
      ds.PrtEnglish = english;
      ds.PrtChapNo = 1;
      ds.PrtChapHead = 1;
      ds.PrtFigNo = 1;
      for (auto& item : ds.PrtItems) item.PrintFlag = 1;
      AppState app;
      PageDocument doc(metrics);
      ReportContext ctx(ds, app, doc);
      MakePrintDoc(ctx, StandardChapters());
      ASSERT_GT(doc.pageCount(), 20);
      // The chapters met, by the tree entries' first pages.
      EXPECT_GE(doc.chapterEntries().size(), 15u);
      bool pictured = false;
      for (int page = 1; page <= doc.pageCount(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        // The first web detail page whose panel needed no check, for review.
        if (!pictured && std::getenv("GIRVANE_PICTURE_DIR") != nullptr) {
          const Page& p = doc.page(page);
          for (const PageItem& item : p.items)
            if (p.textOf(item) == "　（照査不要）") {
              pictured = true;
              testing::SavePagePicture(
                  doc, page,
                  QString::fromStdString(project.name + "-web detail" + (english ? "-en" : "")));
              break;
            }
        }
        const auto faults = LayoutFaults(PageTextBoxes(doc, page));
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
        if (!faults.empty()) break;
      }
    }
  }
}

}  // namespace
}  // namespace girvane::gui
