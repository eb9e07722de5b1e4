#pragma once
// The runs of longitudinal ribs of a box girder along the main girder: where
// each run starts, whether its end lies on the main girder and within the
// stiffener panels of its member, and how long it is. The box-girder window
// checks them when it closes; the section check derives them again for the
// state it checks, so edited members or stiffener panels never leave stale
// run lengths behind.
#include <cstddef>
#include <span>

#include "model/dataset.h"

namespace girvane {

struct Ui;

inline constexpr const char* kLRibCheckTitle = "縦リブ配置入力エラー";

// The run end a failed check names.
struct LRibFault {
  int flange = 0;       // 0 upper, 1 lower
  int state = 0;        // 0 existing, 1 reinforced
  std::size_t run = 0;  // from 0
  bool panel = false;   // its panel number does not fit (else its node number)
  bool operator==(const LRibFault&) const = default;
};

// For the states given (each 0 or 1): the starts of every run of both
// flanges, then the ends checked (state by state in the order given, the
// upper flange first), then the lengths. False after the first failure's
// message (title "縦リブ配置入力エラー"), which *fault names; the lengths are
// then left as they were. A flange whose bound is 0 or less, or a state whose
// count is 0 or less, is skipped.
bool DeriveLRibRuns(DataSet& ds, Ui& ui, std::span<const int> states, LRibFault* fault = nullptr);

// The check of the box-girder window's close: both states, the one it shows
// (firstState) first.
bool CheckLRibInput(DataSet& ds, Ui& ui, int firstState = 0, LRibFault* fault = nullptr);

}  // namespace girvane
