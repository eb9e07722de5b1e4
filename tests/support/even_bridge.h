#pragma once
// A long girder of equal main-girder members over piers at one spacing,
// launched automatically with a stop over every pier, for the tests and
// benchmarks that need many steps of many elements. Every value the input
// windows derive when they store is derived.
#include <functional>
#include <vector>

#include "model/dataset.h"

namespace girvane::testing {

struct EvenBridgeSpec {
  int Members = 0;
  Double Length = 0;                     // m, of the girder and of the launch
  std::function<Double(int)> Stiffness;  // m4, of member j (from 0)
  std::function<Double(int)> Weight;     // kN/m, of member j
  int CrossbeamEvery = 1;                // a crossbeam at every n-th start node
  Long Sections = 1;                     // of equal length
  Long Blocks = 1;                       // of equal length, in one group
  Double PierSpacing = 0;                // piers from -Length to +Length
  Double CounterWeight = 0;              // kN, on the carriage under the rear end
  Double Pitch = 0;                      // m, of the automatic steps
  Double PierDistance = 0;               // m, of the stops before and after a pier
  std::vector<Double> PanelWidths;       // stiffener panels of each main-girder member
};

DataSet EvenBridge(const EvenBridgeSpec& spec);

}  // namespace girvane::testing
