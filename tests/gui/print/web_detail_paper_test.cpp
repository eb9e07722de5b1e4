// The web-check detail pages on every paper and orientation the report
// item can hold, measured in the fonts the program draws with: the panel's
// sketch and the table below it keep apart (no text over another, none
// crossed by a line or past its cell, frame, margin or the paper's edge),
// and every line of a wrapped table cell stands within its column's padding;
// each detail begins on the page the engine says, also where the table of
// one before it runs on to a further page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/open_project.h"
#include "gui/print/page_picture.h"
#include "gui/print/text_boxes.h"
#include "model/app_state.h"
#include "platform/qt_text_metrics.h"
#include "report/report_context.h"
#include "report/report_driver.h"
#include "report/web_detail_pages.h"
#include "sample_bridges.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "source_dir.h"

namespace girvane::gui {
namespace {

using testing::AppendFaults;
using testing::ItemTextBoxes;
using testing::PageChapters;
using testing::ReportPageFaults;

// A bridge whose web-detail item the file sets on A2 portrait: before the
// pages kept sketch and table apart, its sketches lay over the tables there.
constexpr const char* kWebDetailA2 = "tests/gui/print/fixtures/web_detail_a2.gsv";
// The same bridge on A4 landscape, its lower parts checked by the guideline:
// their tables run on to a second page.
constexpr const char* kWebDetailA4Landscape =
    "tests/gui/print/fixtures/web_detail_a4_landscape.gsv";

bool WebDetailChapter(const std::string& chapter) {
  return chapter.find("腹板座屈照査(詳細)") != std::string::npos;
}

// The lines of the page's wrapped table cells that reach into their cell's
// padding or past it: a wrapped text keeps within its column less the
// padding either side, as the cell sets it.
std::vector<std::string> WrappedCellFaults(const PageDocument& doc, int number) {
  std::vector<std::string> faults;
  const Page& page = doc.page(number);
  std::vector<std::size_t> seen(doc.tables().size(), 0);
  // A page holds whole rows of a table, its cells row by row: a cell's
  // column is its place among the table's cells on the page.
  for (const PageItem& item : page.items) {
    if (item.kind != ItemKind::Cell) continue;
    const DrawnTable& table = doc.tables().at(item.aux);
    const std::size_t column = seen[item.aux]++ % table.columnWidths.size();
    if (TextLines(page.textOf(item)).size() < 2) continue;
    double left = table.left;
    for (std::size_t c = 0; c < column; ++c) left += table.columnWidths[c];
    const double right = left + table.columnWidths[column];
    for (const testing::TextBox& b : ItemTextBoxes(doc, page, item))
      if (b.left < left + TableCellPadding - 1 || b.right > right - TableCellPadding + 1)
        faults.push_back("wrapped past its column's padding: \"" + b.text + "\" [" +
                         std::to_string(std::lround(b.left)) + " - " +
                         std::to_string(std::lround(b.right)) + "] in [" +
                         std::to_string(std::lround(left)) + " - " +
                         std::to_string(std::lround(right)) + "]");
  }
  return faults;
}

// The faults of every web-detail page of doc; pages are counted.
std::vector<std::string> WebDetailPageFaults(const PageDocument& doc, const DataSet& ds,
                                             int& pages) {
  std::vector<std::string> faults;
  const std::vector<std::string> chapters = PageChapters(doc);
  for (int page = 1; page <= doc.pageCount(); ++page) {
    const std::string& chapter = chapters[static_cast<std::size_t>(page)];
    if (!WebDetailChapter(chapter)) continue;
    ++pages;
    std::vector<std::string> found = ReportPageFaults(doc, page, chapter, {});
    AppendFaults(found, WrappedCellFaults(doc, page));
    for (const std::string& fault : found)
      faults.push_back("page " + std::to_string(page) + ": " + fault);
    if (!found.empty() && std::getenv("GIRVANE_PICTURE_DIR") != nullptr)
      testing::SavePagePicture(
          doc, page,
          QString::fromStdString("web_detail_paper_" +
                                 std::to_string(ds.PrtItems[ItemWebDetail].PaperSize) + "_" +
                                 std::to_string(page)));
  }
  return faults;
}

// The report built with only the chapters given.
void Build(DataSet& ds, PageDocument& doc, const ReportChapters& chapters) {
  AppState app;
  ReportContext ctx(ds, app, doc);
  MakePrintDoc(ctx, chapters);
}

ReportChapters WebDetailOnly() {
  ReportChapters chapters;
  chapters.PrtWebDetail = StandardChapters().PrtWebDetail;
  return chapters;
}

DataSet OpenedAndChecked(const char* file) {
  DataSet ds;
  girvane::testing::ScriptedUi ui;
  EXPECT_TRUE(OpenProjectFile(ds, girvane::testing::SourcePath(file), ui)) << file;
  girvane::testing::RunSampleCommands(
      ds, ui,
      {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck, CalcCommand::WebCheck});
  EXPECT_EQ(ds.CalcDone[4], 1) << file << ": the web check did not finish";
  return ds;
}

// The sample as a box of two webs, checked through the web check.
DataSet BoxSample() {
  DataSet ds = girvane::testing::MakeSampleProject();
  girvane::testing::MakeBoxPlates(ds, 2);
  girvane::testing::ScriptedUi ui;
  girvane::testing::RunSampleCommands(
      ds, ui,
      {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck, CalcCommand::WebCheck});
  EXPECT_EQ(ds.CalcDone[4], 1) << "box sample: the web check did not finish";
  return ds;
}

// A project the tests print, named in their failures.
struct Project {
  const char* name;
  DataSet ds;
};

const char* PaperName(Long paper) {
  return paper == PaperA4 ? "A4" : paper == PaperA3 ? "A3" : "A2";
}

// The file's case at its own settings: the whole report, three steps a
// page, the web-detail item on A2 portrait as the file holds it.
TEST(WebDetailPaper, TheSketchOfTheA2CaseStandsClearOfItsTable) {
  DataSet ds = OpenedAndChecked(kWebDetailA2);
  ASSERT_EQ(ds.PrtItems[ItemWebDetail].PaperSize, PaperA2);
  ASSERT_EQ(ds.PrtItems[ItemWebDetail].Orientation, 0);
  ds.FigStepPerPage = 3;
  for (auto& item : ds.PrtItems) item.PrintFlag = 1;
  QtTextMetrics metrics;
  PageDocument doc(metrics);
  Build(ds, doc, StandardChapters());
  int pages = 0;
  const std::vector<std::string> faults = WebDetailPageFaults(doc, ds, pages);
  EXPECT_GT(pages, 0);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n  "
                              << ::testing::PrintToString(faults);
}

// Every paper and orientation of the item, in both languages, on the
// sample (its pages before and after reinforcement), the sample made a box
// girder and the A2 case: no fault on any detail page. Where the paper
// leaves the sketch's box more room than A4 portrait does, the table
// stands below the sketch; A4 portrait keeps its table at 11.0 cm.
TEST(WebDetailPaper, SketchAndTableKeepApartOnEveryPaperAndOrientation) {
  std::vector<Project> projects;
  projects.push_back({"sample", girvane::testing::SixCommandsSample()});
  projects.push_back({"box girder", BoxSample()});
  projects.push_back({"A2 case", OpenedAndChecked(kWebDetailA2)});
  QtTextMetrics metrics;
  for (Project& project : projects)
    for (Long paper : {PaperA4, PaperA3, PaperA2})
      for (Byte orientation : {Byte{0}, Byte{1}})
        for (Byte english : {Byte{0}, Byte{1}}) {
          SCOPED_TRACE(std::string(project.name) + ", " + PaperName(paper) +
                       (orientation == 1 ? " landscape" : " portrait") +
                       (english == 1 ? ", English" : ", Japanese"));
          DataSet ds = project.ds;
          for (auto& item : ds.PrtItems) item.PrintFlag = 1;
          ds.PrtItems[ItemWebDetail].PaperSize = paper;
          ds.PrtItems[ItemWebDetail].Orientation = orientation;
          ds.PrtEnglish = english;
          PageDocument doc(metrics);
          Build(ds, doc, WebDetailOnly());
          int pages = 0;
          const std::vector<std::string> faults = WebDetailPageFaults(doc, ds, pages);
          EXPECT_GT(pages, 0);
          EXPECT_TRUE(faults.empty())
              << faults.size() << " faults:\n  " << ::testing::PrintToString(faults);
        }
}

// The heading a page begins with, its printed lines joined (a long heading
// wraps): empty on a page that carries on the table of the page before.
std::string PageHeading(const Page& page) {
  std::string heading;
  for (const PageItem& item : page.items)
    if (item.kind == ItemKind::Line) heading += page.textOf(item);
  return heading;
}

// Whether a heading is that of the detail: its part and its panel's label.
bool HeadsDetail(const std::string& heading, const DataSet& ds, const WebDetailPage& detail) {
  const bool upper = detail.table == WebDetailTable::Upper;
  const WebPanelRecord& panel = ds.WebPanels(0, static_cast<std::size_t>(detail.row));
  return heading.starts_with(upper ? "腹板パネル座屈（上側" : "腹板パネル座屈（下側") &&
         heading.ends_with("－パネル：" + (upper ? panel.Upper.Label : panel.Lower.Label) + "）");
}

// The detail window's document on every paper and orientation: the engine
// gives each detail the page its heading stands on, the pages between two
// details carry on the first one's table, and on A4 landscape the lower
// parts' long tables (the guideline's 33 rows) run on to a second page, so
// that detail n stands on a later page than n.
TEST(WebDetailPaper, EachDetailBeginsOnThePageTheEngineGivesIt) {
  std::vector<Project> projects;
  projects.push_back({"sample", girvane::testing::SixCommandsSample()});
  projects.push_back({"A4 landscape case", OpenedAndChecked(kWebDetailA4Landscape)});
  QtTextMetrics metrics;
  int spills = 0;
  for (Project& project : projects)
    for (Long paper : {PaperA4, PaperA3, PaperA2})
      for (Byte orientation : {Byte{0}, Byte{1}}) {
        SCOPED_TRACE(std::string(project.name) + ", " + PaperName(paper) +
                     (orientation == 1 ? " landscape" : " portrait"));
        DataSet ds = project.ds;
        ds.PrtItems[ItemWebDetail].PaperSize = paper;
        ds.PrtItems[ItemWebDetail].Orientation = orientation;
        const WebDetailSelection all{true, true, 0, 0, false};
        const std::vector<WebDetailPage> details = WebDetailPages(ds, all);
        ASSERT_FALSE(details.empty());
        PageDocument doc(metrics);
        const std::vector<int> first = ReadPrintWebDetail(ds, all, doc, 0, 0);
        ASSERT_EQ(first.size(), details.size());
        for (std::size_t n = 0; n < details.size(); ++n) {
          const int next = n + 1 < details.size() ? first[n + 1] : doc.pageCount() + 1;
          ASSERT_GE(first[n], 1) << "detail " << n + 1;
          ASSERT_LT(first[n], next) << "detail " << n + 1;
          EXPECT_TRUE(HeadsDetail(PageHeading(doc.page(first[n])), ds, details[n]))
              << "detail " << n + 1 << " on page " << first[n] << ": "
              << PageHeading(doc.page(first[n]));
          for (int page = first[n] + 1; page < next; ++page) {
            EXPECT_EQ(PageHeading(doc.page(page)), "") << "detail " << n + 1 << ", page " << page;
            ++spills;
          }
        }
      }
  EXPECT_GT(spills, 0) << "no table ran on to a further page";
}

}  // namespace
}  // namespace girvane::gui
