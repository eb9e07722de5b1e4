// The web-check input listing of the sample project after the web check,
// end to end: built by the preview window in both languages, a table page
// shown, and written to PDF with its outline entry.
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

#include <QAction>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "core/app/fake_project_files.h"
#include "gui/save_picture.h"
#include "platform/page_preview_widget.h"
#include "print/print_preview_window.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane::gui {
namespace {

using girvane::testing::ScriptedHost;
using girvane::testing::ScriptedUi;

struct WebInputReportTest : ::testing::Test {
  WebInputReportTest() : ds(girvane::testing::MakeSampleProject()) {
    girvane::testing::RunSampleCommands(
        ds, quiet,
        {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck, CalcCommand::WebCheck});
    for (auto& item : ds.PrtItems) item.PrintFlag = 0;
    ds.PrtItems[ItemInWeb].PrintFlag = 1;
    ds.PrtChapNo = 1;
  }
  DataSet ds;
  AppState app;
  ShellState shell;
  ScriptedUi quiet;
  ScriptedUi ui;
  ScriptedHost host;
  girvane::testing::FakeProjectFiles files;
  ShellContext ctx{ds, app, shell, ui, host, files};
  QPrinter printer;
  QTemporaryDir dir;
};

TEST_F(WebInputReportTest, BothLanguagesPreviewedAndWrittenWithTheirOutline) {
  ASSERT_EQ(ds.CalcDone[4], 1);
  ASSERT_GT(ds.WebPanelCount, 0);
  struct Case {
    Byte english;
    std::string tree, outline, section, firstTitle;
  } cases[] = {
      {0, "３．１　腹板照査入力データ", "腹板照査入力データ", "2)腹板", "　①上側－寸法、配置"},
      {1, "３．１　Input check web buckling data", "Input check web buckling data", "2)Web",
       "　①Upper side－Size、plan"},
  };
  for (const Case& c : cases) {
    ds.PrtEnglish = c.english;
    PrintPreviewWindow window(ctx, StandardChapters(), printer, nullptr);
    window.show();
    const PageDocument& doc = window.document();
    ASSERT_EQ(window.tree()->topLevelItemCount(), 1);
    EXPECT_EQ(window.tree()->topLevelItem(0)->text(0).toStdString(), c.tree);
    // Conditions on page 1, the six tables of the one web from page 2, each
    // on pages of its own; every row of the table printed once a table.
    ASSERT_GE(doc.pageCount(), 7);
    const Page& tables = doc.page(2);
    ASSERT_GE(tables.items.size(), 8u);
    EXPECT_EQ(tables.textOf(tables.items[0]), c.section);
    EXPECT_EQ(tables.textOf(tables.items[2]), c.firstTitle);
    std::size_t rows = 0;
    for (int n = 2; n <= doc.pageCount(); ++n) {
      const Page& page = doc.page(n);
      for (const PageItem& item : page.items)
        if (page.textOf(item).starts_with("   1 ")) ++rows;
    }
    EXPECT_EQ(rows, 6u);
    const std::string label = ds.WebPanels(0, 0).Upper.Label;
    EXPECT_NE(tables.text.find(label), std::string::npos) << label;

    if (c.english == 0) {
      window.resize(1000, 1100);
      window.preview()->showPage(2);
      EXPECT_TRUE(testing::SavePicture(window, "web_input_table_page"));
    }

    const std::string file = dir.filePath(c.english ? "en.pdf" : "ja.pdf").toStdString();
    ui.files.push_back(file);
    window.pdfAction()->trigger();
    EXPECT_EQ(ui.lastStatus(), "");
    QPDF pdf;
    pdf.processFile(file.c_str());
    std::vector<QPDFOutlineObjectHelper> top = QPDFOutlineDocumentHelper(pdf).getTopLevelOutlines();
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].getTitle(), c.outline);
    EXPECT_EQ(static_cast<int>(pdf.getAllPages().size()), doc.pageCount());
  }
}

}  // namespace
}  // namespace girvane::gui
