/*
 * Reads a typed cover date and rewrites it through a format text. ParseTitleDate trims blanks from
 * both ends, then tries an era-name prefix, then a kanji year-month-day, then numbers joined by
 * one repeated separator. It accepts only days the Gregorian calendar has. FormatTitleDate walks
 * the format and replaces runs of g, e, y, m and d, taking the era from EraOf. TitleDateText joins
 * the two and falls back to the raw text.
 */
#include "report/title_date.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace girvane {

namespace {

struct Era {
  const char* name;
  CivilDate first;  // the era's first day
};

// The eras as Japanese Windows counts them, newest first.
constexpr std::array<Era, 5> Eras{{
    {"令和", {2019, 5, 1}},
    {"平成", {1989, 1, 8}},
    {"昭和", {1926, 12, 25}},
    {"大正", {1912, 7, 30}},
    {"明治", {1868, 9, 8}},
}};

bool Before(const CivilDate& a, const CivilDate& b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  return a.day < b.day;
}

// The eras run newest first, so the first era that does not start after the date is its own. For
// example, 2019-04-30 is before 令和 and falls to 平成. Dates before 1868-09-08 get nullptr.
const Era* EraOf(const CivilDate& date) {
  for (const Era& era : Eras)
    if (!Before(date, era.first)) return &era;
  return nullptr;
}

bool IsLeap(int year) {
  // For example, 2000 is a leap year and 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool Valid(const CivilDate& date) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1)
    return false;
  // Only February gains the leap day: 2024-02-29 passes and 2023-02-29 fails.
  int last = days[date.month - 1] + (date.month == 2 && IsLeap(date.year) ? 1 : 0);
  return date.day <= last;
}

std::string_view Trim(std::string_view text) {
  auto blank = [](std::string_view t, bool front) {
    std::string_view c = front ? t.substr(0, 1) : t.substr(t.size() - 1);
    // Tests the one-byte blanks first, then the three UTF-8 bytes of the full-width space, and
    // returns how many bytes to strip. The loops stop at the first other character.
    if (c == " " || c == "\t") return std::size_t{1};
    std::string_view wide = front ? t.substr(0, 3) : t.substr(t.size() >= 3 ? t.size() - 3 : 0);
    return wide == "　" ? std::size_t{3} : std::size_t{0};
  };
  while (!text.empty()) {
    std::size_t n = blank(text, true);
    if (n == 0) break;
    text.remove_prefix(n);
  }
  while (!text.empty()) {
    std::size_t n = blank(text, false);
    if (n == 0) break;
    text.remove_suffix(n);
  }
  return text;
}

// Reads 1 to 4 ASCII digits; false when there are none or more.
bool ReadNumber(std::string_view& text, int& value) {
  std::size_t n = 0;
  value = 0;
  while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
    // A fifth digit fails the read outright, so "20245/1/1" is rejected rather than read as 2024.
    // The text is advanced only on success.
    if (++n > 4) return false;
    value = value * 10 + (text[n - 1] - '0');
  }
  if (n == 0) return false;
  text.remove_prefix(n);
  return true;
}

bool ReadLiteral(std::string_view& text, std::string_view literal) {
  if (text.substr(0, literal.size()) != literal) return false;
  text.remove_prefix(literal.size());
  return true;
}

// "y年m月d日" after an era name or on its own; the first year may be "元".
std::optional<CivilDate> ReadKanjiForm(std::string_view text, bool era) {
  CivilDate date;
  // 元 counts only after an era name; otherwise the year must be digits.
  if (!(era && ReadLiteral(text, "元") ? (date.year = 1, true) : ReadNumber(text, date.year)))
    return std::nullopt;
  // Every part must follow in this order, and the text must end right after 日.
  if (!ReadLiteral(text, "年") || !ReadNumber(text, date.month) || !ReadLiteral(text, "月") ||
      !ReadNumber(text, date.day) || !ReadLiteral(text, "日") || !text.empty())
    return std::nullopt;
  return date;
}

}  // namespace

