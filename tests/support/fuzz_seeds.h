#pragma once
// The files the fuzz targets start from: small projects that go through
// every command of the Calculation menu and the whole report quickly, and
// project files of every format version.
#include <string>
#include <vector>

#include "model/dataset.h"

namespace girvane::testing {

// A plate girder of 20 m of main girder in mainMembers members of two
// stiffener panels each, a 5 m connection and a 5 m launching nose, on piers
// 15 m apart, launched in two steps, with its section conditions, plate
// dimensions and web basic conditions confirmed: every command of the
// Calculation menu runs on it.
DataSet SmallPlateGirder(int mainMembers = 1);

struct SeedFile {
  std::string name;
  std::string bytes;
};

// The data-file target: a file of every format version 1 to 15, both as the
// older layouts' sentinels (every value distinct) and as the small plate
// girder.
std::vector<SeedFile> DataFileSeeds();

// The calculation target: the small plate girder of one and of two members
// with a choice byte appended for each reinforcement method and language.
std::vector<SeedFile> CalculationSeeds();

}  // namespace girvane::testing
