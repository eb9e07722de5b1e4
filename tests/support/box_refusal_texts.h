#pragma once
// The words a refused number box is told with, written out in full here so
// that a test checks the program's wording against them, not against itself.
#include <string>

namespace girvane::testing {

// A box holding a text that is no number: "「③ステップ間隔」に…（2,5）…".
inline std::string BoxNotANumberText(const std::string& label, const std::string& text) {
  return "「" + label + "」に数値として読めない値（" + text +
         "）が入力されています。数値を入力し直して下さい。";
}

// A box left empty where nothing means nothing.
inline std::string BoxNoNumberText(const std::string& label) {
  return "「" + label + "」に数値が入力されていません。数値を入力して下さい。";
}

}  // namespace girvane::testing
