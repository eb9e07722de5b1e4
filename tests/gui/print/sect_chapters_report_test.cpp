// The section-check chapters in the preview and in the PDF file, on the
// sample plate girder and a box-girder variant after both section checks.
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

#include <QPrinter>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "core/app/fake_project_files.h"
#include "gui/print/print_preview_fixture.h"
#include "gui/save_picture.h"
#include "platform/page_preview_widget.h"
#include "print/print_preview_window.h"
#include "sample_bridges.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane::gui {
namespace {

using girvane::testing::ScriptedHost;
using girvane::testing::ScriptedUi;

// Turns every section of the sample into a box of two 1.2 m high webs with
// one lower rib run and one upper transverse-rib registration.
void MakeBox(DataSet& ds) {
  girvane::testing::MakeBoxPlates(ds, 2);
  // The array is resized before the record is assigned, since `(0, 0)` indexes into it. Only row 0
  // is filled. Setting LRibCountLower[0] to 1 makes that single run count: two ribs from node 1 to
  // node 3.
  ds.LRibsLower.resize(3, 2);
  ds.LRibCountLower[0] = 1;
  ds.LRibsLower(0, 0) = LRibRecord{.StartNode = 1, .EndNode = 3, .RibCount = 2};
  // Same pattern for the upper transverse ribs: one registration up to member 2, with two
  // divisions.
  ds.TRibsUpper.resize(3, 2);
  ds.TRibCountUpper[0] = 1;
  ds.TRibsUpper(0, 0) = TRibRecord{.EndMember = 2, .Divisions = 2, .Hw = 300, .Tw = 9};
}

// The parameter picks the girder: false keeps the sample plate girder, true turns it into the box
// variant through MakeBox.
struct SectChaptersReportTest : ::testing::TestWithParam<bool>, gui::testing::PrintPreviewFixture {
  SectChaptersReportTest() {
    ds = girvane::testing::MakeSampleProject();
    if (GetParam()) MakeBox(ds);
    // Runs steps, forces, section check and reinforcement on `quiet`. The tests later scan its
    // recorded events for error messages.
    girvane::testing::RunSampleCommands(ds, quiet,
                                        {CalcCommand::Step, CalcCommand::Force,
                                         CalcCommand::SectCheck, CalcCommand::SectReinforce});
    // Only the nine section-check items are printed, so the tree and outline hold just their
    // chapters.
    for (auto& item : ds.PrtItems) item.PrintFlag = 0;
    for (PrtItemIndex item :
         {ItemInSect, ItemResistM, ItemResistMBefore, ItemResistMAfter, ItemResistMNode, ItemStress,
          ItemStressBefore, ItemStressAfter, ItemStressNode})
      ds.PrtItems[item].PrintFlag = 1;
  }
  ScriptedUi quiet;
};

TEST_P(SectChaptersReportTest, PreviewedAndWrittenWithTheirOutline) {
  // An error message from the calculation is reported as a failure, but the test still goes on to
  // check the preview.
  for (const auto& e : quiet.events)
    if (e.kind == girvane::testing::UiEvent::Kind::Message && e.icon == Icon::Error)
      ADD_FAILURE() << e.title << ": " << e.text;
  // Both calculation flags must be set before previewing. Otherwise the checks below would test an
  // unfinished report.
  ASSERT_EQ(ds.CalcDone[2], 1);
  ASSERT_EQ(ds.CalcDone[3], 1);
  PrintPreviewWindow window(ctx, StandardChapters(), printer, nullptr);
  window.show();
  const PageDocument& doc = window.document();
  ASSERT_GT(doc.pageCount(), 4);
  std::vector<std::string> tree;
  // The tree texts are read from the window's tree widget, top-level items only.
  for (int i = 0; i < window.tree()->topLevelItemCount(); ++i)
    tree.push_back(window.tree()->topLevelItem(i)->text(0).toStdString());
  EXPECT_EQ(tree, (std::vector<std::string>{"断面照査入力データ", "抵抗モーメント",
                                            "抵抗モーメント－補強後", "応力度(一覧)",
                                            "応力度(一覧)－補強後"}));
  // Every page printed something; none holds the stale-results line.
  for (int n = 1; n <= doc.pageCount(); ++n) {
    // Pages are numbered from 1. Each page must hold items, and none may carry the warning that
    // input has changed since the calculation.
    const Page& page = doc.page(n);
    EXPECT_FALSE(page.items.empty()) << n;
    EXPECT_EQ(page.text.find("入力データが変更されています"), std::string::npos) << n;
  }
  // The box variant's input table on page 2 is in the other orientation (1) from the plate
  // girder's (0).
  EXPECT_EQ(doc.page(2).orientation, GetParam() ? 1 : 0);
  if (GetParam()) {
    window.resize(1200, 900);
    window.preview()->showPage(2);
    EXPECT_TRUE(testing::SavePicture(window, "sect_input_box_table"));
  }

  const std::string file = dir.filePath("report.pdf").toStdString();
  ui.files.push_back(file);
  window.pdfAction()->trigger();
  EXPECT_EQ(ui.lastStatus(), "");
  QPDF pdf;
  pdf.processFile(file.c_str());
  std::vector<std::string> titles;
  // Outline levels are flattened in order, with each child's title prefixed by a space. So each
  // result chapter must be followed by its " 格点" child. The first title here, "断面形状入力データ", differs
  // from the tree's "断面照査入力データ".
  for (QPDFOutlineObjectHelper& top : QPDFOutlineDocumentHelper(pdf).getTopLevelOutlines()) {
    titles.push_back(top.getTitle());
    for (QPDFOutlineObjectHelper& kid : top.getKids()) titles.push_back(" " + kid.getTitle());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"断面形状入力データ", "抵抗モーメント", " 格点",
                                              "抵抗モーメント－補強後", " 格点", "応力度(一覧)",
                                              " 格点", "応力度(一覧)－補強後", " 格点"}));
  // The PDF must have exactly as many pages as the preview document.
  EXPECT_EQ(static_cast<int>(pdf.getAllPages().size()), doc.pageCount());
}

