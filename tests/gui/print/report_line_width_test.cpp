// Every line of every text chapter stays within the printable width of its
// page, measured in the fonts the report is printed with, for a project whose
// inputs are as wide as the input windows take them: names at their longest,
// the most divisions of a transverse rib, numbers that fill their columns.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/qt_text_metrics.h"
#include "report/report_driver.h"
#include "sample_bridges.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane::gui {
namespace {

using girvane::testing::ScriptedUi;

// count full-width characters: twice as many columns as characters.
std::string Wide(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "橋";
  return text;
}

// Names as long as their grid cells take them, in full-width characters:
// eight for nodes, sections and blocks. The windows and the project file set
// no length for the names of supports, carriages and counterweights: they get
// forty, far more than any of their columns holds.
void LongestNames(DataSet& ds) {
  for (MemberRecord& m : ds.Members) m.NodeName = Wide(8);
  for (SectionRecord& s : ds.Sections) s.Name = Wide(8);
  for (BlockRecord& b : ds.Blocks) b.Name = Wide(8);
  for (FixedSupportRecord& f : ds.FixedSupports) f.Name = Wide(40);
  for (CarriageRecord& c : ds.Carriages) c.Name = Wide(40);
  // The sample carries no counterweight: one at the rear end shows its name.
  girvane::testing::AddCounterWeight(ds, 1, 50.0, Wide(40));
}

// Every section a box of two webs with longitudinal ribs, and transverse
// ribs of the most divisions the window takes, spacings filling their columns.
void MakeBox(DataSet& ds) {
  girvane::testing::MakeBoxPlates(ds, 8);
  ds.LRibsUpper.resize(3, 2);
  ds.LRibsLower.resize(3, 2);
  ds.LRibCountUpper[0] = ds.LRibCountLower[0] = 1;
  ds.LRibsUpper(0, 0) = ds.LRibsLower(0, 0) =
      LRibRecord{.StartNode = 1, .EndNode = 3, .RibCount = 2};
  ds.TRibsUpper.resize(3, 2);
  ds.TRibsLower.resize(3, 2);
  ds.TRibCountUpper[0] = ds.TRibCountLower[0] = 2;
  for (Array2<TRibRecord>* table : {&ds.TRibsUpper, &ds.TRibsLower})
    for (TRibRecord& rib : table->storage()) {
      rib = TRibRecord{
          .EndMember = 2, .Divisions = 9, .Hw = 9999.9, .Tw = 99, .Bf = 9999.9, .Tf = 99};
      for (Double& s : rib.Spacings) s = 99.9999;
    }
}

// The lines past their page's printable width, one a line of the message.
std::string LinesPastTheWidth(const PageDocument& doc) {
  std::ostringstream out;
  for (int n = 1; n <= doc.pageCount(); ++n) {
    const Page& page = doc.page(n);
    const double right = page.textRight;
    for (const PageItem& item : page.items)
      if (item.kind == ItemKind::Line && item.x + item.w > right + 1.0)
        out << "page " << n << " by " << (item.x + item.w - right) / 20
            << " pt: " << page.textOf(item) << "\n";
  }
  return out.str();
}

struct ReportLineWidthTest : ::testing::TestWithParam<bool> {};

TEST_P(ReportLineWidthTest, NoTextChapterLineRunsPastThePrintableWidth) {
  DataSet ds = girvane::testing::MakeSampleProject();
  LongestNames(ds);
  if (GetParam()) MakeBox(ds);
  ScriptedUi ui;
  girvane::testing::RunSampleCommands(
      ds, ui,
      {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck, CalcCommand::SectReinforce,
       CalcCommand::WebCheck});
  ASSERT_EQ(ds.CalcDone[3], 1);
  for (auto& item : ds.PrtItems) item.PrintFlag = 1;
  // The figure chapters place their titles and drawings where they choose.
  for (PrtItemIndex figure : {ItemFigModel, ItemFigStep, ItemFigForce, ItemFigReact, ItemFigDisp})
    ds.PrtItems[figure].PrintFlag = 0;
  ds.PrtChapNo = 1;
  QtTextMetrics metrics;
  for (Byte english : {0, 1}) {
    ds.PrtEnglish = english;
    PageDocument doc(metrics);
    AppState app;
    ReportContext ctx(ds, app, doc);
    MakePrintDoc(ctx, StandardChapters());
    ASSERT_GT(doc.pageCount(), 20);
    EXPECT_EQ(LinesPastTheWidth(doc), "") << (english ? "English" : "Japanese");
  }
}

INSTANTIATE_TEST_SUITE_P(PlateAndBox, ReportLineWidthTest, ::testing::Values(false, true));

}  // namespace
}  // namespace girvane::gui
