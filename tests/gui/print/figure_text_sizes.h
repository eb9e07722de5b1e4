#pragma once
// The smallest text size each figure itself gives on a page, in logical y
// units of its drawing: texts kept from running into each other never go
// below it, so a text that is smaller has been shrunk to make room.
#include <algorithm>
#include <cmath>

#include "draw/canvas.h"
#include "figures/step_figure.h"
#include "model/dataset.h"

namespace girvane::gui::testing {

inline double Height(const Canvas& c) {
  return std::abs(c.windowHeight());
}

// The step figure's: the pier names', and within a band the dimensions',
// reactions' and text column's, which all shrink with the bands.
inline double StepSmallest(const Canvas& c, const DataSet& ds) {
  const double H = Height(c);
  const double n = static_cast<double>(StepFigureSlots(ds));
  const double band = n > 4 ? 0.84 * H / n : 0.168 * H;
  const double pier = std::min(0.95 * H / std::max(n, 5.0) / 5, 0.0144 * H);
  return std::min({pier, 0.0144 * H, band / 5});
}

// The model figure's node labels.
inline double ModelSmallest(const Canvas& c, const DataSet&) {
  return 0.014 * Height(c);
}

// The reaction and tip-height charts' labels.
inline double ChartSmallest(const Canvas& c, const DataSet&) {
  return 0.016 * Height(c);
}

// The web stiffener layout's count rows.
inline double StiffenerLayoutSmallest(const Canvas& c, const DataSet&) {
  return 0.012 * Height(c);
}

// The longitudinal-rib arrangement's dimension rows.
inline double RibArrangementSmallest(const Canvas& c, const DataSet&) {
  return 0.013 * Height(c);
}

}  // namespace girvane::gui::testing
