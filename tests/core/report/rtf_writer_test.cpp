#include "report/rtf_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/cp932.h"
#include "model/report_settings.h"
#include "source_dir.h"

namespace girvane {
namespace {

// Reads a rich-text file back to its lines: "\par" and "\row" end a line,
// "\cell" ends a cell (cells joined by tabs), "\page" and "\sect" give a
// line "<page>"; the font and colour tables are skipped.
std::vector<std::string> RtfLines(const std::string& rtf) {
  std::vector<std::string> lines;
  std::string bytes;  // code page 932 bytes of the line being read
  std::string cells;
  int depth = 0;
  int skipDepth = -1;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    char c = rtf[i];
    if (c == '{') {
      ++depth;
      std::string_view rest = std::string_view(rtf).substr(i + 1);
      if (skipDepth < 0 && (rest.starts_with("\\fonttbl") || rest.starts_with("\\colortbl")))
        skipDepth = depth;
      continue;
    }
    if (c == '}') {
      if (depth == skipDepth) skipDepth = -1;
      --depth;
      continue;
    }
    if (skipDepth >= 0) continue;
    if (c == '\n' || c == '\r') continue;
    if (c != '\\') {
      bytes += c;
      continue;
    }
    char next = rtf.at(i + 1);
    if (next == '\\' || next == '{' || next == '}') {
      bytes += next;
      ++i;
      continue;
    }
    if (next == '\'') {
      bytes += static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
      i += 3;
      continue;
    }
    std::size_t end = i + 1;
    while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
    std::string word = rtf.substr(i + 1, end - i - 1);
    while (end < rtf.size() &&
           (std::isdigit(static_cast<unsigned char>(rtf[end])) || rtf[end] == '-'))
      ++end;
    if (end < rtf.size() && rtf[end] == ' ') ++end;  // the delimiter belongs to the word
    i = end - 1;
    if (word == "par") {
      lines.push_back(fromCp932(bytes));
      bytes.clear();
    } else if (word == "cell") {
      if (!cells.empty()) cells += '\t';
      cells += fromCp932(bytes);
      bytes.clear();
    } else if (word == "row") {
      lines.push_back(cells);
      cells.clear();
    } else if (word == "page" || word == "sect") {
      lines.push_back("<page>");
    }
  }
  return lines;
}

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
