#pragma once
// Opens damaged or hostile files the way a user would, and says what went
// wrong: shared by the fuzz targets and by the test that runs every file that
// once failed. A crash, a sanitizer report or an exhausted memory is a fault
// in itself; the checks here catch the quieter ones (a project lost on a
// refused open, input changed by a results file).
#include <string>
#include <string_view>

#include "model/dataset.h"

namespace girvane::testing {

// The project that stands open when a hostile file is opened: the sample
// project (made once, then copied).
const DataSet& OpenProjectBefore();

// Opens content as a project data file over the project before. "" when it
// behaved: either the file opened, or it was refused and the project before
// is exactly as it was; otherwise what went wrong.
std::string OpenHostileDataFile(std::string_view content);

// Reads content as the results file of the project before. "" when no input
// of the project changed and every result status stayed valid.
std::string ReadHostileResultFile(std::string_view content);

// Opens content as a project data file and, when it opens, runs the
// calculations a user would: steps, forces, tip heights, envelopes,
// overturning, the section check in both states, then writes and reads back
// its results file. "" when nothing but messages came of it.
std::string CalculateHostileProject(std::string_view content);

}  // namespace girvane::testing
