#pragma once
// The number boxes of the input windows as their stores read them: a box is
// named by the label the window shows beside it, and a close is refused,
// before anything of it is stored, while a box the store reads shows a text
// that is not a number, or shows nothing where an empty box means nothing of
// its own. Otherwise the window would store the old value (or 0) under a
// text the engineer sees and says nothing.
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/input/edited_values.h"

namespace girvane {

struct Ui;

// One box of a window, in the window's order.
struct NumberBoxField {
  const char* control = "";  // the box's name in its window: "Text3"
  std::string label;         // as the window shows it: "③ステップ間隔"
  const NumberEntry* entry = nullptr;
  bool emptyMeans = false;  // an empty box has a meaning of its own (not given, none)
  // The largest number the field it is stored in holds (a whole-number
  // field's type); a larger one is refused, not rounded into something else.
  double most = std::numeric_limits<double>::infinity();
  // The least number the store takes where the box is in force (a rule of
  // the window's own, told in its own words at the close). A greyed box
  // holding less would be stored as a value the window, reopened, shows as
  // another: greyed, it shows again what it held when read.
  double least = -std::numeric_limits<double>::infinity();
};

// Whether a box greyed by a choice may keep what it holds: the store takes
// it, and it is no less than the least its rule in force would take.
bool GreyedBoxKeeps(const NumberBoxField& box);

// True when the text holds nothing but blanks (half- or full-width) or tabs.
bool IsBlankEntry(std::string_view text);

// Whether the store can take the box as it stands: an untouched box or a
// number its field holds, or an empty box whose emptiness means something.
bool BoxTakesEntry(const NumberBoxField& box);

// The first box, in the window's order, that the store cannot take.
std::optional<std::size_t> FindUnreadBox(std::span<const NumberBoxField> boxes);

// "「③ステップ間隔」に数値として読めない値（2,5）が入力されています。…",
// for an empty box "「…」に数値が入力されていません。…", for a number beyond
// its field "「…」の値（3000000000）が大きすぎます。…".
std::string UnreadBoxMessage(const NumberBoxField& box);

// Before a window stores: the first box it cannot take is told (title
// "入力エラー", error icon) and returned; nullopt when the window may store.
std::optional<std::size_t> RefuseUnreadBox(std::span<const NumberBoxField> boxes, Ui& ui);

}  // namespace girvane
