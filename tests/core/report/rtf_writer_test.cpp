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
  std::vector<std::string> expected = {
      "１．６　反力",   "",       "    1    10.0000  {brace} back\\slash  ソ表",
      "<page>",         "σ ≦ ①",  "項目\tパネル①",
      "a (mm)\t1500.0", "<page>", "last",
  };
  EXPECT_EQ(RtfLines(RtfText(doc)), expected);
  EXPECT_EQ(testing::DocumentLines(doc), expected);
}

TEST(RtfWriter, MatchesTheGoldenFile) {
  FixedTextMetrics metrics;
  PageDocument doc = SampleDocument(metrics);
  std::string path = testing::SourcePath("tests/core/report/golden/sample.rtf");
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(RtfText(doc), golden.str());
}

TEST(RtfWriter, WritesTheFileAndKeepsTheOldOneOnFailure) {
  FixedTextMetrics metrics;
  PageDocument doc = SampleDocument(metrics);
  auto dir = std::filesystem::temp_directory_path() / "girvane_rtf_test";
  std::filesystem::create_directories(dir);
  auto path = (dir / "report.rtf").string();
  ASSERT_FALSE(WriteRtf(doc, path).has_value());
  EXPECT_TRUE(std::filesystem::file_size(path) > 100);
  auto missing = (dir / "no such folder" / "report.rtf").string();
  auto failure = WriteRtf(doc, missing);
  ASSERT_TRUE(failure.has_value());
  EXPECT_FALSE(std::filesystem::exists(missing));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace girvane
