// The launching result chapters of the calculated sample project, end to end:
// built by the preview window in both languages and written to PDF with
// their outline.
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

#include <QAction>
#include <QPrinter>
#include <QTemporaryDir>

#include "core/app/fake_project_files.h"
#include "gui/print/print_preview_fixture.h"
#include "gui/save_picture.h"
#include "platform/page_preview_widget.h"
#include "print/print_preview_window.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane::gui {
namespace {

using girvane::testing::ScriptedHost;
using girvane::testing::ScriptedUi;

// Builds the sample project, calculates it with a scripted UI of its own, and then prints only the
// nine result items listed here. Whether the calculation succeeded is kept in `calculated`, and
// each test checks it.
struct ResultChaptersTest : ::testing::Test, gui::testing::PrintPreviewFixture {
  ResultChaptersTest() {
    ds = girvane::testing::MakeSampleProject();
    ScriptedUi calcUi;
    calculated = girvane::testing::CalculateSampleProject(ds, calcUi);
    // Every print flag is cleared first, so that no item the sample project already marks adds a
    // chapter to the preview.
    for (auto& item : ds.PrtItems) item.PrintFlag = 0;
    for (int item : {ItemTabReact, ItemTabDisp, ItemTabForceMax, ItemForceMaxSect, ItemForceMaxNode,
                     ItemTabTurn, ItemTurnStep, ItemTurnForce, ItemTabFrame})
      ds.PrtItems[static_cast<std::size_t>(item)].PrintFlag = 1;
  }
  bool calculated = false;
};

TEST_F(ResultChaptersTest, BothLanguagesPreviewAndWriteTheirOutline) {
  ASSERT_TRUE(calculated);
  // Each case gives a PrtEnglish value, the chapter texts expected in the preview's tree and the
  // PDF's top-level outline titles. Tree and outline can differ for the same chapter, e.g. "反力表"
  // in the tree is "反力" in the outline. The last chapter keeps its Japanese title in both
  // languages.
  struct Case {
    Byte english;
    std::vector<std::string> tree;
    std::vector<std::string> outline;
  } cases[] = {
      {0,
       {"反力表", "先端高さ表", "最大・最小断面力", "転倒安定照査", "梁計算入力・結果"},
       {"反力", "先端高さ", "最大・最小断面力", "転倒安定照査", "梁計算入力・結果"}},
      {1,
       {"Reaction", "Tip Height", "Max & min section force", "Check turnover", "梁計算入力・結果"},
       {"Reaction", "Height of tip of erection nose", "Max & min section force", "Check turnover",
        "梁計算入力・結果"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.english));
    ds.PrtEnglish = c.english;
    // A new window is built for each case, after PrtEnglish has been set for it.
    PrintPreviewWindow window(ctx, StandardChapters(), printer, nullptr);
    window.resize(1000, 800);
    window.show();
    const PageDocument& doc = window.document();
    std::vector<std::string> tree;
    for (const ChapterEntry& entry : doc.chapterEntries()) tree.push_back(entry.text);
    EXPECT_EQ(tree, c.tree);
    if (c.english == 0) {
      // Only the Japanese case shows page 1 and saves a picture of it.
      window.preview()->showPage(1);
      testing::SavePicture(window, "report_reactions");
    }
    std::string pdf = dir.filePath(c.english ? "results_e.pdf" : "results.pdf").toStdString();
    // The path is queued on the scripted UI before the PDF action is triggered, to be handed to
    // that action when it asks for a file.
    ui.files.push_back(pdf);
    window.pdfAction()->trigger();
    EXPECT_EQ(ui.lastStatus(), "");
    QPDF file;
    // The written file is read back with qpdf, and its top-level outline titles are compared in
    // order with the case's list.
    file.processFile(pdf.c_str());
    QPDFOutlineDocumentHelper outline(file);
    std::vector<std::string> titles;
    for (QPDFOutlineObjectHelper& top : outline.getTopLevelOutlines())
      titles.push_back(top.getTitle());
    EXPECT_EQ(titles, c.outline);
  }
}

}  // namespace
}  // namespace girvane::gui