CivilDate TodayLocal() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r counts years from 1900 and months from 0, hence the corrections.
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<CivilDate> ParseTitleDate(std::string_view text) {
  text = Trim(text);
  std::optional<CivilDate> date;
  for (const Era& era : Eras) {
    std::string_view name = era.name;
    if (text.substr(0, name.size()) != name) continue;
    // Once the text starts with an era name, the other forms are not tried.
    date = ReadKanjiForm(text.substr(name.size()), true);
    // An era year of 0, as in 令和0年, is rejected here.
    if (!date || date->year < 1) return std::nullopt;
    // The era year becomes a Western year through the era's first year: 令和6 gives 6 + 2019 - 1 =
    // 2024.
    date->year += era.first.year - 1;
    // A day before the era began is no date; one after its end ("平成32年")
    // is read as the day it names, as people still write them.
    if (!Valid(*date) || Before(*date, era.first)) return std::nullopt;
    return date;
  }
  // Any 年 anywhere in the text selects the kanji form, in which 元 is not accepted.
  if (text.find("年") != std::string_view::npos) {
    date = ReadKanjiForm(text, false);
  } else {
    CivilDate parsed;
    std::string_view rest = text;
    char separator = 0;
    if (ReadNumber(rest, parsed.year) && !rest.empty()) {
      separator = rest.front();
      // The separator after the year must appear again between month and day: "2024/5/1" parses,
      // while "2024/5-1" does not.
      if ((separator == '/' || separator == '-' || separator == '.') &&
          ReadLiteral(rest, std::string_view(&separator, 1)) && ReadNumber(rest, parsed.month) &&
          ReadLiteral(rest, std::string_view(&separator, 1)) && ReadNumber(rest, parsed.day) &&
          rest.empty())
        date = parsed;
    }
  }
  if (!date || !Valid(*date)) return std::nullopt;
  return date;
}

// Example: 2024-05-01 with "ggge年m月d日" gives "令和6年5月1日", and with "yyyy/mm/dd" gives "2024/05/01".
std::string FormatTitleDate(const CivilDate& date, std::string_view format) {
  const Era* era = EraOf(date);
  std::string out;
  std::size_t i = 0;
  auto run = [&](char letter) {
    std::size_t n = 0;
    while (i + n < format.size() && format[i + n] == letter) ++n;
    i += n;
    return n;
  };
  char buffer[16];
  while (i < format.size()) {
    char c = format[i];
    if (c == 'g') {
      run('g');
      if (era != nullptr) out += era->name;
    } else if (c == 'e') {
      std::size_t n = run('e');
      // The era year counts the era's first year as 1: 2024 in 令和 is 2024 - 2019 + 1 = 6. Without
      // an era the Western year prints.
      int year = era != nullptr ? date.year - era->first.year + 1 : date.year;
      std::snprintf(buffer, sizeof buffer, n >= 2 ? "%02d" : "%d", year);
      out += buffer;
    } else if (c == 'y') {
      std::size_t n = run('y');
      // One or two y give the year modulo 100 with a leading zero (2024 gives 24, 2005 gives 05).
      // Three or more y give four digits.
      std::snprintf(buffer, sizeof buffer, n <= 2 ? "%02d" : "%04d",
                    n <= 2 ? date.year % 100 : date.year);
      out += buffer;
    } else if (c == 'm' || c == 'd') {
      std::size_t n = run(c);
      std::snprintf(buffer, sizeof buffer, n >= 2 ? "%02d" : "%d",
                    c == 'm' ? date.month : date.day);
      out += buffer;
    } else {
      // Other bytes are copied one at a time. UTF-8 bytes of multibyte characters never equal
      // these ASCII letters, so such characters pass through whole.
      out += c;
      ++i;
    }
  }
  return out;
}

std::string TitleDateText(std::string_view text, std::string_view format) {
  std::optional<CivilDate> date = ParseTitleDate(text);
  // A text that does not read as a date prints unchanged.
  if (!date) return std::string(text);
  return FormatTitleDate(*date, format);
}

}  // namespace girvane
