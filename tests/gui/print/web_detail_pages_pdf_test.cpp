// The web-check detail pages of the sample after both web checks, in one
// document as the report's two chapter calls write them, then as a PDF file
// with its outline; an upper and a lower page painted for review.
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>

#include <QProcess>
#include <QTemporaryDir>

#include "gui/print/page_picture.h"
#include "platform/page_output.h"
#include "platform/qt_text_metrics.h"
#include "report/web_detail_pages.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "web/web_check.h"

namespace girvane::gui {
namespace {

using testing::SavePagePicture;

// pdftotext writes the text layout of the file to standard output ("-"), and the wait is capped at
// 30 s. If the tool cannot start or times out, the result is empty, so the checks that use it fail
// instead of stopping the run.
QString PdfText(const std::string& pdf) {
  QProcess process;
  process.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(WebDetailPagesPdf, BothChaptersOfTheSampleWithTheirOutline) {
  DataSet ds = girvane::testing::MakeSampleProject();
  girvane::testing::ScriptedUi quiet;
  girvane::testing::RunSampleCommands(
      ds, quiet,
      {CalcCommand::Step, CalcCommand::Force, CalcCommand::SectCheck, CalcCommand::WebCheck});
  ASSERT_EQ(ds.CalcDone[4], 1);
  // The second web check, with argument 1, must succeed. Its flag is then set here, as the
  // chapters expect.
  ASSERT_TRUE(CalcWebCheck(ds, quiet, 1));
  ds.CalcDone[5] = 1;

  QtTextMetrics metrics;
  PageDocument doc(metrics);
  WebDetailSelection before;
  ReadPrintWebDetail(ds, before, doc, 0, 1);
  // This is the 1-based number of the first page the after-state chapter will add to the same
  // document.
  const int firstAfter = doc.pageCount() + 1;
  WebDetailSelection after = before;
  after.state = 1;
  ReadPrintWebDetail(ds, after, doc, 1, 2);
  // The document is closed before its pages are counted or written.
  doc.endDoc();
  const auto pages0 = WebDetailPages(ds, before);
  const auto pages1 = WebDetailPages(ds, after);
  // For the sample, each detail entry fills exactly one page.
  ASSERT_EQ(static_cast<std::size_t>(doc.pageCount()), pages0.size() + pages1.size());
  ASSERT_EQ(doc.chapterEntries().size(), 2u);
  // If the before chapter takes 7 pages, the key must be "8|8".
  EXPECT_EQ(doc.chapterEntries()[1].key,
            std::to_string(firstAfter) + "|" + std::to_string(firstAfter));

  QTemporaryDir dir;
  const std::string file = dir.filePath("web_detail.pdf").toStdString();
  // WritePdf returns false when it succeeds.
  ASSERT_FALSE(WritePdf(doc, file));
  QPDF pdf;
  pdf.processFile(file.c_str());
  std::vector<std::string> titles;
  for (QPDFOutlineObjectHelper& top : QPDFOutlineDocumentHelper(pdf).getTopLevelOutlines())
    titles.push_back(top.getTitle());
  EXPECT_EQ(titles, (std::vector<std::string>{"腹板座屈照査(詳細)", "腹板座屈照査(詳細)－補強後"}));
  const QString text = PdfText(file);
  // The page heading uses full-width parentheses, while the outline titles use half-width ones.
  EXPECT_TRUE(text.contains("腹板座屈照査（詳細）"));
  EXPECT_TRUE(text.contains("腹板パネル座屈（上側－パネル："));
  EXPECT_TRUE(text.contains("腹板パネル座屈（下側－パネル："));
  // Only the before-state pages are examined here. "NG" must appear in the text exactly when one
  // of them fails.
  bool anyFails = false;
  for (const WebDetailPage& p : pages0) anyFails = anyFails || p.fails;
  EXPECT_EQ(text.contains("NG"), anyFails);

  // An upper and a lower page for review.
  EXPECT_TRUE(SavePagePicture(doc, 1, "web_detail_upper_page"));
  EXPECT_TRUE(SavePagePicture(doc, 2, "web_detail_lower_page"));
}

}  // namespace
}  // namespace girvane::gui
