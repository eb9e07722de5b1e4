#pragma once
// Project files whose whole reports the benchmarks build: opened and
// calculated once, every item of the report to be printed.
#include "model/dataset.h"

namespace girvane::bench {

// The sample project of examples/ with its results file.
const DataSet& SampleWithResults();

// The project of 3000 fixed supports (tests/core/files/fixtures) with its
// steps, section forces and section check calculated.
const DataSet& ThreeThousandSupports();

}  // namespace girvane::bench
