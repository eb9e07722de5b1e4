#pragma once
// The words a refused number box is told with, written out in full here so
// that a test checks the program's wording against them, not against itself.
#include <string>

#include "model/dataset.h"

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

// Settings under which every input window lists all its number boxes:
// heights considered (the nose boxes), a constant weight ticked (its box),
// girder heights and rib counts given (their boxes show numbers).
inline void ShowEveryNumberBox(DataSet& ds) {
  ds.ConsiderHeight = 1;
  ds.WeightConstant = 1;
  ds.ConstantWeight = 2;
  ds.GirderHeightIG = 1.2;
  ds.GirderHeightBGL = 1.4;
  ds.GirderHeightBGR = 1.4;
  ds.WebHeightMode = 1;  // the two box-girder heights apart
  ds.RibCountSteps[0] = 2;
  ds.RibCountSteps[1] = 2;
  ds.RibCountSteps[2] = 2;
}

}  // namespace girvane::testing
