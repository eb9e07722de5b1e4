#pragma once
// A count box at the close. The box changes its count at every change of its
// text that gives one, so while the user types "2,500" the count is already
// 2; a box left showing a text that gives no count ("2,500", "2,", nothing)
// holds a count it does not show, and the close is refused naming the box,
// in the words of the other number boxes. A text that gives the count held
// ("2.5" for 2, "-3" for 0) is the count and is shown as it once the box is
// left.
#include <optional>
#include <string>
#include <string_view>

namespace girvane {

// The box's name as its window shows it: the caption without its colon
// ("支点数ｎ：" gives "支点数ｎ").
std::string CountBoxLabel(std::string_view caption);

// The refusal of a box showing `text` while it holds `held` (none: the box
// never held a count); nullopt when the text gives the count held.
// "「支点数ｎ」に数値として読めない値（2,500）が入力されています。数値を入力し直して下さい。",
// or for an empty box "「支点数ｎ」に数値が入力されていません。数値を入力して下さい。".
std::optional<std::string> CountBoxRefusal(std::string_view label, std::string_view text,
                                           std::optional<int> held);

}  // namespace girvane
