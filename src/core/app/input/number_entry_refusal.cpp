/*
 * Builds the refusal texts. An entry's name is its label in corner brackets, or for a cell its row
 * heading joined to its column heading, and the message follows in fixed wording with the
 * offending text quoted as typed.
 */
#include "app/input/number_entry_refusal.h"

#include <charconv>

#include "app/input/grid_headings.h"

namespace girvane {

std::string BoxEntryName(std::string_view label) {
  return "「" + std::string(label) + "」";
}

std::string CellEntryName(const Sheet& sheet, CellPos cell) {
  return RowHeadingText(sheet, cell.row) + "の" + BoxEntryName(ColumnHeadingText(sheet, cell.col));
}

std::string NotANumberMessage(std::string_view entryName, std::string_view text) {
  return std::string(entryName) + "に数値として読めない値（" + std::string(text) +
         "）が入力されています。数値を入力し直して下さい。";
}

std::string PastedNotANumberMessage(std::string_view entryName, std::string_view text) {
  return std::string(entryName) + "に数値として読めない値（" + std::string(text) +
         "）が貼り付けられています。数値を入力し直して下さい。";
}

std::string NoNumberMessage(std::string_view entryName) {
  return std::string(entryName) + "に数値が入力されていません。数値を入力して下さい。";
}

std::string NoChoiceMessage(std::string_view entryName) {
  return std::string(entryName) + "が選択されていません。一覧から選択して下さい。";
}

std::string TooLargeMessage(std::string_view entryName, std::string_view text) {
  return std::string(entryName) + "の値（" + std::string(text) +
         "）が大きすぎます。数値を入力し直して下さい。";
}

std::string ShortNumberText(double value) {
  char buffer[64];
  // to_chars without a format gives the shortest text that reads back to the same double.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // "1e+308" and "3e+09" as the engineer would type them: "1e308", "3e9".
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  // Trace: "3e+09" loses the '+' and becomes "3e09", then loses its leading exponent zero and
  // becomes "3e9"; "1e-05" steps past the '-' and becomes "1e-5".
  std::size_t digits = e + 1;
  if (text[digits] == '+') {
    text.erase(digits, 1);
  } else if (text[digits] == '-') {
    ++digits;
  }
  while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
  return text;
}

}  // namespace girvane
