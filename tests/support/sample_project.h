#pragma once
// The sample project of examples/: a three-span continuous steel plate girder
// of 40 + 50 + 40 m (abutment A1 at 0, piers P1 at 40 and P2 at 90, abutment
// A2 at 130), assembled in a yard with two temporary supports behind A1 and
// launched over them, led by a 30 m launching nose and a 3 m connection
// structure. The main girder is 13 blocks of 10 m, joined at the rear in five
// block groups, each group carried at its rear on a carriage in the yard
// until that carriage comes up to the rear temporary support.
#include <initializer_list>

#include "app/calc_commands.h"
#include "model/dataset.h"
#include "ui/ui.h"

namespace girvane::testing {

// The project as the input windows leave it once every launching input has
// been entered and confirmed, together with the section conditions and the
// plate-girder dimensions: what a reader finds in a data file that holds it
// (arrays sized as the reader allocates them, no results).
DataSet MakeSampleProject();

// Runs the step and section-force commands on the project, as a user does
// from the Calculation menu, answering every question with its default. True
// when both finished. (The section check is left to the user: its results
// would make the results file some twenty times larger.)
bool CalculateSampleProject(DataSet& ds, Ui& ui);

// Runs the commands in order as the Calculation menu does, every question
// answered with its default.
void RunSampleCommands(DataSet& ds, Ui& ui, std::initializer_list<CalcCommand> commands);

// The sample after all six commands of the Calculation menu, every question
// answered with its default; the web check after reinforcement runs through
// its dialog with the reinforcement mode given (0 manual, 1 automatic).
DataSet SampleAfterSixCommands(Ui& ui, int reinforceMode);

// The sample after the step, force, section-check and web-check commands,
// made once: every result window has something to show.
const DataSet& WebCheckedSample();

// The sample after all six commands, the web check after reinforcement by
// hand (mode 0), made once.
const DataSet& SixCommandsSample();

// Names of the files in examples/ relative to the source tree.
inline constexpr const char* kSampleDataFile = "examples/sample.gsv";
inline constexpr const char* kSampleResultFile = "examples/sample.gso";

}  // namespace girvane::testing
