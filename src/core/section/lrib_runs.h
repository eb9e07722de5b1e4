#pragma once
// The runs of longitudinal ribs of a box girder along the main girder: where
// each run starts, whether its end lies on the main girder and within the
// stiffener panels of its member, and how long it is. The box-girder window
// checks them when it closes; the section check derives them again for the
// state it checks, so edited members or stiffener panels never leave stale
// run lengths behind.
#include <span>

#include "model/dataset.h"

namespace girvane {

struct Ui;

inline constexpr const char* kLRibCheckTitle = "縦リブ配置入力エラー";

// For the states given (each 0 or 1): the starts of every run of both
// flanges, then the ends checked (upper flange first, states in the order
// given), then the lengths. False after the first failure's message (title
// "縦リブ配置入力エラー"); the lengths are then left as they were. A flange
// whose bound is 0 or less, or a state whose count is 0 or less, is skipped.
bool DeriveLRibRuns(DataSet& ds, Ui& ui, std::span<const int> states);

// The check of the box-girder window's close: both states.
bool CheckLRibInput(DataSet& ds, Ui& ui);

}  // namespace girvane
