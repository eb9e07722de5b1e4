#pragma once
// Launching results for the chart tests: the hand-written arrays of a few
// steps (see the tables' fixture) with elements in every step, the three
// charts' statuses and the section forces done, every support shown.
#include <vector>

#include "analysis/step_model.h"
#include "core/tables/launched_fixture.h"
#include "draw/canvas.h"

namespace girvane::testing {

// The results count as made for the input as it now stands.
inline void KeepCurrent(DataSet& ds) {
  ds.StepModelCounts = ModelCountsOf(ds);
  ds.ForceCounts = ds.StepModelCounts;
}

inline DataSet Charted(int steps, int elements, int fixed = 2, int moving = 1) {
  DataSet ds = Launched(steps, fixed, moving);
  const std::size_t n = static_cast<std::size_t>(steps) + 1;
  const std::size_t e = static_cast<std::size_t>(elements) + 1;
  ds.StepElems.resize(n, e);
  ds.StepElemShapes.resize(n, e);
  ds.StepElemForces.resize(n, e);
  for (int s = 0; s < steps; ++s) ds.StepElemCounts[static_cast<std::size_t>(s)] = elements;
  ds.OutputStatus[2] = ds.OutputStatus[3] = ds.OutputStatus[4] = 1;
  ds.CalcDone[0] = ds.CalcDone[1] = 1;
  ds.ReactShowFlags.assign(static_cast<std::size_t>(fixed + moving) + 1, ReactShowEntry{1, 1});
  return ds;
}

// A canvas as the charts set it up: 20000 wide, y upwards from 0 to 20000.
inline Canvas ChartPage(const TextMetrics& metrics, double height = 20000) {
  Canvas canvas(metrics);
  canvas.setLogicalWindow(0, 20000, height, -height);
  canvas.setPageSize(11520, 8640);
  canvas.beginDrawing();
  return canvas;
}

inline std::vector<const CanvasText*> TextsOf(const Canvas& c, const std::string& text) {
  std::vector<const CanvasText*> found;
  for (const CanvasText& t : c.texts())
    if (t.text == text) found.push_back(&t);
  return found;
}

inline const CanvasText* TextOf(const Canvas& c, const std::string& text) {
  auto found = TextsOf(c, text);
  return found.empty() ? nullptr : found.front();
}

}  // namespace girvane::testing
