#include "app/input/number_entry_refusal.h"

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

}  // namespace girvane
