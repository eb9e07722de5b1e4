#include "report/line_wrap.h"

#include <gtest/gtest.h>

#include "draw/page_document.h"
#include "draw/text_metrics.h"
#include "model/text_bytes.h"

namespace girvane {
namespace {

TEST(CutToColumns, LinesOfAtMostTheColumnsKeepEveryCharacter) {
  struct Case {
    std::string text;
    Long columns;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 9, {}},
      {"P1", 9, {"P1"}},
      {"ABCDEFGHI", 9, {"ABCDEFGHI"}},
      // Full-width characters take two columns and are never split.
      {"第一橋脚仮設ベント", 9, {"第一橋脚", "仮設ベン", "ト"}},
      {"第一橋脚仮設ベント", 8, {"第一橋脚", "仮設ベン", "ト"}},
      // A run of letters, digits and points moves whole to the next line...
      {"仮設Ｐ12.5A", 9, {"仮設Ｐ", "12.5A"}},
      // ...unless it is longer than a line by itself.
      {"CARRIAGE-12", 9, {"CARRIAGE-", "12"}},
      // The blanks at a break are left out.
      {"P12 TEMPORARY", 9, {"P12", "TEMPORARY"}},
      {"ABCDEFGH IJ", 9, {"ABCDEFGH", "IJ"}},
      // A line narrower than a character still takes one.
      {"橋脚", 1, {"橋", "脚"}},
      // Blanks before a run that needs a line of its own leave no empty line.
      {"  ABCDEFGHI", 9, {"ABCDEFGHI"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " in " + std::to_string(c.columns));
    const std::vector<std::string> lines = CutToColumns(c.text, c.columns);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(WrapFreeText, EveryCharacterOnThePageEveryContinuationAtTheTextsColumn) {
  FixedTextMetrics metrics;
  PageDocument doc(metrics);
  doc.startDoc();
  const double width = PrintableWidth(doc);
  const std::string label = "  Note: ";
  struct Case {
    std::string text;
    std::string printed;  // the text as the lines hold it, breaks' blanks left out
  };
  std::string words;
  for (int i = 0; i < 60; ++i) words += "span ";
  std::string wordsPrinted;
  for (int i = 0; i < 60; ++i) wordsPrinted += "span";
  const Case cases[] = {
      // A rule of dashes longer than the page is cut, not run off the paper.
      {std::string(250, '-'), std::string(250, '-')},
      {"A" + std::string(200, '7') + "B", "A" + std::string(200, '7') + "B"},
      // Words continue under the text's first column, not after the blank.
      {words, wordsPrinted},
      {"short", "short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<std::string> lines = WrapFreeText(doc, label, c.text);
    ASSERT_FALSE(lines.empty());
    ASSERT_TRUE(lines[0].starts_with(label));
    std::string printed = lines[0].substr(label.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
      EXPECT_LE(doc.textWidth(lines[n]), width + 0.01) << lines[n];
      if (n == 0) continue;
      ASSERT_TRUE(lines[n].starts_with(std::string(label.size(), ' ')));
      EXPECT_NE(lines[n][label.size()], ' ') << lines[n];
      printed += lines[n].substr(label.size());
    }
    std::erase(printed, ' ');
    EXPECT_EQ(printed, c.printed);
    EXPECT_EQ(lines.size() > 1, doc.textWidth(label + c.text) > width + 0.01);
  }
}

}  // namespace
}  // namespace girvane
