#pragma once
// How a window stores a value it showed: a value the user did not change
// keeps its stored bits, because showing rounds it (a box's text) or converts
// it (a grid in mm of a length in m) and the way back would not give the same
// number. A box compares its text with the text put in, a grid cell its number
// with the number put in; both come here.
#include <optional>
#include <string>

namespace girvane {

// A box that holds a number. While its text is as the window put it, it
// gives the value put in exactly (the display rounds); once the user has
// changed the text, it gives the text's number.
struct NumberEntry {
  std::string text;
  std::optional<double> shown;  // the value put in, while the text is untouched

  void put(double value, std::string text_);
  // The user's text: the value put in is forgotten when the text differs.
  void take(std::string text_);
  bool untouched() const { return shown.has_value(); }
  std::optional<double> number() const;
};

// How a grid shows a field: grid = stored × mul ÷ div (mm of m: mul 1000).
struct GridUnit {
  double mul = 1;
  double div = 1;
};
inline constexpr GridUnit Millimetres{1000, 1};
inline constexpr GridUnit Percent{100, 1};
inline constexpr GridUnit AsStored{1, 1};

inline double ToGrid(double stored, GridUnit u) {
  return stored * u.mul / u.div;
}
// The cell's number in the stored unit. A cell that still shows exactly what
// the stored value gave keeps the stored value bit for bit.
double FromGrid(double cell, double stored, GridUnit u);

}  // namespace girvane
