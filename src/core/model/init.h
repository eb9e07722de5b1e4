#pragma once
// Start-up values of a project.
#include "model/dataset.h"

namespace girvane {

// Puts the whole data set into the state without a project: every member,
// results included, takes its start-up value, so nothing of one project is
// carried into the next. Run at start-up, before Open reads a file, at Close.
void InitGlobal(DataSet& ds);

// InitGlobal, then the status table of an empty new project.
void InitNewFile(DataSet& ds);

}  // namespace girvane
