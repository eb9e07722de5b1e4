/*
 * Tests dates on the cover page. FormatTitleDate prints a CivilDate with an era pattern
 * ("ggge年m月d日") or a Western pattern ("yyyy/mm/dd"), and ParseTitleDate reads typed text back into
 * a date. TitleDateText reformats stored text and returns it unchanged when it cannot be read as a
 * date.
 */
#include "report/title_date.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

// Dates fall on both sides of each era change. The first year of an era prints as 1, and each
// printed form parses back to the same date.
TEST(TitleDate, EraFormStartsEachEraOnItsFirstDay) {
  struct Case {
    CivilDate date;
    const char* era;
    const char* western;
  } cases[] = {
      {{1989, 1, 7}, "昭和64年1月7日", "1989/01/07"},
      {{1989, 1, 8}, "平成1年1月8日", "1989/01/08"},
      {{2019, 4, 30}, "平成31年4月30日", "2019/04/30"},
      {{2019, 5, 1}, "令和1年5月1日", "2019/05/01"},
      {{1926, 12, 25}, "昭和1年12月25日", "1926/12/25"},
      {{1926, 12, 24}, "大正15年12月24日", "1926/12/24"},
      {{1912, 7, 30}, "大正1年7月30日", "1912/07/30"},
      {{1868, 9, 8}, "明治1年9月8日", "1868/09/08"},
      {{2024, 12, 31}, "令和6年12月31日", "2024/12/31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.era);
    EXPECT_EQ(FormatTitleDate(c.date, "ggge年m月d日"), c.era);
    EXPECT_EQ(FormatTitleDate(c.date, "yyyy/mm/dd"), c.western);
    EXPECT_EQ(ParseTitleDate(c.era), c.date);
    EXPECT_EQ(ParseTitleDate(c.western), c.date);
  }
}

// Accepted forms use /, - or ., 年月日, or an era with 元. Rejected inputs include impossible days
// (1900 is not a leap year), mixed separators, trailing text, era dates outside their era such as
// 平成1年1月7日, and year 0.
TEST(TitleDate, ReadsTheUsualWaysOfTypingADate) {
  struct Case {
    const char* text;
    std::optional<CivilDate> date;
  } cases[] = {
      {"2024/5/1", CivilDate{2024, 5, 1}},
      {"2024-05-01", CivilDate{2024, 5, 1}},
      {"2024.5.1", CivilDate{2024, 5, 1}},
      {"2024年5月1日", CivilDate{2024, 5, 1}},
      {" 2024/5/1　", CivilDate{2024, 5, 1}},
      {"令和6年5月1日", CivilDate{2024, 5, 1}},
      {"令和元年5月1日", CivilDate{2019, 5, 1}},
      {"2024/2/29", CivilDate{2024, 2, 29}},
      {"2024/2/30", std::nullopt},
      {"2023/2/29", std::nullopt},
      {"1900/2/29", std::nullopt},
      {"2024/13/1", std::nullopt},
      {"2024/5-1", std::nullopt},
      {"2024/5/1x", std::nullopt},
      {"平成1年1月7日", std::nullopt},
      {"令和0年5月1日", std::nullopt},
      {"", std::nullopt},
      {"来週", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseTitleDate(c.text), c.date);
  }
}

TEST(TitleDate, APrintedDateFollowsTheFormatOrStandsAsStored) {
  EXPECT_EQ(TitleDateText("2024/5/1", "ggge年m月d日"), "令和6年5月1日");
  EXPECT_EQ(TitleDateText("令和6年5月1日", "yyyy/mm/dd"), "2024/05/01");
  // An unreadable date is printed as stored.
  EXPECT_EQ(TitleDateText("2024/2/30", "ggge年m月d日"), "2024/2/30");
  EXPECT_EQ(TitleDateText("", "ggge年m月d日"), "");
}

}  // namespace
}  // namespace girvane
