// The web buckling list and detail chapters of the sample project after both
// web checks, end to end: built by the preview window with their four tree
// entries, a list page shown, and written to PDF with their outline.
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

#include <QAction>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "core/app/fake_project_files.h"
#include "gui/print/print_preview_fixture.h"
#include "gui/save_picture.h"
#include "page_lines.h"
#include "platform/page_preview_widget.h"
#include "print/print_preview_window.h"
#include "report/web_buckle_chapter.h"
#include "report/web_detail_pages.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "web/web_check.h"

namespace girvane::gui {
namespace {

using girvane::testing::ScriptedUi;

// The ds, app, ctx, printer, ui and dir members used below are not declared here, so they come
// from the PrintPreviewFixture base.
struct WebBuckleReportTest : ::testing::Test, gui::testing::PrintPreviewFixture {
  WebBuckleReportTest() {
    ds = girvane::testing::MakeSampleProject();
    // These four commands run the first web check. The test asserts its flag, CalcDone[4], before
    // anything prints.
    girvane::testing::RunSampleCommands(
        ds, quiet,
        {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck, CalcCommand::WebCheck});
    // This runs the web check a second time with argument 1. CalcDone[5] is set only when that
    // call succeeds, so a failed run shows up as the assertion on that flag rather than as a
    // broken report.
    if (CalcWebCheck(ds, quiet, 1)) ds.CalcDone[5] = 1;
    // Every print flag is cleared first, so only the six web-buckle items below print. That is why
    // the tree must hold exactly four entries.
    for (auto& item : ds.PrtItems) item.PrintFlag = 0;
    for (int item : {ItemWebBuckle, ItemWebBuckleBefore, ItemWebBuckleAfter, ItemWebDetail,
                     ItemWebDetailBefore, ItemWebDetailAfter})
      ds.PrtItems[static_cast<std::size_t>(item)].PrintFlag = 1;
    ds.PrtChapNo = 1;
  }
  // The constructor body passes quiet to the commands. Members are constructed before that body
  // runs, so it is ready even though it is declared afterwards.
  ScriptedUi quiet;
};

TEST_F(WebBuckleReportTest, ListAndDetailPreviewedAndWrittenWithTheirOutline) {
  ASSERT_EQ(ds.CalcDone[4], 1);
  ASSERT_EQ(ds.CalcDone[5], 1);
  ASSERT_EQ(ds.WebOutputStatus[0], 1);
  ASSERT_EQ(ds.WebOutputStatus[1], 1);
  ASSERT_GT(ds.WebPanelCount, 0);
  // This is reset to 0 before the window builds its document, so the later expectation of 1 can
  // only pass if the detail chapter changed it.
  app.WebViewState = 0;

  PrintPreviewWindow window(ctx, StandardChapters(), printer, nullptr);
  window.show();
  const PageDocument& doc = window.document();
  const std::vector<std::string> tree = {
      "３．２．１　腹板座屈照査(一覧)", "３．２．２　腹板座屈照査(一覧)－補強後",
      "３．３．１　腹板座屈照査(詳細)", "３．３．２　腹板座屈照査(詳細)－補強後"};
  ASSERT_EQ(window.tree()->topLevelItemCount(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(window.tree()->topLevelItem(i)->text(0).toStdString(),
              tree[static_cast<std::size_t>(i)]);
  // Every position's row of each list, in order, over the list's pages.
  const std::vector<ChapterEntry>& entries = doc.chapterEntries();
  ASSERT_EQ(entries.size(), 4u);
  // Chapter keys begin with a page number. std::stoi reads only that leading number, so a key such
  // as "8|8" gives 8.
  const int afterPage = std::stoi(entries[1].key);
  const int detailPage = std::stoi(entries[2].key);
  ASSERT_GT(afterPage, 1);
  ASSERT_GT(detailPage, afterPage);
  const std::vector<std::string> first = girvane::testing::PrintedLines(doc.page(1));
  ASSERT_GT(first.size(), 9u);
  EXPECT_EQ(first[0], "３．２　腹板座屈照査(一覧)");
  EXPECT_EQ(first[1], "　３．２．１　補強無し");
  EXPECT_EQ(first[3], WebBuckleHeaders(false, 0)[0]);
  EXPECT_EQ(first[6], WebBuckleRow(ds, 0, 0, 0)[0]);
  EXPECT_TRUE(first[6].starts_with("   1 " + ds.WebPanels(0, 0).Upper.Label.substr(0, 3)));
  EXPECT_EQ(girvane::testing::PrintedLines(doc.page(afterPage))[1],
            "　３．２．２　腹板座屈照査（一覧）－補強後");
  // k moves on only when a line equals row k. Rows missing or out of order therefore stop the
  // count. For example, if rows 0 and 2 are printed but not row 1, the result is 1. The bound on
  // WebPanelCount keeps the call to WebBuckleRow within range.
  auto rowsListed = [&](Byte state, int from, int to) {
    Long k = 0;
    for (int n = from; n < to; ++n)
      for (const std::string& line : girvane::testing::PrintedLines(doc.page(n)))
        if (k < ds.WebPanelCount && line == WebBuckleRow(ds, state, 0, k)[0]) ++k;
    return k;
  };
  EXPECT_EQ(rowsListed(0, 1, afterPage), ds.WebPanelCount);
  EXPECT_EQ(rowsListed(1, afterPage, detailPage), ds.WebPanelCount);
  WebDetailSelection before;
  WebDetailSelection after = before;
  after.state = 1;
  const std::size_t detailPages =
      WebDetailPages(ds, before).size() + WebDetailPages(ds, after).size();
  // Pages are numbered from 1, so detailPage - 1 is the number of list pages. The detail pages of
  // the before and after states are added to that.
  EXPECT_EQ(static_cast<std::size_t>(doc.pageCount()), detailPage - 1 + detailPages);
  // The detail chapter leaves the result windows at the state it printed last.
  EXPECT_EQ(app.WebViewState, 1);

  window.resize(1000, 1100);
  window.preview()->showPage(1);
  EXPECT_TRUE(testing::SavePicture(window, "web_buckle_list_page"));

  const std::string file = dir.filePath("web_buckle.pdf").toStdString();
  // The scripted UI supplies this path to the PDF action, and the file is then read back from the
  // same path.
  ui.files.push_back(file);
  window.pdfAction()->trigger();
  // An empty status means the PDF action reported no error.
  EXPECT_EQ(ui.lastStatus(), "");
  QPDF pdf;
  pdf.processFile(file.c_str());
  std::vector<std::string> titles;
  for (QPDFOutlineObjectHelper& top : QPDFOutlineDocumentHelper(pdf).getTopLevelOutlines())
    titles.push_back(top.getTitle());
  // The outline titles drop the section numbers that the tree entries carry.
  EXPECT_EQ(titles, (std::vector<std::string>{"腹板座屈照査(一覧)", "腹板座屈照査(一覧)－補強後",
                                              "腹板座屈照査(詳細)", "腹板座屈照査(詳細)－補強後"}));
  EXPECT_EQ(static_cast<int>(pdf.getAllPages().size()), doc.pageCount());
}

}  // namespace
}  // namespace girvane::gui
