#pragma once
// The words of a refused number entry, one form for every box, grid cell and
// settings entry the program reads as a number: the entry is named as the
// engineer sees it (a box by its label, a cell by its row and its column's
// heading) and a text is quoted as it stands, so that what is refused can be
// found and retyped.
#include <string>
#include <string_view>

#include "draw/sheet.h"

namespace girvane {

// A box by its label: "「③ステップ間隔」".
std::string BoxEntryName(std::string_view label);
// A grid cell by its row and column: "No=3の「分布荷重[kN/m]」".
std::string CellEntryName(const Sheet& sheet, CellPos cell);

// "…に数値として読めない値（2,5）が入力されています。数値を入力し直して下さい。"
std::string NotANumberMessage(std::string_view entryName, std::string_view text);
// "…に数値として読めない値（…）が貼り付けられています。…" for a pasted text.
std::string PastedNotANumberMessage(std::string_view entryName, std::string_view text);
// "…に数値が入力されていません。数値を入力して下さい。" for an emptied entry
// whose store has no meaning for an empty one.
std::string NoNumberMessage(std::string_view entryName);
// "…が選択されていません。一覧から選択して下さい。" for a list cell the
// user emptied, whose store would take an entry the cell never showed.
std::string NoChoiceMessage(std::string_view entryName);
// "…の値（1e308）が大きすぎます。数値を入力し直して下さい。" for a number the
// field it is stored in cannot hold, or that makes a total written with the
// project no number.
std::string TooLargeMessage(std::string_view entryName, std::string_view text);
// A number as short as it reads back: "1e308", "3000000000", "0.5". A grid
// shows a huge number with all its digits; the message quotes it like this.
std::string ShortNumberText(double value);

}  // namespace girvane
