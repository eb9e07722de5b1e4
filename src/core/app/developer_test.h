#pragma once
// The routines behind the buttons of the hidden developer test window, for
// trying single routines by hand. The window shows nothing of their results
// except the memory test's; returning them lets them be checked.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/types.h"
#include "web/panel_check_records.h"

namespace girvane {

// "Command1": the first box as text and the second as a whole number;
// nullopt when the second box holds no whole number that fits a Long.
struct DeveloperTextAndNumber {
  std::string text;
  Long number = 0;
};
std::optional<DeveloperTextAndNumber> ReadTextAndNumber(std::string_view text1,
                                                        std::string_view text2);

// "Command3": an array of eleven Doubles holding 1 to 10, its element 5 as
// text before and after the array is resized to the same bounds keeping its
// contents. Both are "6".
std::array<std::string, 2> MemoryTest();

// "文字操作": the characters of "１２567890" from character 9, MidByte of it
// from byte 9 for 5 bytes, and 1.23 formatted "0.0000" right-aligned in ten
// characters.
struct DeveloperTextResults {
  std::string fromNinthCharacter;
  std::string midBytes;
  std::string formatted;
};
DeveloperTextResults TextTest();

// "文字操作2": FitByte of "１３567８0" to 15, 4, 3 and 8 bytes.
std::array<std::string, 4> FitByteTest();

// "arctan2のテスト": ArcTan2 of (0, 1), (1, 1), (1, 0), (1, −1), (0, −1),
// (−1, −1), (−1, 0), (−1, 1) and (1, 1.73).
std::vector<double> ArcTan2Test();

// "計算" under "Dast０１２チェック": a lower web sub-panel under a roller
// reaction, yield point of steel grade 1 at thickness 0, checked by
// DASt-Richtlinie 012.
DastCheckRecord DastPanelTest();

// "計算" under "鋼構造架設指針チェック": a lower web sub-panel checked by the
// erection guideline.
GuideCheckRecord GuidePanelTest();

}  // namespace girvane
