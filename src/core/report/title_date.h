#pragma once
// The cover page's date: read from what the user typed, printed in the
// Japanese era form "ggge年m月d日" or the Western form "yyyy/mm/dd".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace girvane {

struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const CivilDate&) const = default;
};

// Today's date; tests inject a fixed one.
using TodayClock = std::function<CivilDate()>;
CivilDate TodayLocal();

// A date typed as year, month and day: "2024/5/1", "2024-05-01", "2024.5.1",
// "2024年5月1日", or in an era "令和6年5月1日" ("元年" for the first year).
// nullopt when the text is no such date or names a day the calendar lacks.
std::optional<CivilDate> ParseTitleDate(std::string_view text);

// The date through a format text: "ggg" the era name, "e" the year of the
// era ("ee" two digits), "yyyy" the year, "m"/"mm" the month and "d"/"dd"
// the day (with a leading zero when doubled); other characters stand as they
// are. A date before the first era prints its Western year for "e".
std::string FormatTitleDate(const CivilDate& date, std::string_view format);

// What the title page prints for a stored date text: the date in format when
// the text reads as one, otherwise the text as it stands.
std::string TitleDateText(std::string_view text, std::string_view format);

}  // namespace girvane
