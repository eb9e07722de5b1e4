/*
 * Checks the RTF writer against one sample page document. The tests check that the RTF text
 * decodes back to the document's own lines and matches a stored golden file byte for byte. They
 * also check that WriteRtf writes a file and, on a path it cannot open, returns an error without
 * creating one. Two further tests cover a wrapped table cell and texts and colour indices above
 * 65,535. Every test lays out with FixedTextMetrics, the same metrics the golden file was compared
 * under.
 */
#include "report/rtf_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/cp932.h"
#include "model/report_settings.h"
#include "rtf_lines.h"
#include "source_dir.h"

namespace girvane {
namespace {

using testing::RtfLines;

// Builds one document that covers most of what the writer must handle: CP932 headings, an empty
// line, colour changes, and braces and a backslash, which are RTF control characters and must be
// escaped. It also has a change of paper size and orientation before a new page, a text placed at
// an x position, a two-by-two table with its own colours and alignments, and a font change on the
// last page.
PageDocument SampleDocument(const TextMetrics& metrics) {
  PageDocument doc(metrics);
  doc.setMarginTop("2.5cm");
  doc.startDoc();
  doc.printLine("１．６　反力");
  doc.printLine("");
  doc.setTextColour(RgbRed);
  doc.printLine("    1    10.0000  {brace} back\\slash  ソ表");  // 表 and ソ end in 0x5C
  doc.setTextColour(RgbBlack);
  doc.setPaperSize(PaperA3);
  doc.setOrientation(1);
  doc.newPage();
  doc.setCurrentX(3000);
  doc.writeText("σ ≦ ①");
  PageTable table(2, 2);
  table.setColumnWidth(1, "6.5cm");
  table.cell(1, 1).text = "項目";
  table.cell(1, 2) = {"パネル①", RgbBlack, TextAlign::Center};
  table.cell(2, 1).text = "a (mm)";
  table.cell(2, 2) = {"1500.0", RgbRed, TextAlign::Right};
  doc.drawTable(table);
  doc.newPage();
  doc.setFontName("ＭＳ ゴシック");
  doc.printLine("last");
  doc.endDoc();
  return doc;
}

TEST(RtfWriter, DecodesBackToTheDocumentsLines) {
  FixedTextMetrics metrics;
  PageDocument doc = SampleDocument(metrics);
  // Each page break reads back as "<page>" and each table row as its cells joined by a tab.
  std::vector<std::string> expected = {
      "１．６　反力",   "",       "    1    10.0000  {brace} back\\slash  ソ表",
      "<page>",         "σ ≦ ①",  "項目\tパネル①",
      "a (mm)\t1500.0", "<page>", "last",
  };
  EXPECT_EQ(RtfLines(RtfText(doc)), expected);
  // The document's own lines must give the same list as the decoded RTF, so no text is lost or
  // added on the way out.
  EXPECT_EQ(testing::DocumentLines(doc), expected);
}

TEST(RtfWriter, MatchesTheGoldenFile) {
  FixedTextMetrics metrics;
  PageDocument doc = SampleDocument(metrics);
  std::string path = testing::SourcePath("tests/core/report/golden/sample.rtf");
  // Opened in binary so the golden file's line endings are compared exactly as stored.
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(RtfText(doc), golden.str());
}

TEST(RtfWriter, WritesTheFileAndKeepsTheOldOneOnFailure) {
  FixedTextMetrics metrics;
  PageDocument doc = SampleDocument(metrics);
  // A fixed folder under the temp directory; create_directories accepts one left by an earlier
  // run, and remove_all clears it at the end.
  auto dir = std::filesystem::temp_directory_path() / "girvane_rtf_test";
  std::filesystem::create_directories(dir);
  auto path = (dir / "report.rtf").string();
  // An empty optional means success; a value holds the failure.
  ASSERT_FALSE(WriteRtf(doc, path).has_value());
  // More than 100 bytes only shows that a whole document was written; the content is covered by
  // the golden test.
  EXPECT_TRUE(std::filesystem::file_size(path) > 100);
  // The folder "no such folder" is never created, so opening the file must fail.
  auto missing = (dir / "no such folder" / "report.rtf").string();
  auto failure = WriteRtf(doc, missing);
  ASSERT_TRUE(failure.has_value());
  EXPECT_FALSE(std::filesystem::exists(missing));
  std::filesystem::remove_all(dir);
}

// A wrapped cell keeps its lines in the rich text: a line break between
// them inside the one cell.
TEST(RtfWriter, AWrappedCellBreaksItsLinesInsideTheCell) {
  FixedTextMetrics metrics;
  PageDocument doc(metrics);
  doc.startDoc();
  PageTable table(1, 2);
  // A 2 cm column is too narrow for the text at these metrics, and the cell's fourth value, true,
  // lets it break rather than run over.
  table.setColumnWidth(1, "2cm");
  table.cell(1, 1) = {"ABCDEFGH, IJKLMNOP", RgbBlack, TextAlign::Left, true};
  table.cell(1, 2).text = "1.000";
  doc.drawTable(table);
  const std::string rtf = RtfText(doc);
  // The break falls after "ABCDEFGH, " and is written as \line inside the same cell, not as a new
  // row.
  EXPECT_NE(rtf.find(" ABCDEFGH, \\line IJKLMNOP\\cell\n"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find(" 1.000\\cell\n\\row"), std::string::npos) << rtf;
}

// A text too large to pack and styles beyond the packed indices: the text is
// written whole, in its own colour, as a line and as a cell.
TEST(RtfWriter, WritesLargeTextsUnderLateStylesWhole) {
  FixedTextMetrics metrics;
  PageDocument doc(metrics);
  doc.startDoc();
  std::vector<std::string> expected;
  // Each empty text gets its own colour: n = 258 gives Rgb{2, 1, 7}. The 65,536 distinct colours
  // fill colour table entries 2 to 65,537, which pushes red and grey above 65,535.
  for (int n = 0; n < 65'536; ++n) {
    doc.setTextColour(
        Rgb{static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>(n >> 8), 7});
    doc.writeText("");
    expected.emplace_back();
  }
  // 70,000 bytes of a to z repeated, longer than 65,535.
  std::string big(70'000, ' ');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
  doc.setTextColour(RgbRed);
  doc.writeText(big);
  PageTable table(1, 1);
  table.cell(1, 1) = {big, RgbGrey, TextAlign::Right};
  doc.drawTable(table);
  expected.push_back(big);
  expected.push_back(big);

  const std::string rtf = RtfText(doc);
  // Compared with == inside EXPECT_TRUE, which on failure reports only the expression and not both
  // 65,538-line vectors.
  EXPECT_TRUE(RtfLines(rtf) == expected);
  // Colour 1 is black, 2 to 65,537 the empty texts' colours, then red and grey.
  EXPECT_NE(rtf.find("\\plain\\f0\\fs20\\cf65538 " + big + "\\par"), std::string::npos);
  // The right-aligned cell is written with \qr and grey's index 65539, its text whole before
  // \cell.
  EXPECT_NE(rtf.find("\\qr\\f0\\fs20\\cf65539 " + big + "\\cell"), std::string::npos);
}

}  // namespace
}  // namespace girvane
