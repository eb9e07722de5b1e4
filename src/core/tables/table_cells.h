#pragma once
// What every result table shares: its colours, how a value is put through a
// display format, and the sheet shown in place of results that no longer fit
// the input.
#include <optional>
#include <string>
#include <string_view>

#include "draw/sheet.h"
#include "model/number_format.h"

namespace girvane {

inline constexpr Rgb RgbBlue{0, 0, 255};

// value in the display format; a format the formatter refuses shows the
// plain number.
std::string FormatValue(double value, std::string_view format);

// The same for many values in one format: the format is read once.
class ValueFormat {
 public:
  explicit ValueFormat(std::string_view format);
  std::string operator()(double value) const;

 private:
  std::optional<NumberFormat> format_;
};

// The sheet emptied to the given size, read-only, every cell, width and
// height as a fresh sheet has it.
void ResetResultSheet(Sheet& sheet, int columns, int rows);

// The results were made for other counts than the input has now: one cell,
// 60 characters wide, asking in red for the calculation to be run again.
void SetStaleSheet(Sheet& sheet);

}  // namespace girvane
