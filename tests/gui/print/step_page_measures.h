#pragma once
// What the layout tests hold the step figure's pages to besides texts apart:
// the smallest size its own measures give a text, and the names it may cut.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "figures/step_figure.h"
#include "gui/print/figure_text_sizes.h"
#include "model/dataset.h"

namespace girvane::gui::testing {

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