TEST_P(SectChaptersReportTest, EnglishInputListingWithItsOutline) {
  ds.PrtEnglish = 1;
  // With chapter numbers on, the tree text carries the number "２．１", while the outline title below
  // is the English title without it.
  ds.PrtChapNo = 1;
  for (auto& item : ds.PrtItems) item.PrintFlag = 0;
  ds.PrtItems[ItemInSect].PrintFlag = 1;
  PrintPreviewWindow window(ctx, StandardChapters(), printer, nullptr);
  const PageDocument& doc = window.document();
  ASSERT_EQ(window.tree()->topLevelItemCount(), 1);
  EXPECT_EQ(window.tree()->topLevelItem(0)->text(0).toStdString(), "２．１　Check Section");
  // At least the conditions page plus the tables before and after reinforcement. The box variant
  // needs one more page.
  ASSERT_GE(doc.pageCount(), GetParam() ? 4 : 3);  // conditions, tables before and after
  EXPECT_NE(doc.page(1).text.find("1)Condition"), std::string::npos);
  EXPECT_EQ(doc.page(2).orientation, GetParam() ? 1 : 0);

  const std::string file = dir.filePath("english.pdf").toStdString();
  ui.files.push_back(file);
  window.pdfAction()->trigger();
  EXPECT_EQ(ui.lastStatus(), "");
  QPDF pdf;
  pdf.processFile(file.c_str());
  std::vector<QPDFOutlineObjectHelper> top = QPDFOutlineDocumentHelper(pdf).getTopLevelOutlines();
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].getTitle(), "Input section size");
}

// Runs every test of the suite twice: once on the plate girder (false) and once on the box (true).
INSTANTIATE_TEST_SUITE_P(PlateAndBox, SectChaptersReportTest, ::testing::Values(false, true));

}  // namespace
}  // namespace girvane::gui
