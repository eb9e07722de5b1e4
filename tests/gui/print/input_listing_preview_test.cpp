// The launching input listing of the sample project, end to end: built by the
// preview window in both languages, shown, and written to PDF.
#include <gtest/gtest.h>

#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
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

// The text of a PDF file without any white space, as the extractor spaces
// words by their places.
QString PdfText(const std::string& path) {
  // Runs pdftotext in layout mode with "-" as the output, so the text comes back on standard
  // output; it waits up to 60 seconds for it.
  QProcess process;
  process.start(QStandardPaths::findExecutable("pdftotext"),
                {"-layout", QString::fromStdString(path), "-"});
  process.waitForFinished(60000);
  QString text = QString::fromUtf8(process.readAllStandardOutput());
  // Drops ASCII white space and the ideographic space U+3000, so the padding that layout mode puts
  // between columns cannot break a match.
  text.remove(QRegularExpression(QStringLiteral("[\\s\\x{3000}]")));
  return text;
}

// Strips the same characters as PdfText, so an expected header or row can be found as a substring
// of the PDF's text whatever its column padding.
QString Squeezed(const std::string& line) {
  QString text = QString::fromStdString(line);
  text.remove(QRegularExpression(QStringLiteral("[\\s\\x{3000}]")));
  return text;
}

// Each test starts from the sample project with only the input listing flagged for printing, which
// is why the document holds exactly one chapter entry.
struct ListingPreviewTest : ::testing::Test, gui::testing::PrintPreviewFixture {
  ListingPreviewTest() {
    ds = girvane::testing::MakeSampleProject();
    // All flags are cleared first, then only the input data item is set again.
    for (auto& item : ds.PrtItems) item.PrintFlag = 0;
    ds.PrtItems[ItemInData].PrintFlag = 1;
  }
};

TEST_F(ListingPreviewTest, BothLanguagesPreviewAndWriteTheMemberAndSupportTables) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // english is written into PrtEnglish: 0 expects the Japanese headers and chapter title, 1 the
  // English ones.
  struct Case {
    Byte english;
    const char* memberHeader;
    const char* supportHeader;
    const char* tree;
  } cases[] = {
      {0, "   No  種別  格点間距離[m]     剛度[m4]  重量[kN/m]    格点名",
       "   No  支点名称     支間長[m]     高さ[mm]", "ステップ、断面力計算入力データ"},
      {1, "  Num. Type      Length[m]  Inertia[m4]Weight[kN/m] Node name",
       "  Num. Name         Length[m]   Height[mm]", "STEP & SectionForce Calculation Input"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.english));
    ds.PrtEnglish = c.english;
    // A new window per case, built after PrtEnglish is set, so its document is laid out in that
    // case's language.
    PrintPreviewWindow window(ctx, StandardChapters(), printer, nullptr);
    window.resize(1000, 800);
    window.show();
    const PageDocument& doc = window.document();
    ASSERT_GE(doc.pageCount(), 4);
    EXPECT_EQ(window.preview()->shownPage(), 1);
    ASSERT_EQ(doc.chapterEntries().size(), 1u);
    EXPECT_EQ(doc.chapterEntries()[0].text, c.tree);

    // The member page: its header and first row as the document holds them.
    const Page& members = doc.page(2);
    // The texts of page 2's items in order; item 4 is the member header and item 5 the first
    // member's row.
    std::vector<std::string> lines;
    for (const PageItem& item : members.items) lines.emplace_back(members.textOf(item));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[4], c.memberHeader);
    const MemberRecord& first = ds.Members[0];
    EXPECT_NE(lines[5].find(first.NodeName), std::string::npos) << lines[5];
    window.preview()->showPage(2);
    if (c.english == 0) testing::SavePicture(window, "input_listing_members");

    std::string pdf = dir.filePath(c.english ? "listing_e.pdf" : "listing.pdf").toStdString();
    // Queues the file name that the PDF action's save prompt will take.
    ui.files.push_back(pdf);
    window.pdfAction()->trigger();
    // An empty status means the PDF was written without a reported error.
    EXPECT_EQ(ui.lastStatus(), "");
    QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(Squeezed(c.memberHeader)));
    EXPECT_TRUE(text.contains(Squeezed(lines[5]))) << lines[5];
    EXPECT_TRUE(text.contains(Squeezed(c.supportHeader)));
    EXPECT_TRUE(text.contains(Squeezed(ds.FixedSupports[0].Name)));
  }
}

}  // namespace
}  // namespace girvane::gui
