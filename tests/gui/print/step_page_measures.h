#pragma once
// What the layout tests hold the step figure's pages to besides texts apart:
// the smallest size its own measures give a text, and the longest name
// kept whole.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "figures/step_figure.h"
#include "gui/print/figure_text_sizes.h"
#include "model/dataset.h"

namespace girvane::gui::testing {

// The longest names the figures keep whole, in characters.
inline constexpr std::size_t WholeNameLength = 40;

}  // namespace girvane::gui::testing
