#pragma once
// What the layout tests hold the step figure's pages to besides texts apart:
// the smallest size its own measures give a text, and the names it may cut.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "figures/step_figure.h"
#include "model/dataset.h"

namespace girvane::gui::testing {

// The smallest text size the step figure gives on a page, in logical y
// units: the pier names', and within a band the dimensions', reactions' and
// text column's, which all shrink with the bands.
inline double StepSmallest(const Canvas& c, const DataSet& ds) {
  const double H = std::abs(c.windowHeight());
  const double n = static_cast<double>(StepFigureSlots(ds));
  const double band = n > 4 ? 0.84 * H / n : 0.168 * H;
  const double pier = std::min(0.95 * H / std::max(n, 5.0) / 5, 0.0144 * H);
  return std::min({pier, 0.0144 * H, band / 5});
}

// The names the step figure draws: the fixed supports' and the carriages'.
inline std::vector<std::string> StepFigureNames(const DataSet& ds) {
  std::vector<std::string> names;
  for (const FixedSupportRecord& f : ds.FixedSupports) names.push_back(f.Name);
  for (const CarriageRecord& c : ds.Carriages) names.push_back(c.Name);
  return names;
}

// The longest names the figures keep whole, in characters.
inline constexpr std::size_t WholeNameLength = 40;

}  // namespace girvane::gui::testing
