#include "report/line_wrap.h"

#include <gtest/gtest.h>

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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " in " + std::to_string(c.columns));
    const std::vector<std::string> lines = CutToColumns(c.text, c.columns);
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
}  // namespace girvane
