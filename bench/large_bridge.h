#pragma once
// The synthetic bridge the benchmarks share: 1 km of main girder in 3000
// members of 1/3 m (20 kN/m, I = 0.5 m4) with one stiffener panel each, 100
// blocks of 10 m in one group,
// piers every 50 m from 1 km behind the launching point to 1 km ahead of it,
// a carriage under the rear end with a counterweight, launched automatically
// over 1 km in steps of 1.7 m with a stop over every pier: about 600 steps of
// about 3000 elements. Each stage is made once and kept.
#include <optional>
#include <string>

#include "model/dataset.h"
#include "quiet_ui.h"

namespace girvane::bench {

using testing::QuietUi;

// The input alone.
const DataSet& Input();
// With its launching steps.
const DataSet& WithSteps();
// With the section forces and tip heights of every step.
const DataSet& WithForces();
// With the force envelopes and the overturning check with deformation.
const DataSet& WithEnvelopes();
// With results of the section check before reinforcement (one panel a
// main-girder member; every 97th case fails).
const DataSet& WithSectionResults();

}  // namespace girvane::bench
